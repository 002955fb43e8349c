#include "shop/trials/rate_up_trial_manager.h"

#include "engine/base/log.h"

REGISTER(RateUpTrialManager)

void RateUpTrialManager::CheckingTrialStatus() { NotBuiltYet("RateUpTrialManager::CheckingTrialStatus"); }
