// Loads and saves the shared record, and runs the resets.
#include <fmt/core.h>

#include "core/actions.h"
#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "missions/board/achievement_manager.h"
#include "missions/board/mission_manager.h"
#include "missions/countdown_text.h"
#include "missions/expedition/expedition_system.h"
#include "missions/launch/launch_mission_manager.h"
#include "missions/server_time.h"
#include "shop/piggy_bank/piggy_bank_manager.h"

namespace {

using Record = MissionManager::TrekmoorAPIQuest;

constexpr char DAILY_DEFAULT[] = "0,0,0,0,0,0,0,0,0,0";
constexpr char WEEKLY_DEFAULT[] = "0,0,0,0,0,0,0,0,0,0,0";
constexpr char DAILY_REWARD_DEFAULT[] = "0,0,0,0,0";
constexpr char WEEKLY_REWARD_DEFAULT[] = "0,0,0,0,0";
constexpr char kNoPiggyPackBought[] = "0,0,0,0";
constexpr char urlLoad[] = "player/load_achievement";
constexpr char urlSave[] = "player/save_achievement";
constexpr float kLoadTimeout = 3;  // seconds
constexpr float kSetUpDelay = 1;
// The record as this device last meant to send it, with the server's copy that it was made over, until the server has
// taken it. A save lost on the way, or dropped without the server's time, would else leave claims to be paid again.
constexpr char kUnsentKey[] = "mission_record_unsent";

std::string OrDefault(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

void GiveToPiggyBank(const Record& record) {
    const Ref<PiggyBankManager> bank = PiggyBankManager::Instance();
    bank->SetPiggyBuy(OrDefault(record._piggyStatus, kNoPiggyPackBought));
    bank->SetPiggyDay(record._piggyDay);
    bank->SetPiggyTime(record._piggyDate);
    bank->SetPiggyPlayCount(record._piggyPlayCount);
    bank->SetPiggyLastIndex(record._piggyLastIndex);
    bank->SetPiggyKill(record._piggyKill);
}

void TakeFromPiggyBank(Record& record) {
    const Ref<PiggyBankManager> bank = PiggyBankManager::Instance();
    record._piggyPlayCount = bank->GetPiggyPlayCount();
    record._piggyKill = bank->GetPiggyKill();
    record._piggyDay = bank->GetPiggyDay();
    record._piggyDate = bank->GetPiggyTime();
    record._piggyLastIndex = bank->GetPiggyLastIndex();
    record._piggyStatus = bank->GetPiggyBuy();
}

void GiveToExpedition(const Record& record) {
    const Ref<ExpeditionSystem> expedition = ExpeditionSystem::instance;
    if (!expedition) return;
    if (!expedition->BeganAfter(record._saveTimeBegin)) {
        expedition->SetSavedTimeBegin(record._saveTimeBegin);
        expedition->SetSavedRunTime(record._saveRunTime);
        expedition->SetSavedCooldownTime(record._saveCooldownTime);
    }
    expedition->SetSavedQuickClaimTime(record._saveQuickClaimTime);
    expedition->SetCurrentQuickClaim(record._saveQuickClaimCount);
}

void TakeFromExpedition(Record& record) {
    const Ref<ExpeditionSystem> expedition = ExpeditionSystem::instance;
    if (!expedition) return;
    record._saveTimeBegin = expedition->GetSavedTimeBegin();
    record._saveRunTime = expedition->GetSavedRunTime();
    record._saveCooldownTime = expedition->GetSavedCooldownTime();
    record._saveQuickClaimTime = expedition->GetSavedQuickClaimTime();
    record._saveQuickClaimCount = expedition->GetCurrentQuickClaim();
}

}  // namespace

// ---- Loading

void MissionManager::StartCheckingMission() {
    if (!firstLaunch) LoadMissionProgress();
}

void MissionManager::LoadMissionProgress() {
    if (!loading.IsRunning()) loading = Start(LoadDataAPI());
}

Routine MissionManager::LoadDataAPI() {
    recordLoaded = co_await FetchRecord();
    HandOutRecord();
    if (recordLoaded) co_await ResetIfNewDay();
    FinishSetUp();
    if (const auto expedition = ExpeditionSystem::instance) expedition->Start(expedition->GetTimeFromAPI(true));
    LaunchMissionManager::instance->LoadDataLCH();
}

Task<bool> MissionManager::FetchRecord() {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    const std::string signature = player->Signature();
    DebugLogger::Log("Load Achieve hash: ***");  // a reader of the log could act as the player with it
    const WebReply reply = co_await Http::Post(
        {.url = Config::URL() + urlLoad,
         .form = {{"pid", player->player_id}, {"uid", player->uid}, {"gid", Config::kGameId}, {"sig", signature}},
         .timeout = kLoadTimeout});
    const std::optional<Record> record = reply.Ok() ? Records::FromJson<Record>(reply.text) : std::nullopt;
    if (!record) {
        DebugLogger::Error("Load Achieve to API Error: " + OrDefault(reply.error, "the reply is no record"));
        co_return false;
    }
    DebugLogger::Log("Load Achieve to API Success: " + reply.text);
    trekmoorAPIQuest = *record;
    serverCopy = Records::ToJson(*record).ToText();
    CatchUpWithUnsent();
    co_return true;
}

// Only while the server still has the copy that the device's changes were made over: a record that another device has
// saved since wins.
void MissionManager::CatchUpWithUnsent() {
    const Json unsent = Json::Parse(Prefs::GetString(kUnsentKey));
    const std::optional<Record> mine = Records::FromJson<Record>(unsent["record"].ToText());
    const bool current = unsent["player"].AsString() == PlayerInfo::instance->player_id &&
                         unsent["over"].AsString() == PlayerInfo::GetMd5Hash(serverCopy);
    if (!mine || !current) {
        if (Prefs::HasKey(kUnsentKey)) Prefs::DeleteKey(kUnsentKey);
        return;
    }
    DebugLogger::Log("Mission record behind this device, saving again");
    trekmoorAPIQuest = *mine;
    resendUnsent = true;
}

// After a failed load the record is still the empty one, which gives the defaults.
void MissionManager::HandOutRecord() {
    const Record& record = trekmoorAPIQuest;
    dailyProgress = OrDefault(record._dailyProgress, DAILY_DEFAULT);
    dailyClaimed = OrDefault(record._dailyClaimed, DAILY_DEFAULT);
    dailyRewardClaim = OrDefault(record._dailyRewardClaim, DAILY_REWARD_DEFAULT);
    weeklyProgress = OrDefault(record._weeklyProgress, WEEKLY_DEFAULT);
    weeklyClaimed = OrDefault(record._weeklyClaimed, WEEKLY_DEFAULT);
    weeklyRewardClaim = OrDefault(record._weeklyRewardClaim, WEEKLY_REWARD_DEFAULT);

    const Ref<AchievementManager> achievements = AchievementManager::instance;
    achievements->SetAchieventProgress(AchievementManager::kProgress, record._achieveProgress);
    achievements->SetAchieventProgress(AchievementManager::kClaimed, record._achieveClaimed);
    achievements->SetAchieventKill(record._achieveKill);
    if (!recordLoaded) return;

    firstDate = record._firstDate;
    rewardClaimed = record._rewardClaimed;
    cumulativeRewardsDays = record._cumulativeRewardsDays;
    daysCumulativeRewardsClaimed = record._daysCumulativeRewardsClaimed;
    daysLoginCount = record._daysLoginCount;
    GiveToPiggyBank(record);
    GiveToExpedition(record);
}

Routine MissionManager::ResetIfNewDay() {
    DebugLogger::Log(fmt::format("Last Save Mission: {}", trekmoorAPIQuest.lastSaveTime));
    const DateTime dtLast = DateTime::FromUnix(trekmoorAPIQuest.lastSaveTime);
    const std::optional<int> unixTimeNow = co_await AskServerTime();
    if (!unixTimeNow) {
        // The list stays the one of the last save's day.
        if (trekmoorAPIQuest.lastSaveTime != 0) missionsDay = dtLast.Date();
        co_return;
    }

    const DateTime dtServer = DateTime::FromUnix(*unixTimeNow);
    missionsDay = dtServer.Date();
    DebugLogger::Log(fmt::format("Mission Check: {} - {}", dtLast.Format("dddd"), dtServer.Format("dddd")));
    if (dtServer.Date() > dtLast.Date()) {
        ResetDaily(dtServer, dtLast);
    } else {
        co_await Seconds(kSetUpDelay);
    }
}

void MissionManager::ResetDaily(DateTime dtServer, DateTime dtLast) {
    DebugLogger::Log("Reset Daily Mission");
    dailyProgress = dailyClaimed = DAILY_DEFAULT;
    dailyRewardClaim = DAILY_REWARD_DEFAULT;
    onDailyReset = true;
    // A week begins on a Monday; a player who skips the Monday still gets the new week's list on the next day played.
    if (StartOfWeek(dtServer) > StartOfWeek(dtLast)) ResetWeekly();
}

void MissionManager::ResetWeekly() {
    DebugLogger::Log("Reset Weekly Mission");
    weeklyProgress = weeklyClaimed = WEEKLY_DEFAULT;
    weeklyRewardClaim = WEEKLY_REWARD_DEFAULT;
    onWeeklyReset = true;
}

void MissionManager::FinishSetUp() {
    CheckDailyMission();
    CheckWeeklyMission();
    CheckLoadClaim();
    firstLaunch = true;
    Actions::SetupArchievement();
    if (onDailyReset || saveHeldBack || resendUnsent) SaveMissionProgress(false);
    resendUnsent = false;
}

// ---- Saving

void MissionManager::SaveKillDataAPI() {
    if (!killSave) return;
    DebugLogger::Log("Save Kill Data...");
    killSave = false;
    SaveDataAPI();
}

void MissionManager::SaveDataAPI() {
    const bool offline = PlayerInfo::instance->onOffline;
    if (!offline) saveHeldBack = !firstLaunch;
    // What was never read must not be replaced: the defaults would wipe the player's progress.
    if (!firstLaunch || !recordLoaded) return;
    TakeSnapshot();
    const std::string unsent = Json::Object()
                                   .Set("player", PlayerInfo::instance->player_id)
                                   .Set("over", PlayerInfo::GetMd5Hash(serverCopy))
                                   .Set("record", Records::ToJson(trekmoorAPIQuest))
                                   .ToText();
    Prefs::SetString(kUnsentKey, unsent);
    // Offline nothing is sent: the change waits on the device for a start that finds the server again.
    if (!offline) Start(SendRequest(unsent));
}

void MissionManager::TakeSnapshot() {
    Record& record = trekmoorAPIQuest;
    record._dailyProgress = dailyProgress;
    record._dailyClaimed = dailyClaimed;
    record._weeklyProgress = weeklyProgress;
    record._weeklyClaimed = weeklyClaimed;
    record._dailyRewardClaim = dailyRewardClaim;
    record._weeklyRewardClaim = weeklyRewardClaim;

    const Ref<AchievementManager> achievements = AchievementManager::instance;
    record._achieveProgress = achievements->GetAchieventProgress(AchievementManager::kProgress);
    record._achieveClaimed = achievements->GetAchieventProgress(AchievementManager::kClaimed);
    record._achieveKill = achievements->GetAchieventKill();

    record._firstDate = firstDate;
    record._rewardClaimed = rewardClaimed;
    record._cumulativeRewardsDays = cumulativeRewardsDays;
    record._daysCumulativeRewardsClaimed = daysCumulativeRewardsClaimed;
    record._daysLoginCount = daysLoginCount;
    TakeFromPiggyBank(record);
    TakeFromExpedition(record);
}

Routine MissionManager::SendRequest(std::string unsent) {
    const std::optional<int> unixTimeNow = co_await AskServerTime();
    if (!unixTimeNow) co_return;

    int& lastSaveTime = trekmoorAPIQuest.lastSaveTime;
    const DateTime last = DateTime::FromUnix(lastSaveTime);
    const DateTime now = DateTime::FromUnix(*unixTimeNow);
    DebugLogger::Log(fmt::format("Mission Date: {}-{}", last.DayOfYear(), now.DayOfYear()));
    DebugLogger::Log(fmt::format("Mission Date: {}-{}", last.ToText(), now.ToText()));
    DebugLogger::Log(fmt::format("Mission Date: {}", lastSaveTime));
    // A game left open past midnight still holds the list of the day before, which only the next start resets: a
    // save that dated it today would have that start keep it.
    if (now.Date() > last.Date() && (!missionsDay || now.Date() <= *missionsDay)) {
        lastSaveTime = *unixTimeNow;
        if (!missionsDay) missionsDay = now.Date();
    }
    DebugLogger::Log(fmt::format("Mission Date: {}", lastSaveTime));
    co_await SaveRequest(std::move(unsent));
}

Routine MissionManager::SaveRequest(std::string unsent) {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    const std::string sent = Records::ToJson(trekmoorAPIQuest).ToText();
    const WebReply reply = co_await Http::Post({.url = Config::URL() + urlSave,
                                                .form = {{"pid", player->player_id},
                                                         {"gid", Config::kGameId},
                                                         {"uid", player->uid},
                                                         {"ach", sent},
                                                         {"sig", player->Signature()}}});
    // A 200 that is not the server's word may come from a server that never saw the save: it stays unsent.
    if (CommonWebRequest::Took(reply)) {
        DebugLogger::Log("Save Achieve to API Success: " + reply.text);
        serverCopy = sent;
        if (Prefs::GetString(kUnsentKey) == unsent) {
            Prefs::DeleteKey(kUnsentKey);
        } else if (Json later = Json::Parse(Prefs::GetString(kUnsentKey)); later.IsObject()) {
            // A later change waits for its own save, and was made over what this one has brought the server.
            Prefs::SetString(kUnsentKey, later.Set("over", PlayerInfo::GetMd5Hash(sent)).ToText());
        }
    } else {
        DebugLogger::Error("Save Achieve to API Error: " +
                           OrDefault(reply.error, "the reply is not the server's word"));
    }
}
