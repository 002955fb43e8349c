/*
 * Pins the level cost tables and the character level cap at the levels next to their steps.
 */
#include "equipment/level_costs.h"

#include <gtest/gtest.h>

#include "equipment/characters/character_select_manager.h"

TEST(LevelCosts, StepUpAtTheirBrackets) {
    // Coins are 500 times the level; the second figure is 2 up to level 5 and 3 from level 6.
    const std::pair<int, LevelCost> items[] = {{1, {500, 2}}, {5, {2500, 2}}, {6, {3000, 3}}, {99, {49'500, 21}}};
    for (const auto& [level, cost] : items) EXPECT_EQ(EquipmentLevelCost(level), cost) << level;

    // Coins rise by 2000 a level; the second figure jumps from 195 to 250 at level 11.
    const std::pair<int, LevelCost> characters[] = {
        {1, {5000, 150}}, {10, {23'000, 195}}, {11, {25'000, 250}}, {21, {45'000, 450}}, {99, {201'000, 5050}}};
    for (const auto& [level, cost] : characters) EXPECT_EQ(CharacterLevelCost(level), cost) << level;
}

TEST(LevelCosts, TheCharacterCapFollowsTheAccount) {
    // Account levels 9 and 10, like 49 and 50, lie on either side of a step; 0 gets the top cap.
    const std::pair<int, int> caps[] = {{0, 100}, {9, 20}, {10, 40}, {20, 60}, {34, 60}, {49, 80}, {50, 100}};
    for (const auto& [account, cap] : caps) EXPECT_EQ(CharacterSelectManager::LevelCap(account), cap) << account;
}
