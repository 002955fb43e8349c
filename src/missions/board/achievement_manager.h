// Long-running counters with several reward tiers each. MissionManager feeds and stores them; they never reset.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "missions/mission_info.h"

struct AchievementInfo {
    std::string achievementCode;
    std::string achievementTitle;
    std::string achievementDesc;  // "$value" stands for the tier's target
    std::string achievementCaption;
    Sprite achievementIcon;
    std::vector<MissionRewardInfo> achievementReward;  // the tiers, at least one; their targets are cumulative
    GlobalEnum::MissionTaskTypes achievementTaskType{};
    GlobalEnum::CurrencyType currencyType{};  // of a Spend task

    DESCRIBE_RECORD(AchievementInfo, FIELDS(achievementCode, achievementTitle, achievementDesc, achievementCaption,
                                            achievementIcon, achievementReward, achievementTaskType, currencyType))
};

class AchievementManager : public Component {
public:
    struct TrekmoorAchieve {
        Shared<AchievementInfo> achievementInfo;
        int currentValue = 0;
        int claimCount = 0;
        int targetvalue = 0;
        bool isComplete = false;  // every tier is claimed

        bool CanClaim() const { return currentValue >= targetvalue; }
        // The one being worked on, or the last once complete.
        const MissionRewardInfo& Tier() const;
        void SetClaimCount(int count);

        DESCRIBE_RECORD(AchievementManager::TrekmoorAchieve,
                        FIELDS(achievementInfo, currentValue, claimCount, targetvalue, isComplete))
    };

    static constexpr int kProgress = 0, kClaimed = 1;  // the `text` of the accessors

    static inline Ref<AchievementManager> instance;

    std::vector<Shared<AchievementInfo>> alllAchievementInfo;
    Event<> progressSaved;

    // An achievement whose tier waits to be claimed takes no progress.
    void CheckAchievementProgress(GlobalEnum::MissionTaskTypes missionTaskTypes, int value);
    void CheckAchievementProgress(GlobalEnum::MissionTaskTypes missionTaskTypes, GlobalEnum::CurrencyType currencyType,
                                  int value);
    void CheckAchievementKill(GlobalEnum::EnemiesType type);
    void CheckLoadClaim();
    const std::vector<Shared<TrekmoorAchieve>>& GetAchievement() const { return trekmoorAchieves; }

    // ---- The stored texts. None of this reaches the server by itself.

    void SaveAchieveProgress();
    std::string GetAchieventProgress(int text);
    void SetAchieventProgress(int text, std::string data);
    std::string GetAchieventKill();
    void SetAchieventKill(std::string data) { achievesKill = std::move(data); }

    DESCRIBE(AchievementManager, Component, FIELDS(alllAchievementInfo),
             STATE(trekmoorAchieves, achievesProgress, achievesClaimed, achievesKill, firstLaunch, canClaim))

private:
    void OnCreate() override;
    void StartCheckingAchievement();
    void CheckAchievement();
    void LoadAchieveProgress();
    void Report(GlobalEnum::MissionTaskTypes task, std::optional<GlobalEnum::CurrencyType> currency, int value);

    std::vector<Shared<TrekmoorAchieve>> trekmoorAchieves;
    std::string achievesProgress, achievesClaimed;
    std::string achievesKill;  // Common, Advanced, Elit, Boss
    bool firstLaunch = false;  // the entries are built
    bool canClaim = false;
};
