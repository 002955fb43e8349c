// Pays out the boxes and tiers of the mission screens, all of one claim in one pop-up.
#pragma once

#include <string>
#include <vector>

#include "missions/mission_info.h"

// Equipment is drawn from `equipmentIds`, at the lowest rarity.
void GrantBoxRewards(const std::vector<MissionRewardInfo>& boxes, const std::vector<std::string>& equipmentIds);
// A tier pays gems, or else coins.
void GrantTierRewards(const std::vector<MissionRewardInfo>& tiers);
