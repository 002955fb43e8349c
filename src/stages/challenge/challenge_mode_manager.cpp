#include "stages/challenge/challenge_mode_manager.h"

#include "engine/base/log.h"

REGISTER(ChallengeModeManager)

void ChallengeModeManager::StartChallengeCheck() { NotBuiltYet("ChallengeModeManager::StartChallengeCheck"); }

void ChallengeModeManager::SetupActiveEffect() { NotBuiltYet("ChallengeModeManager::SetupActiveEffect"); }

void ChallengeModeManager::SetupWorldDataRotation(bool) { NotBuiltYet("ChallengeModeManager::SetupWorldDataRotation"); }

void ChallengeModeManager::LoadSelectedBuffAndDebuff() {
    NotBuiltYet("ChallengeModeManager::LoadSelectedBuffAndDebuff");
}

void ChallengeModeManager::ResetBuffAndDebuff() { NotBuiltYet("ChallengeModeManager::ResetBuffAndDebuff"); }

void ChallengeModeManager::ApplyingBuffDebuff(const std::vector<Shared<ChallengeModeEffectData>>&) {
    NotBuiltYet("ChallengeModeManager::ApplyingBuffDebuff");
}
