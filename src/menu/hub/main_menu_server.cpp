// What the menu asks the server, and how it looks without one.
#include "core/debug_logger.h"
#include "core/net/config.h"
#include "core/record/load_data_api.h"
#include "core/record/player_info.h"
#include "core/record/record_prefs.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/net/http.h"
#include "engine/scene/find.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/hub/network_button_checker.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/board/mission_manager.h"
#include "missions/launch/event_notif_checker.h"
#include "missions/server_time.h"
#include "shop/bundles/main_menu_event_banner_manager.h"

namespace {

constexpr float kMailboxTimeout = 3;  // seconds
constexpr float kDailyPopUpDelay = 1;

}  // namespace

void MainMenuManager::CheckOnlineStatus() { Start(CheckAPIStatus()); }

// One probe decides the notice. A failure starts a repeat every 30 seconds, and the first success
// stops it.
Routine MainMenuManager::CheckAPIStatus() {
    DebugLogger::Log("Checking Connection");
    const WebReply reply = co_await Http::Get({.url = Config::URL()});
    DebugLogger::Log(reply.Ok() ? "Online" : "Offline");
    panelOffline->SetActive(!reply.Ok());
    if (reply.Ok()) {
        onlineChecks.Stop();
    } else if (!onlineChecks.IsRunning()) {
        // Each failed repeat comes through here as well; without the IsRunning test each would add
        // another timer.
        const float period = NetworkButtonChecker::kRetryDelay;
        onlineChecks = Every(period, period, [this] { CheckOnlineStatus(); });
    }
}

// Copies the game-wide flag to the menu; TutorialCheck and NetworkButtonChecker::Apply both call
// it. It overwrites the flags that the mail and news requests set on their own buttons.
void MainMenuManager::OfflineCheck() {
    const bool offline = PlayerInfo::instance->onOffline;
    eventBtn->onOffline = offline;
    eventMenu.chevron->SetActive(!offline);
    for (const Ref<ButtonChecking>& button : buttonAPI) button->onOffline = offline;
    if (offline) {
        notifIcon->SetActive(false);
        return ReConnect();
    }
    // Rearms ReConnect for the next time the connection is lost.
    onReconnect = false;
    if (const Ref<EventNotifChecker> dots = Find<EventNotifChecker>()) dots->CheckLaunchMission();
    CatchUpWithServer();
}

void MainMenuManager::CatchUpWithServer() {
    // Loaded offline, the record has changes that the server has never seen, and perhaps no account there yet: the
    // reconnect logs in and posts it. One under way has cleared isLoaded.
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    if (LoadDataAPI::instance->LoggedIn() || !player->isLoaded) return;
    DebugLogger::Log("Reconnect");
    Start(player->LoadData());
}

// Repeated offline passes, starting with kFirstLoading at 0: the first only turns it to 1, the
// second loads the data, and later ones stop at onReconnect until OfflineCheck has seen the game
// online.
void MainMenuManager::ReConnect() {
    if (onReconnect) return;
    DebugLogger::Log("Reconnect");
    // The loading screen has only just tried.
    if (Prefs::GetInt(RecordPrefs::kFirstLoading) == 0) return Prefs::SetInt(RecordPrefs::kFirstLoading, 1);
    onReconnect = true;
    Start(PlayerInfo::instance->LoadData());
}

void MainMenuManager::CloseMail() { Start(CheckMailbox()); }

Routine MainMenuManager::CheckMailbox() {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    const Form form{{"uid", player->GetUID()},
                    {"pid", player->GetPlayerID()},
                    {"gid", Config::kGameId},
                    {"sig", player->Signature()}};
    const WebReply reply =
        co_await Http::Post({.url = Config::URL() + "/redeem/inbox_load", .form = form, .timeout = kMailboxTimeout});
    // Must stand before the two updates: a reply with 400 in its error leaves the button and the
    // mail mark as they were, while other failures close the button and hide the mark.
    if (Contains(reply.error, "400")) co_return;
    if (reply.Ok()) DebugLogger::Log("LOAD MAIL SUCCESS: " + reply.text);
    buttonAPI.at(0)->onOffline = !reply.Ok();
    mailNotif->SetActive(reply.Ok() && Json::Parse(reply.text)["bst"].AsString() == "True");
}

Routine MainMenuManager::CheckDailyReward() {
    DebugLogger::Log("LOAD DAILY REWARD");
    co_await Seconds(kDailyPopUpDelay);
    // During the tutorial the pop-up and the banner are skipped and only the times are noted.
    if (TutorialManager::Instance()->onTutorial) co_return co_await NoteServerTime();

    const Ref<PlayerInfo> player = PlayerInfo::instance;
    if (player->Tutorial() <= TutorialStep::kStageSelection) co_return;
    // Both conditions are needed for the pop-up, but the banner below is asked for its time either
    // way.
    if (Prefs::GetInt(PlayerInfo::loginDayReset) == 0 && player->isStartPopup) {
        SceneController::instance->LoadSceneAdditive(SceneName::dailyLoginEvent);
        DebugLogger::Log("Show Daily Rewards");
    }
    if (mebm) {
        mebm->GetEventTime();
    } else {
        DebugLogger::Log("EVENT BANNER MANAGER NULL");
    }
}

Routine MainMenuManager::NoteServerTime() {
    // Without an answer dtServer keeps its earlier value; the login date below is read regardless.
    if (const std::optional<int> now = co_await AskServerTime()) dtServer = DateTime::FromUnix(*now);
    firstDate = MissionManager::instance->GetLoginData(0);
    dtLast = DateTime::FromUnix(static_cast<double>(firstDate));
}
