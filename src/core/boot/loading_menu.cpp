/*
 * Runs the start of the application as one routine. Loading brings in the player's record, then
 * the plugins, then the courage test status; after that it opens the tutorialUI scene and waits
 * for the main menu before the challenge check begins. The percentages are fixed marks for these
 * steps, not measured progress.
 */
#include "core/boot/loading_menu.h"

#include <fmt/core.h>

#include "core/analytics_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/record/record_prefs.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/motion/tween.h"
#include "engine/platform/ads.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menu/hub/game_notifiaction_handler.h"
#include "menu/hub/main_menu_manager.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/courage/courage_test_data.h"

REGISTER(LoadingMenu)

namespace {

constexpr int kTweenCapacity = 3200, kSequenceCapacity = 50;

}  // namespace

// Runs beside Loading, which does not wait for it.
void LoadingMenu::OnCreate() { StartTask(OnlineServices::Initialize()); }

void LoadingMenu::OnStart() {
    Tween::SetCapacity(kTweenCapacity, kSequenceCapacity);
    Start(Loading());
}

Routine LoadingMenu::Loading() {
    const Ref<PlayerInfo> playerInfo = PlayerInfo::instance;
    ShowProgress(10);
    DebugLogger::Log("+= Loading Player Data & Conflict Check =+");
    Prefs::SetInt(RecordPrefs::kFirstLoading, 0);
    Start(playerInfo->LoadData());
    // LoadData runs as a routine of its own and isLoaded is the signal to go on. The steps below
    // read onOffline, uid and player_id, so they must not come earlier.
    co_await Until([playerInfo] { return playerInfo->isLoaded; });
    Find<GameNotifiactionHandler>()->StartLocalNotif();
    co_await Seconds(0.5f);

    ShowProgress(25);
    DebugLogger::Log("+= Load Plugins =+");
    // Offline, this routine starts neither ads nor analytics; the step still keeps its place and
    // its pause.
    if (!playerInfo->onOffline) LoadPlugIns();
    co_await Seconds(0.5f);

    ShowProgress(50);
    DebugLogger::Log("+= Loading Courage =+");
    Find<CourageTestData>()->GetCourageTestStatus(playerInfo->uid, playerInfo->player_id);
    co_await Seconds(0.2f);

    ShowProgress(100);
    SceneController::instance->LoadSceneAdditive(SceneName::tutorialUI);
    // The challenge check waits until a MainMenuManager can be found, however long that takes.
    co_await Until([] { return static_cast<bool>(Find<MainMenuManager>()); });
    Find<ChallengeModeManager>()->StartChallengeCheck();
}

void LoadingMenu::LoadPlugIns() {
    Ads::Initialize();
    Ads::SetDoNotSell(true);
    AnalyticsManager::Instance()->CheckAndFixDependencies();
}

void LoadingMenu::ShowProgress(int percent) {
    // The cast comes before the division, or whole numbers would turn 25 / 100 into 0; the slider
    // gets 0.25.
    slider->SetValue(static_cast<float>(percent) / 100);
    loadingText->SetText(fmt::format("Now Loading.. {}%", percent));
}
