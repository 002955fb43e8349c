// The new player's event: five more missions open on each of seven days. Its record is a file on the device.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/scene/object.h"
#include "missions/mission_info.h"

class LaunchMissionManager : public Component {
public:
    using Missions = std::vector<Shared<MissionInfo>>;
    static constexpr int kDays = 7, kMissionsPerDay = 5;
    static constexpr int kFullBarPoints = 490;

    struct LaunchMission {
        int day = 0;  // only a label: the place in the list decides
        Missions missions;

        DESCRIBE_RECORD(LaunchMissionManager::LaunchMission, FIELDS(day, missions))
    };

    // The names and their order are the file's.
    struct LaunchMissionData {
        static constexpr char kNoneClaimed[] = "0,0,0,0,0";

        int firstDate = 0, lastDate = 0;  // server time of the first start on the first and on the latest day
        int loginCount = 0, playStageCount = 0, playChallengeCount = 0;
        int eqUpCount = 0, eqMergeCount = 0, eqObtainCount = 0;
        int charUpCount = 0, coinSpend = 0, playWithPavo = 0, playWithVesk = 0;
        float missionProgress = 0;  // the bar's fill
        int rewardClaim = 0;        // boxes claimed, counted from the first
        std::string lchDay1 = kNoneClaimed, lchDay2 = kNoneClaimed, lchDay3 = kNoneClaimed, lchDay4 = kNoneClaimed,
                    lchDay5 = kNoneClaimed, lchDay6 = kNoneClaimed, lchDay7 = kNoneClaimed;

        DESCRIBE_RECORD(LaunchMissionManager::LaunchMissionData,
                        FIELDS(firstDate, lastDate, loginCount, playStageCount, playChallengeCount, eqUpCount,
                               eqMergeCount, eqObtainCount, charUpCount, coinSpend, playWithPavo, playWithVesk,
                               missionProgress, rewardClaim, lchDay1, lchDay2, lchDay3, lchDay4, lchDay5, lchDay6,
                               lchDay7))
    };

    static inline Ref<LaunchMissionManager> instance;

    std::vector<LaunchMission> launchMissions;
    std::vector<MissionRewardInfo> missionRewards;  // of the boxes

    // Counts a report, if a mission of that task is open. All missions of a task share one counter.
    void LaunchMissionCheck(GlobalEnum::MissionTaskTypes taskTypes, int value);

    // Reads the file, and then opens the days that have come by the server's clock.
    void LoadDataLCH();
    // Writes the file and refreshes the main menu's dots.
    void SaveData();
    // The file is read and the server's clock was asked, with or without an answer.
    bool IsSetUp() const { return setUp; }

    // 0 for a task or a character that has no counter.
    int GetMissionProgress(GlobalEnum::MissionTaskTypes taskTypes) const;
    int GetMissionProgress(GlobalEnum::CharacterName character) const;
    int ProgressOf(const MissionInfo& mission) const;

    // Days count from 0. One that is not open has no missions.
    Missions OpenMissionsOf(int day) const;
    std::string GetMissionClaimed(int day) const;
    void SetMissionClaimed(int day, std::string value);
    // One flag for each mission of the day, 1 for claimed.
    std::vector<int> ClaimedFlags(int day) const;
    bool HasMissionToClaim(int day) const;

    // Both add.
    void SetMissionProgress(float value) { missionData.missionProgress += value; }
    void SetRewardClaim(int value) { missionData.rewardClaim += value; }

    const std::vector<LaunchMission>& GetLaunchMission() const { return launchMissions; }
    const std::vector<MissionRewardInfo>& GetMissionRewards() const { return missionRewards; }
    const Missions& GetCurrentMission() const { return currentMission; }
    const LaunchMissionData& GetMissionData() const { return missionData; }
    int GetDayCount() const { return dayCount; }

    DESCRIBE(LaunchMissionManager, Component, FIELDS(launchMissions, missionRewards),
             STATE(currentMission, missionData, dayCount, setUp))

private:
    void OnCreate() override;
    Routine CheckTime();
    void OpenDays(int unixTimeNow);

    Missions currentMission;  // those of the open days
    LaunchMissionData missionData;
    int dayCount = 0;  // 0 on the first day, and again after the eighth
    bool loaded = false, setUp = false;
};
