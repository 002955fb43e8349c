// The authored definitions that daily missions, achievements and launch missions share. See assets/data/missions.
#pragma once

#include <string>

#include "core/global_enum.h"
#include "core/rewards/reward_object.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"

struct MissionInfo {
    std::string missionCode;
    std::string missionTitle;
    std::string missionDesc;
    Sprite missionIcon, missionFrame;
    GlobalEnum::MissionTaskTypes missionTaskTypes{};
    GlobalEnum::CurrencyType currencyType{};    // of a Spend task
    GlobalEnum::CharacterName characterName{};  // of a UseCharacter task
    int missionTarget = 0;
    int missionPoint = 0;

    DESCRIBE_RECORD(MissionInfo, FIELDS(missionCode, missionTitle, missionDesc, missionIcon, missionFrame,
                                        missionTaskTypes, currencyType, characterName, missionTarget, missionPoint))
};

ENUM(RewardMission, Currency, Equipment, Scroll)

// What a box on a points bar, or a tier of an achievement, pays.
struct MissionRewardInfo {
    int targetPoint = 0;  // the progress that a tier needs; boxes do not use it
    RewardMission rewardMission{};
    GlobalEnum::CurrencyType currencyType{};
    RarityReward rarityReward{};
    Sprite rewardSprite, frameSprite;
    int rewardValue = 0;  // for equipment, the number of items

    DESCRIBE_RECORD(MissionRewardInfo, FIELDS(targetPoint, rewardMission, currencyType, rarityReward, rewardSprite,
                                              frameSprite, rewardValue))
};
