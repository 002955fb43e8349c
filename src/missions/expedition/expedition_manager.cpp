#include "missions/expedition/expedition_manager.h"

#include "engine/base/log.h"

REGISTER(ExpeditionManager)

void ExpeditionManager::UpdateTextEarn() { NotBuiltYet("ExpeditionManager::UpdateTextEarn"); }
