// One buff or debuff of the daily challenge or the courage test.
#pragma once

#include "core/global_enum.h"
#include "engine/data/describe.h"

struct ChallengeModeEffectData {
    // The key under which a drawn effect is stored and found again, ignoring case; renaming it
    // makes saved picks unknown.
    std::string EffectID;
    std::string effectTitle;
    std::string effectDescription;
    GlobalEnum::ChallengeModeAspect challengeAspect{};
    GlobalEnum::ChallengeModeEffect challengeEffect{};
    // Which figure counts depends on challengeEffect: PlayerHP reads this one, PlayerATK the next,
    // and Blackout reads scalingPercentage.
    float HpPercentage = 0;
    float AtkPercentage = 0;
    float DefPercentage = 0;
    float SpeedPercentage = 0;
    float scalingPercentage = 0;
    int SkillNum = 0;

    DESCRIBE_RECORD(ChallengeModeEffectData,
                    FIELDS(EffectID, effectTitle, effectDescription, challengeAspect, challengeEffect, HpPercentage,
                           AtkPercentage, DefPercentage, SpeedPercentage, scalingPercentage, SkillNum))
};
