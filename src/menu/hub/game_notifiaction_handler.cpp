/*
 * On losing focus, works out how long the missing energy takes to recharge and schedules a
 * notification for then.
 */
#include "menu/hub/game_notifiaction_handler.h"

#include "core/record/player_info.h"
#include "engine/platform/services.h"
#include "menu/hub/main_menu_manager.h"

REGISTER(GameNotifiactionHandler)

void GameNotifiactionHandler::StartLocalNotif() { Notifications::Initialize(); }

void GameNotifiactionHandler::OnFocus(bool hasFocus) {
    if (hasFocus || !Notifications::HasPermission()) return;
    const int missing = MainMenuManager::kFullEnergy - PlayerInfo::instance->GetEnergy();
    // Energy can be at or above full, which leaves nothing to announce.
    if (missing <= 0) return;
    Notifications::Schedule({.title = title,
                             .text = desc,
                             .delay = static_cast<float>(missing * MainMenuManager::ENERGY_TIMER),
                             .smallIcon = "small_icon_pavo",
                             .largeIcon = "large_icon_app"});
}
