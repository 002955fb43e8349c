// Takes the progress reports of every feature, and keeps the one server record in which the missions, achievements,
// login rewards, piggy bank and expedition store their state. The device has no copy of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/scene/object.h"
#include "engine/text/dates.h"
#include "missions/mission_info.h"

class MissionManager : public Component {
public:
    // The field names and their order are the server's.
    struct TrekmoorAPIQuest {
        std::string _dailyProgress, _dailyClaimed, _weeklyProgress, _weeklyClaimed;
        std::string _dailyRewardClaim, _weeklyRewardClaim;
        std::string _achieveProgress, _achieveClaimed, _achieveKill;
        int lastSaveTime = 0;  // server time of the first save on the latest day that saw one
        int _firstDate = 0, _rewardClaimed = 0, _cumulativeRewardsDays = 0, _daysCumulativeRewardsClaimed = 0;
        int _daysLoginCount = 0;
        int _piggyPlayCount = 0, _piggyKill = 0, _piggyDay = 0, _piggyDate = 0, _piggyLastIndex = 0;
        std::string _piggyStatus;
        std::string _saveTimeBegin, _saveRunTime, _saveCooldownTime, _saveQuickClaimTime, _saveQuickClaimCount;

        DESCRIBE_RECORD(MissionManager::TrekmoorAPIQuest,
                        FIELDS(_dailyProgress, _dailyClaimed, _weeklyProgress, _weeklyClaimed, _dailyRewardClaim,
                               _weeklyRewardClaim, _achieveProgress, _achieveClaimed, _achieveKill, lastSaveTime,
                               _firstDate, _rewardClaimed, _cumulativeRewardsDays, _daysCumulativeRewardsClaimed,
                               _daysLoginCount, _piggyPlayCount, _piggyKill, _piggyDay, _piggyDate, _piggyLastIndex,
                               _piggyStatus, _saveTimeBegin, _saveRunTime, _saveCooldownTime, _saveQuickClaimTime,
                               _saveQuickClaimCount))
    };

    // A live mission. The missions screen works on these same entries.
    struct TrekmoorQuest {
        std::string missionDesc;
        Shared<MissionInfo> missionInfo;
        int missionCurrent = 0;   // may pass the target
        bool isComplete = false;  // claimed

        bool CanClaim() const { return missionCurrent >= missionInfo->missionTarget; }

        DESCRIBE_RECORD(MissionManager::TrekmoorQuest, FIELDS(missionDesc, missionInfo, missionCurrent, isComplete))
    };
    using Quests = std::vector<Shared<TrekmoorQuest>>;

    static constexpr int kDaily = 0, kWeekly = 1;  // the `period` of the accessors
    static constexpr int kFullBarPoints = 100;
    // The `slot` of GetLoginData and SetLoginData.
    enum LoginSlot { kFirstDate, kRewardClaimed, kCumulativeDays, kCumulativeDaysClaimed, kDaysLoginCount };

    static inline Ref<MissionManager> instance;

    // ---- Reports. Each goes to the first unfinished daily mission, weekly mission and achievement of its task.

    // Saves the record, except for a kill, which waits for SaveKillDataAPI.
    void CheckMissionProgress(GlobalEnum::MissionTaskTypes missionTaskTypes, int value);
    // A spend: coins by their amount, gems as 1 a purchase. It reaches the launch missions too.
    void CheckMissionProgress(GlobalEnum::MissionTaskTypes missionTaskTypes, GlobalEnum::CurrencyType currencyType,
                              int value);
    void CheckAchievementKill(GlobalEnum::EnemiesType type);

    // Shows or hides the main menu's badge.
    void CheckMissionComplete();
    void CheckLoadClaim();

    // ---- The record

    // Loads it, the first time that the main menu opens. The daily and weekly resets happen only then.
    void StartCheckingMission();
    void LoadMissionProgress();
    // Sends the whole record. Offline, or after a failed load, it sends nothing; during the load it waits for its end.
    void SaveDataAPI();
    void SaveKillDataAPI();
    void SaveMissionProgress(bool deferred);
    // The load has ended, well or not, and the entries are built.
    bool IsSetUp() const { return firstLaunch; }
    // The server's copy was read. Until then the login slots are zeros and no change will be stored.
    bool IsRecordLoaded() const { return recordLoaded; }

    // An unknown slot reads 0 and takes no value. Setting always saves.
    int GetLoginData(int slot);
    void SetLoginData(int slot, int value);

    // ---- For the missions screen

    const Quests& GetMission(int period) const { return period == kDaily ? todayMission : weeklyMission; }
    const std::vector<Shared<MissionInfo>>& GetAllMission(int period) const;
    const std::vector<MissionRewardInfo>& GetAllMissionReward(int period) const;
    // The bar's fill. It holds whole points, so a sum of fractions never falls short of a box.
    float GetMissionRewardProgress(int period) const;
    void SetMissionRewardProgress(int period, float fill);
    int GetPoints(int period) const;
    // The claimed flags of the boxes.
    const std::string& GetClaimData(int period) const;
    void SetClaimData(int period, std::string flags);
    bool GetOnReset(int period) const { return period == kDaily ? onDailyReset : onWeeklyReset; }

    std::vector<Shared<MissionInfo>> allDailyMission, allWeeklyMission;
    std::vector<MissionRewardInfo> dailyReward, weeklyReward;

    DESCRIBE(MissionManager, Component, FIELDS(allDailyMission, allWeeklyMission, dailyReward, weeklyReward),
             STATE(todayMission, weeklyMission, trekmoorAPIQuest, dailyProgress, dailyClaimed, dailyRewardClaim,
                   dailyProgressValue, weeklyProgress, weeklyClaimed, weeklyRewardClaim, weeklyProgressValue, firstDate,
                   rewardClaimed, cumulativeRewardsDays, daysCumulativeRewardsClaimed, daysLoginCount, firstLaunch,
                   canClaimDaily, canClaimWeekly, onDailyReset, onWeeklyReset, killSave, recordLoaded),
             ACTIONS(SaveDataAPI, SaveKillDataAPI))

private:
    void OnCreate() override;

    void Report(GlobalEnum::MissionTaskTypes task, std::optional<GlobalEnum::CurrencyType> currency, int value);
    void CheckDailyMission();
    void CheckWeeklyMission();
    Quests BuildEntries(int period, const std::string& progress, const std::string& claimed);
    int* FindLoginSlot(int slot);

    Routine LoadDataAPI();
    Task<bool> FetchRecord();
    void HandOutRecord();
    Routine ResetIfNewDay();
    void ResetDaily(DateTime dtServer, DateTime dtLast);
    void ResetWeekly();
    void FinishSetUp();
    void TakeSnapshot();
    // Takes the record that this device could not send, when the server has not moved on since.
    void CatchUpWithUnsent();
    Routine SendRequest(std::string unsent);
    Routine SaveRequest(std::string unsent);

    Quests todayMission, weeklyMission;
    TrekmoorAPIQuest trekmoorAPIQuest;  // as last loaded or sent
    std::string dailyProgress, dailyClaimed, dailyRewardClaim;
    std::string weeklyProgress, weeklyClaimed, weeklyRewardClaim;
    float dailyProgressValue = 0, weeklyProgressValue = 0;
    int firstDate = 0, rewardClaimed = 0, cumulativeRewardsDays = 0, daysCumulativeRewardsClaimed = 0;
    int daysLoginCount = 0;

    bool firstLaunch = false;
    bool canClaimDaily = false, canClaimWeekly = false;
    bool onDailyReset = false, onWeeklyReset = false;
    bool killSave = false;  // kills wait for a save
    bool recordLoaded = false;
    bool saveHeldBack = false;
    bool resendUnsent = false;
    int listsTime = 0;       // a server time of the day whose daily lists are in play
    std::string serverCopy;  // the record's text as the server last had it, by a load or a save of this run
    RoutineHandle loading;
};

// The missions' entry in the main menu.
class MissionIconMainMenu : public Component {
public:
    Ref<Object> iconAlert;

    DESCRIBE(MissionIconMainMenu, Component, FIELDS(iconAlert))
};
