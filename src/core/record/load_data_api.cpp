#include "core/record/load_data_api.h"

#include <fmt/core.h>

#include "core/analytics_manager.h"
#include "core/debug_logger.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/record/record_prefs.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/net/http.h"
#include "engine/scene/find.h"
#include "engine/storage/device_id.h"
#include "engine/storage/prefs.h"
#include "stages/courage/courage_test_data.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(LoadDataAPI)

namespace {

constexpr float kLoginTimeout = 6;              // seconds
constexpr float kStageProgressPatience = 0.5f;  // seconds

template <class T>
int Differs(std::string_view label, const T& server, const T& device) {
    DebugLogger::Log(fmt::format("{0} API: {1} || {2} LOCAL: {3}", label, server, label, device));
    return server == device ? 0 : 1;
}

}  // namespace

void LoadDataAPI::OnCreate() {
    if (instance.IsAlive()) {
        object->Destroy();
        return;
    }
    instance = this;
}

void LoadDataAPI::ConvertJson() { Start(Login()); }

Routine LoadDataAPI::Login() {
    WebReply reply = co_await Http::Post({.url = Config::URL() + "player/login",
                                          .form = {{"uid", DeviceId()}, {"plf", "1"}, {"gid", Config::kGameId}},
                                          .timeout = kLoginTimeout});
    const std::optional<PlayerInfoJsonResponse> jsonResponse = PlayerInfoJsonResponse::Parse(reply.text);
    if (reply.Ok() && !jsonResponse) reply.result = WebResult::DataProcessingError;
    if (!reply.Ok()) {
        GoOffline(reply.ResultName());
        co_return;
    }

    DebugLogger::Log("Login Success: " + reply.text);
    login = *jsonResponse;
    PlayerInfo::instance->onOffline = false;
    // The menu that asked for a reconnect may have closed by now.
    if (PlayerInfo::instance->HasRecord()) {
        ReConnectCheck();
    } else {
        ConvertToJson();
    }
}

void LoadDataAPI::GoOffline(const std::string& reason) {
    DebugLogger::Error("Login Failed: " + reason);
    DebugLogger::Log("Try to get from local data & in Offline Mode");
    // An earlier login's copy is out of date by now, and must never win against the device's.
    login = PlayerInfoJsonResponse::Blank();
    PlayerInfo::instance->onOffline = true;
    PlayerInfo::instance->StartCheckAppVersionAndTime();
}

void LoadDataAPI::ConvertToJson() {
    if (login.tutorial == 0) AnalyticsManager::Instance()->EventSignUp();
    AnalyticsManager::Instance()->EventLogin();
    DebugLogger::Log("Costumes Load Data API: " + login.costumes);
    PlayerInfo::instance->StartCheckAppVersionAndTime();
}

void LoadDataAPI::ReConnectCheck() {
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    // An installation that began offline must not post its record over an account that it has never seen.
    if (record->player_id.empty() && ServerHasProgress()) {
        StartCheckConflict();
        return;
    }
    record->player_id = login.player_id;
    PlayerInfo::NoteLoginCopy(login);
    record->isLoaded = true;
    record->Save();
}

bool LoadDataAPI::ServerHasProgress() const {
    const PlayerData fresh;
    return login.tutorial > 0 || login.playerCoins > 0 || login.playerGems > 0 || login.goldKey > 0 ||
           login.acc_lvl != fresh.acc_lvl || login.playerLevel != fresh.playerLevel;
}

void LoadDataAPI::StartCheckConflict() { Start(CheckDataConflict()); }

Routine LoadDataAPI::CheckDataConflict() {
    Find<MapModeManager>()->StartLoadMapMode(login.uid, login.player_id);
    Find<CourageTestData>()->GetCourageTestStatus(login.uid, login.player_id);
    co_await Seconds(kStageProgressPatience);
    // On a slow line the stages would otherwise be compared, and shown, before they have arrived.
    while (!PlayerInfo::instance->onOffline && Find<MapModeManager>()->IsLoading()) co_await NextFrame();

    PlayerInfo::instance->LoadLocalDataToCheck();
    const PlayerData& device = PlayerInfo::instance->playerData;
    const int differences = CountDifferences(device);
    DebugLogger::Log("Costume API: " + login.costumes + " || Costume LOCAL: " + device.costumes);
    DebugLogger::Log(fmt::format("Data Conflict Count: {0}", differences));

    const bool serverIsBroke = login.playerGems == 0 && login.playerCoins == 0;
    const bool onlyDeviceHasCurrency = serverIsBroke && (device.playerGems > 0 || device.playerCoins > 0);
    Prefs::SetInt(RecordPrefs::kNewFlag, onlyDeviceHasCurrency ? 1 : 0);

    // With nothing to show, the device's changes that never reached the server outrank the copy they were made over.
    // A save that could not be read holds no such changes: the defaults in its place must not win.
    keepDeviceUnasked =
        differences == 0 && PlayerInfo::CheckLocalDataExist() && PlayerInfo::HasUnsentChangesOver(login);
    if (keepDeviceUnasked) DebugLogger::Log("The device holds changes the server has not received, keeping them.");

    if (differences == 0 && !onlyDeviceHasCurrency && !keepDeviceUnasked && !PlayerInfo::instance->onOffline) {
        DebugLogger::Log("Data is consistent, converting to player data.");
        ConvertToPlayerData();
    } else {
        DebugLogger::Log("There are some inconsistent data, loading Data Conflict scene.");
        SceneController::instance->LoadSceneAdditive(SceneName::dataCon);
    }
}

int LoadDataAPI::CountDifferences(const PlayerData& device) const {
    int count = Differs("GOLD KEY", login.goldKey, device.goldKey);
    count += Differs("DIAMOND", login.playerGems, device.playerGems);
    count += Differs("ACC LEVEL", login.acc_lvl, device.acc_lvl);
    count += Differs("PLAYER LEVEL", login.playerLevel, device.playerLevel);
    count += Differs("LAST STAGE", Find<MapModeManager>()->lastStage, Prefs::GetInt(StagePrefs::kLastStage, 1));
    return count;
}

void LoadDataAPI::ConvertToPlayerData() {
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    // The equipment of an installation that began offline is newer than the account's, but is not the account's.
    const bool beganOffline = PlayerInfo::CheckLocalDataExist() && record->playerData.player_id.empty();
    if (beganOffline && ServerHasProgress()) {
        PlayerInfo::ForgetEquipmentSaveTime();
        Prefs::SetInt(RecordPrefs::kOnUsingLocal, 0);
    }
    record->playerData = login;
    record->SyncApiToLocal();
}
