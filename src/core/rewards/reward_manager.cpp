#include "core/rewards/reward_manager.h"

#include "engine/base/log.h"

REGISTER(RewardManager)

void RewardManager::ClearList() { NotBuiltYet("RewardManager::ClearList"); }
void RewardManager::AddCurrencyReward(GlobalEnum::RewardTypes, int) { NotBuiltYet("RewardManager::AddCurrencyReward"); }
void RewardManager::GiveCoin(int) { NotBuiltYet("RewardManager::GiveCoin"); }
void RewardManager::GiveDiamond(int) { NotBuiltYet("RewardManager::GiveDiamond"); }
void RewardManager::GiveSilverKey(int) { NotBuiltYet("RewardManager::GiveSilverKey"); }
void RewardManager::GiveGoldKey(int) { NotBuiltYet("RewardManager::GiveGoldKey"); }
void RewardManager::GiveArmorScroll(int) { NotBuiltYet("RewardManager::GiveArmorScroll"); }
void RewardManager::GiveAccScroll(int) { NotBuiltYet("RewardManager::GiveAccScroll"); }
void RewardManager::GiveWeaponScroll(int) { NotBuiltYet("RewardManager::GiveWeaponScroll"); }
void RewardManager::GiveEssence(int) { NotBuiltYet("RewardManager::GiveEssence"); }
void RewardManager::GiveEnergy(int) { NotBuiltYet("RewardManager::GiveEnergy"); }
