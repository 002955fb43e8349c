// A log of the record as it changes, so that a game killed at any moment can be checked against what it had.
#include <fmt/core.h>

#include <algorithm>

#include "core/record/player_info.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/records.h"
#include "engine/text/strings.h"
#include "equipment/items/equipment_player.h"

namespace {

constexpr int kFramesBetweenBeats = 6;

// What the save files hold of the player: the record, the owned equipment, and then the energy apart, since a start
// adds what the clock has brought. The screens sort the equipment without saving, so its order does not count.
std::string RecordText() {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    if (!player || !player->HasRecord() || player->IsLoadingEquipment()) return "";
    std::vector<std::string> items;
    const Json owned = Records::ToJson(player->equipmentInventory);
    for (const Json& item : owned.Items()) items.push_back(item.ToText());
    std::ranges::sort(items);
    PlayerData record = *player;
    record.playerEnergy = 0;
    return fmt::format("{} [{}] energy {}", Records::ToJson(record).ToText(), Join(items, ","), player->playerEnergy);
}

// Logs "Journal RECORD" at once, after every frame that changed it and before every file is written, and
// "Journal beat" every tenth of a second, so that the log's end tells when the game stopped.
void Journal(Driver& driver, const Line&) {
    auto last = std::make_shared<std::string>();
    const auto note = [last] {
        const std::string now = RecordText();
        if (!now.empty() && now != *last) Log::Info("Journal " + (*last = now));
    };
    note();
    Files::SetBeforeWrite([note](const std::string&) { note(); });
    driver.AfterEveryFrame([note, frames = std::make_shared<int>(0)] {
        note();
        if (++*frames % kFramesBetweenBeats == 0) Log::Info("Journal beat");
    });
}

const DriveCommand journal("journal", "", Journal);

}  // namespace
