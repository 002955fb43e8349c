// Draws the day's challenge, and applies its effects to a run.
#pragma once

#include "engine/scene/object.h"
#include "stages/challenge/challenge_mode_effect_data.h"

struct WorldModeData;

struct CourageDebuffList {
    std::vector<Shared<ChallengeModeEffectData>> courageDebuffEffect;

    DESCRIBE_RECORD(CourageDebuffList, FIELDS(courageDebuffEffect))
};

class ChallengeModeManager : public Component {
public:
    std::vector<Shared<ChallengeModeEffectData>> activeEffect;
    std::vector<CourageDebuffList> courageDebuffList;
    std::string savedBuff, savedDebuff;
    Shared<WorldModeData> challengeWorldData;
    int diffDebuffIndex = 0;

    void StartChallengeCheck();
    void SetupActiveEffect();
    void SetupWorldDataRotation(bool generate);
    void LoadSelectedBuffAndDebuff();
    void ResetBuffAndDebuff();
    void ApplyingBuffDebuff(const std::vector<Shared<ChallengeModeEffectData>>& effect);

    DESCRIBE(ChallengeModeManager, Component)
};
