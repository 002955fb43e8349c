// The live missions. The record's load and save are in mission_manager_record.cpp.
#include "missions/board/mission_manager.h"

#include <algorithm>
#include <cmath>

#include "core/actions.h"
#include "engine/base/counts.h"
#include "engine/scene/find.h"
#include "missions/board/achievement_manager.h"
#include "missions/launch/launch_mission_manager.h"
#include "missions/stored_list.h"

REGISTER(MissionManager)
REGISTER(MissionIconMainMenu)

using GlobalEnum::CurrencyType;
using GlobalEnum::MissionTaskTypes;

namespace {

bool AnyToClaim(const MissionManager::Quests& quests) {
    // Both tests are needed: a mission already claimed must not keep the alert on.
    return std::ranges::any_of(quests, [](const auto& quest) { return !quest->isComplete && quest->CanClaim(); });
}

}  // namespace

void MissionManager::OnCreate() {
    // The first manager stays. A later one removes itself before it subscribes, so set-up isn't
    // handled twice.
    if (instance.IsAlive()) {
        Destroy();
        return;
    }
    instance = this;
    Actions::SetupMission.Add(this, &MissionManager::StartCheckingMission);
}

// Takes one piece of progress through missions, achievements, alert and save. The alert and the
// save read the quests, so the report has to come first. Kills are the one task whose save is put
// off.
void MissionManager::CheckMissionProgress(MissionTaskTypes missionTaskTypes, int value) {
    Report(missionTaskTypes, std::nullopt, value);
    AchievementManager::instance->CheckAchievementProgress(missionTaskTypes, value);
    CheckLoadClaim();
    SaveMissionProgress(missionTaskTypes == MissionTaskTypes::Kill);
}

// As above, but missions must also match the currency, and the save is made at once.
void MissionManager::CheckMissionProgress(MissionTaskTypes missionTaskTypes, CurrencyType currencyType, int value) {
    Report(missionTaskTypes, currencyType, value);
    AchievementManager::instance->CheckAchievementProgress(missionTaskTypes, currencyType, value);
    LaunchMissionManager::instance->LaunchMissionCheck(MissionTaskTypes::Spend, value);
    CheckLoadClaim();
    SaveMissionProgress(false);
}

// Without a currency, any mission of the task matches. In each period the whole value goes to the
// first match that can't be claimed yet. Given two Kill missions, the second stays still until the
// first can be claimed, and what the first gets beyond its target isn't passed on.
void MissionManager::Report(MissionTaskTypes task, std::optional<CurrencyType> currency, int value) {
    const auto takesReport = [&](const Shared<TrekmoorQuest>& quest) {
        const MissionInfo& info = *quest->missionInfo;
        return info.missionTaskTypes == task && (!currency || info.currencyType == currency) && !quest->CanClaim();
    };
    for (const int period : {kDaily, kWeekly}) {
        const Quests& quests = GetMission(period);
        const auto quest = std::ranges::find_if(quests, takesReport);
        // No match is normal, for example when all missions of the task are done, and leaves that
        // period unchanged.
        if (quest != quests.end()) (*quest)->missionCurrent = Counts::Add((*quest)->missionCurrent, value);
    }
}

void MissionManager::CheckAchievementKill(GlobalEnum::EnemiesType type) {
    AchievementManager::instance->CheckAchievementKill(type);
}

void MissionManager::CheckLoadClaim() {
    canClaimDaily = AnyToClaim(todayMission);
    canClaimWeekly = AnyToClaim(weeklyMission);
    CheckMissionComplete();
}

void MissionManager::CheckMissionComplete() {
    // The icon is looked up each time and may be absent; the two flags keep the result either way.
    if (const auto icon = Find<MissionIconMainMenu>()) icon->iconAlert->SetActive(canClaimDaily || canClaimWeekly);
}

// Builds new entries from the stored texts. Progress not yet written back to those texts is lost,
// and cards made earlier keep pointing at the old entries.
void MissionManager::CheckDailyMission() { todayMission = BuildEntries(kDaily, dailyProgress, dailyClaimed); }

void MissionManager::CheckWeeklyMission() { weeklyMission = BuildEntries(kWeekly, weeklyProgress, weeklyClaimed); }

// Joins the period's missions with their stored counts and claimed flags by position, so the order
// of the missions must match that of the texts. It also sets the period's points.
MissionManager::Quests MissionManager::BuildEntries(int period, const std::string& progress,
                                                    const std::string& claimed) {
    const auto& missions = GetAllMission(period);
    const std::vector<int> counts = ReadStoredList(progress, missions.size());
    const std::vector<int> flags = ReadStoredList(claimed, missions.size());
    Quests quests;
    int points = 0;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        const bool isClaimed = flags[i] == 1;
        quests.push_back(
            MakeShared<TrekmoorQuest>(TrekmoorQuest{missions[i]->missionTitle, missions[i], counts[i], isClaimed}));
        // The points are summed afresh from claimed missions: with those of 10 and 20 points
        // claimed and one of 15 open, the bar gets 30.
        if (isClaimed) points += missions[i]->missionPoint;
    }
    SetMissionRewardProgress(period, static_cast<float>(points) / kFullBarPoints);
    return quests;
}

void MissionManager::SaveMissionProgress(bool deferred) {
    // Before the set-up the texts are all that there is of the loaded progress.
    if (firstLaunch) {
        dailyProgress = WriteStoredList(todayMission, &TrekmoorQuest::missionCurrent);
        dailyClaimed = WriteStoredList(todayMission, &TrekmoorQuest::isComplete);
        weeklyProgress = WriteStoredList(weeklyMission, &TrekmoorQuest::missionCurrent);
        weeklyClaimed = WriteStoredList(weeklyMission, &TrekmoorQuest::isComplete);
    }
    if (deferred) {
        // The texts above are up to date by now; only SaveDataAPI is left out, and killSave
        // records that it is still due.
        killSave = true;
        return;
    }
    SaveDataAPI();
}

// Gives the field itself, so reading and writing share one table of slots. An unknown slot gives
// null.
int* MissionManager::FindLoginSlot(int slot) {
    switch (slot) {
        case kFirstDate: return &firstDate;
        case kRewardClaimed: return &rewardClaimed;
        case kCumulativeDays: return &cumulativeRewardsDays;
        case kCumulativeDaysClaimed: return &daysCumulativeRewardsClaimed;
        case kDaysLoginCount: return &daysLoginCount;
        default: return nullptr;
    }
}

int MissionManager::GetLoginData(int slot) {
    const int* stored = FindLoginSlot(slot);
    // An unknown slot reads as 0, the same as a stored 0.
    return stored ? *stored : 0;
}

void MissionManager::SetLoginData(int slot, int value) {
    // An unknown slot changes nothing, though the save below still runs.
    if (int* stored = FindLoginSlot(slot)) *stored = value;
    SaveDataAPI();
}

const std::vector<Shared<MissionInfo>>& MissionManager::GetAllMission(int period) const {
    return period == kDaily ? allDailyMission : allWeeklyMission;
}

const std::vector<MissionRewardInfo>& MissionManager::GetAllMissionReward(int period) const {
    return period == kDaily ? dailyReward : weeklyReward;
}

float MissionManager::GetMissionRewardProgress(int period) const {
    return period == kDaily ? dailyProgressValue : weeklyProgressValue;
}

// Snaps the fill to whole points, so that fractions don't build up over many claims. If a full bar
// were 100 points, 0.333 would be kept as 0.33.
void MissionManager::SetMissionRewardProgress(int period, float fill) {
    (period == kDaily ? dailyProgressValue : weeklyProgressValue) = std::round(fill * kFullBarPoints) / kFullBarPoints;
}

int MissionManager::GetPoints(int period) const {
    // Rounded, not cut off: a fraction times the full bar can land just under the whole number,
    // and a plain cast would then lose a point and could keep a box dark.
    return static_cast<int>(std::lround(GetMissionRewardProgress(period) * kFullBarPoints));
}

const std::string& MissionManager::GetClaimData(int period) const {
    return period == kDaily ? dailyRewardClaim : weeklyRewardClaim;
}

// Changes the text in memory only; the caller has to call SaveDataAPI, as OpenRewards does.
void MissionManager::SetClaimData(int period, std::string flags) {
    (period == kDaily ? dailyRewardClaim : weeklyRewardClaim) = std::move(flags);
}
