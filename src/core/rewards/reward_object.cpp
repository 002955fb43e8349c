#include "core/rewards/reward_object.h"

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(RewardObject)

void RewardObject::SetupRewardData() { NotBuiltYet("RewardObject::SetupRewardData"); }
void RewardObject::SetupRewardData2() { NotBuiltYet("RewardObject::SetupRewardData2"); }
void RewardObject::GetReward() { NotBuiltYet("RewardObject::GetReward"); }
void RewardObject::DoubleReward() { NotBuiltYet("RewardObject::DoubleReward"); }
