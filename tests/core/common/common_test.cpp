/*
 * Checks the shared helpers for enum names, separated text, times and spawn points against fixed
 * inputs. Each case calls a helper directly and compares its result, so no state passes between
 * them. Bad input is pinned down too: some helpers throw, others return an error text, and callers
 * have to tell these apart.
 */
#include "core/common/generators.h"
#include "core/common/split_string.h"
#include "core/common/utility_tools.h"
#include "support/engine_test.h"

namespace {

using namespace GlobalEnum;
using namespace Wildmarch::Common;
using Utilities = EngineTest;

TEST_F(Utilities, EveryEvolverNamesAPassiveSkill) {
    for (const Evolver evolver : EnumValues<Evolver>()) {
        // Null is the one evolver whose name must not parse as a skill.
        EXPECT_EQ(ParseEnum<PlayerSkill>(NameOf(evolver)).has_value(), evolver != Evolver::Null) << NameOf(evolver);
    }
}

TEST_F(Utilities, NamesValuesForThePlayer) {
    EXPECT_EQ(UtilityTools::GetPrettyName(WorldMode::OpenWorld), "OPEN AREA");
    EXPECT_EQ(UtilityTools::GetPrettyName(EnemyName{122}), "boss_king_jellyfish");
    EXPECT_THROW(UtilityTools::GetPrettyName(GachaRarity{0}), std::out_of_range);
}

TEST_F(Utilities, ReadsAndReplacesFields) {
    EXPECT_EQ(SplitString::SplitSplit(1, ",", "4,0,7"), "0");
    EXPECT_EQ(SplitString::SplitSplit(0, ",", ""), "Error - Please check the value");
    EXPECT_THROW(SplitString::SplitSplit(3, ",", "4,0,7"), std::out_of_range);
    // SplitSplit takes one character as separator and throws on two; SplitLongSeparator accepts
    // longer ones and reports a bad index as text.
    EXPECT_THROW(SplitString::SplitSplit(0, "::", "a::b"), std::invalid_argument);
    EXPECT_EQ(SplitString::SplitLongSeparator(1, "::", "a::b"), "b");
    EXPECT_EQ(SplitString::SplitLongSeparator(3, "::", "a::b"), "Error - Split queue index is out of bounds.");
    EXPECT_EQ(SplitString::SplitBuild(2, ",", "0,0,0,0", "1"), "0,0,1,0");
    EXPECT_EQ(SplitString::SplitCount(",", ""), 1);
    // Empty fields count, also the one after the last comma: a, nothing, b, nothing.
    EXPECT_EQ(SplitString::SplitCount(",", "a,,b,"), 4);
}

TEST_F(Utilities, ReadsAndWritesTimes) {
    // Only the two largest units are shown: 90061 s is 1 d 1 h 1 min 1 s and loses its last two.
    const std::pair<double, const char*> cases[] = {
        {90061, "Left: 1d 1h"}, {3660, "Left: 1h 1m"}, {3599, "Left: 59m 59s"}, {0, "Over"}, {NAN, "Over"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GeneratorCountDownTime::TimeRemaining(seconds, "Left", "Over"), text);

    EXPECT_EQ(UtilityTools::TimeToSeconds(" 01:30 "), 90);
    EXPECT_THROW(UtilityTools::TimeToSeconds("90"), std::out_of_range);
    EXPECT_THROW(UtilityTools::TimeToSeconds("aa:bb"), std::invalid_argument);
}

TEST_F(Utilities, SpawnPointsLieOnTheBorder) {
    for (int i = 0; i < 100; ++i) {
        const Vec3 point = UtilityTools::GenerateRandomPositionSquarePattern({5, 2});
        // Divided by the half-sizes 5 and 2, a border point has 1 as its larger part: (5, 1.2)
        // gives 1 and 0.6.
        EXPECT_EQ(std::max(std::abs(point.x) / 5, std::abs(point.y) / 2), 1);
    }
}

}  // namespace
