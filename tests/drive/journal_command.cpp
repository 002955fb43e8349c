// A log of the record as it changes, so that a game killed at any moment can be checked against what it had.
#include <algorithm>

#include "core/record/player_info.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/storage/records.h"
#include "engine/text/strings.h"
#include "equipment/items/equipment_player.h"

namespace {

constexpr int kFramesBetweenBeats = 6;

// What the save files hold of the player: the record and the owned equipment. The screens sort the equipment
// without saving, so its order does not count.
std::string RecordText() {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    if (!player || !player->HasRecord() || player->IsLoadingEquipment()) return "";
    std::vector<std::string> items;
    const Json owned = Records::ToJson(player->equipmentInventory);
    for (const Json& item : owned.Items()) items.push_back(item.ToText());
    std::ranges::sort(items);
    return Records::ToJson(static_cast<const PlayerData&>(*player)).ToText() + " [" + Join(items, ",") + "]";
}

// Logs "Journal RECORD" at once and after every frame that changed it, and "Journal beat" every tenth of a second,
// so that the log's end tells when the game stopped.
void Journal(Driver& driver, const Line&) {
    auto last = std::make_shared<std::string>();
    auto frames = std::make_shared<int>(0);
    const auto note = [last, frames] {
        const std::string now = RecordText();
        if (!now.empty() && now != *last) Log::Info("Journal " + (*last = now));
        if (++*frames % kFramesBetweenBeats == 0) Log::Info("Journal beat");
    };
    note();
    driver.AfterEveryFrame(note);
}

const DriveCommand journal("journal", "", Journal);

}  // namespace
