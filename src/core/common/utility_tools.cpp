/*
 * Gives a world mode its display text, picks random points on a rectangle's border and turns clock
 * text into seconds. The functions keep no state of their own and do not call each other.
 */
#include "core/common/utility_tools.h"

#include <array>

#include "engine/base/random.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

std::string UtilityTools::GetPrettyName(GlobalEnum::WorldMode e) {
    // Indexed by the number of the WorldMode, so the order must follow that enum. at() throws for
    // a number outside 0 to 3.
    constexpr std::array kTexts = {"OPEN AREA", "HORIZONTAL", "VERTICAL", "SQUARE"};
    return kTexts.at(static_cast<std::size_t>(e));
}

Vec3 UtilityTools::GenerateRandomPositionSquarePattern(Vec2 spawnArea) {
    // Two draws choose the edge: this one the side, the next one the pair of edges. A long edge is
    // thus no likelier than a short one.
    const float sign = Random::Value() > 0.5f ? -1 : 1;
    const bool onTopOrBottom = Random::Value() > 0.5f;
    if (onTopOrBottom) return {Random::Float(-spawnArea.x, spawnArea.x), spawnArea.y * sign};
    return {spawnArea.x * sign, Random::Float(-spawnArea.y, spawnArea.y)};
}

// "02:30" gives 2 * 60 + 30 = 150. A text without a colon has no second field, so at(1) throws.
float UtilityTools::TimeToSeconds(std::string_view timeStr) {
    const std::vector<std::string> fields = Split(Trim(timeStr), ':');
    const auto field = [&](int index) {
        const std::optional<int> number = TryParseInt(fields.at(index));
        if (!number) throw std::invalid_argument("Format waktu harus dalam bentuk (mm:ss)");
        return static_cast<float>(*number);
    };
    const float minutes = field(0);
    return minutes * 60 + field(1);
}
