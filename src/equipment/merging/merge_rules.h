// What may be merged into an item, and what comes of it.
#pragma once

#include <string>
#include <vector>

#include "equipment/items/equipment_player.h"

namespace MergeRules {

// 0 for an item of the top rarity.
int MaterialsNeeded(const EquipmentPlayer& item);
bool Accepts(const EquipmentPlayer& item, const EquipmentPlayer& material);
// The item one step on: a rating for a legendary one that can take another, and else a rarity.
EquipmentPlayer Upgraded(EquipmentPlayer item);

// The first three alike of the first kind that combine-all would merge; empty when there is none.
std::vector<Shared<EquipmentPlayer>> FirstTriple(const std::vector<Shared<EquipmentPlayer>>& items);

std::string RarityName(int rarity);
std::string MaterialText(const EquipmentPlayer& item);
std::string ResultText(const EquipmentPlayer& item);

}  // namespace MergeRules
