// Pays out what the mission, login, mail and expedition screens give, all of one claim in one pop-up.
#pragma once

#include <string>
#include <vector>

#include "core/rewards/reward_items.h"
#include "equipment/items/equipment_player.h"
#include "missions/mission_info.h"

// Lines go through RewardManager, so the kinds that it only lists are the caller's to credit.
void CreditAndShow(const std::vector<RewardItems>& lines, const std::vector<Shared<EquipmentPlayer>>& items = {});

// Equipment is drawn from `equipmentIds`, at the lowest rarity.
void GrantBoxRewards(const std::vector<MissionRewardInfo>& boxes, const std::vector<std::string>& equipmentIds);
// A tier pays gems, or else coins.
void GrantTierRewards(const std::vector<MissionRewardInfo>& tiers);
