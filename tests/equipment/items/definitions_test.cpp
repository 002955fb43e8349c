/*
 * Checks the authored equipment and character assets against the rules that the code and the saved
 * record rely on, and then the growth of stats by level. The asset tests load whole tables, so a
 * newly added item or character is covered without a change here.
 */
#include <set>

#include "core/record/player_data.h"
#include "engine/data/assets.h"
#include "engine/text/strings.h"
#include "equipment/characters/character_info.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "support/engine_test.h"

namespace {

using Definitions = EngineTest;

TEST_F(Definitions, EveryItemIsCompleteAndUnique) {
    // Ids and names share one set, so an id may not equal another item's name either. The set
    // outlives the table loop, which makes the check hold across weapons, armors and boots.
    std::set<std::string> idsAndNames;
    std::set<std::string_view> passiveKinds;
    for (const char* table : {"equipment/weapons", "equipment/armors", "equipment/boots"}) {
        for (const auto& item : Assets::LoadAll<EquipmentInfo>(table)) {
            SCOPED_TRACE(item->equipmentId);
            EXPECT_TRUE(idsAndNames.insert(item->equipmentId).second);
            EXPECT_TRUE(idsAndNames.insert(item->equipmentName).second);
            EXPECT_TRUE(item->equipmentId.starts_with("eq_" + ToLower(NameOf(item->equipmentType))));
            // One passive and one description for each rarity, from 1 to the top one.
            EXPECT_EQ(item->passiveSkill.size(), EquipmentPlayer::kTopRarity);
            EXPECT_EQ(item->passiveSkillDescription.size(), EquipmentPlayer::kTopRarity);
            for (const auto& passive : item->passiveSkill) passiveKinds.insert(passive->GetType().name);
        }
    }
    // Counts distinct passive types over the three tables, so an item that brings in a new type
    // changes this number.
    EXPECT_EQ(passiveKinds.size(), 15);
    EXPECT_TRUE(idsAndNames.contains(EquipmentPlayer::kStarterWeaponId));
}

TEST_F(Definitions, CharactersAreInTheOrderOfANewRecord) {
    std::vector<std::string> names, baseCostumes;
    for (const auto& character : Assets::LoadAll<CharacterInfo>("equipment/characters")) {
        names.push_back(ToUpper(character->characterName));
        baseCostumes.push_back(character->characterCostumes.at(0)->costumeId);
    }
    // A new record holds its characters and costumes as joined strings, so adding or reordering a
    // character asset needs the same change in the defaults of PlayerData.
    EXPECT_EQ(Join(names), PlayerData().playerCharacterLists);
    EXPECT_EQ(Join(baseCostumes), PlayerData().costumes);
    EXPECT_EQ(CostumeSaveKeys().size(), names.size());
}

TEST_F(Definitions, OnlyTheStatsThatAnItemHasGrow) {
    EquipmentInfo armor;
    armor.baseHp = 20;
    armor.baseDefense = 5;
    // Level 11 is ten levels above the first: they add 150 to the base 20 here and 120 to the base
    // 5 below. Attack has no base, so it stays 0 even at level 100.
    EXPECT_EQ(armor.FlatStats(11).hp, 170);
    EXPECT_EQ(armor.FlatStats(11).defense, 125);
    EXPECT_EQ(armor.FlatStats(100).attack, 0);
    // The modifier comes in a step: nothing at 19, a tenth at 20.
    EXPECT_EQ(armor.LevelModifiers(19).hp, 0);
    EXPECT_FLOAT_EQ(armor.LevelModifiers(20).hp, 0.1f);
    EXPECT_EQ(armor.LevelModifiers(100).attack, 0);
    EXPECT_EQ(EquipmentPlayer::MaxLevel(3), 60);
    EXPECT_EQ(EquipmentPlayer::MaxLevel(0), 100);
}

}  // namespace
