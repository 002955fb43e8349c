/*
 * Gives the installation's id, which the first call loads or draws and later calls take from
 * memory. A stored id is reused if it is well formed; otherwise a new one is drawn and written.
 * Without a data folder nothing is written.
 */
#include "engine/storage/device_id.h"

#include <fmt/core.h>

#include <random>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace {

constexpr size_t kDigits = 32;

GameStatic<std::string> known;

// Not from the engine's random source: a credential must not follow from a seed.
std::string DrawId() {
    std::random_device entropy;
    // Each draw adds eight zero-padded digits, so four draws give exactly 32.
    std::string id;
    while (id.size() < kDigits) id += fmt::format("{:08x}", entropy());
    return id;
}

bool IsId(std::string_view text) {
    return text.size() == kDigits && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string LoadOrDrawId() {
    if (!Files::HasDataFolder()) return DrawId();
    const std::string path = Files::DataPath("device_id");
    const std::string stored = Trim(Files::Read(path).value_or(""));
    if (IsId(stored)) return stored;

    // Moved away first, so that the write below does not replace its contents.
    if (Files::Exists(path)) Files::SetAside(path, "it does not hold a device id");
    const std::string id = DrawId();
    Files::Write(path, id + "\n");
    return id;
}

}  // namespace

std::string DeviceId() {
    if (known->empty()) {
        known = LoadOrDrawId();
        Log::Mask(*known);
    }
    return *known;
}
