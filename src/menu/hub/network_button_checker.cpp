/*
 * Asks the time server until it answers and turns the result into the menu's offline state.
 * ShopChecking marks the button as waiting and starts the loop, which hands each result to Apply;
 * a failure is followed by a 30-second pause and another try. Apply writes the game-wide flag and
 * then lets MainMenuManager repaint from it.
 */
#include "menu/hub/network_button_checker.h"

#include <fmt/core.h>

#include "core/debug_logger.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "engine/net/http.h"
#include "engine/scene/find.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"

REGISTER(NetworkButtonChecker)

namespace {

constexpr float kTimeout = 10;  // seconds

}  // namespace

void NetworkButtonChecker::ShopChecking() {
    if (!menuManager) menuManager = Find<MainMenuManager>();
    enabledButon->onOffline = true;
    enabledButon->onRequire = false;
    enabledButon->awaitingCheck = true;
    // As a task it goes on while the challenge screen hides the menu's buttons.
    StartTask(CheckUntilOnline());
}

Routine NetworkButtonChecker::CheckUntilOnline() {
    const std::string name = enabledButon->object->Name();
    while (true) {
        const WebReply reply = co_await Http::Get({.url = Config::SERVER_TIME_URL(), .timeout = kTimeout});
        if (reply.Ok()) {
            DebugLogger::Log(fmt::format("Check success: {}, {}", name, reply.text));
            co_return Apply(true);
        }
        DebugLogger::Error(fmt::format("Check failed: {}, {}", name, reply.error));
        // Applied on each failure, which also clears awaitingCheck: a tap during the pause gets
        // the offline notice at once.
        Apply(false);
        co_await Seconds(kRetryDelay);
    }
}

void NetworkButtonChecker::Apply(bool online) {
    enabledButon->awaitingCheck = false;
    // During the gacha step the tutorial opens the button itself.
    if (!online || TutorialManager::Instance()->tutorialIndex > TutorialStep::kGacha) enabledButon->onOffline = !online;
    // Must precede OfflineCheck, which reads this flag.
    PlayerInfo::instance->onOffline = !online;
    menuManager->OfflineCheck();
}
