// The definition of one piece of equipment. They are written in assets/data/equipment.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "equipment/passives/equipment_passive_skill.h"

// An item's three stats, or its share of the hero's three multipliers.
struct EquipmentStats {
    float attack = 0, hp = 0, defense = 0;
};

struct EquipmentInfo {
    std::string equipmentId;
    std::string equipmentName;
    std::string equipmentDesc;
    int equipmentBaseLevel = 1;
    bool isSSSGrade = false;
    GlobalEnum::EquipmentType equipmentType{};  // also the index of its slot
    Sprite equipmentTypeIcon;
    Sprite equipmentIcon;
    float baseAttack = 0, baseHp = 0, baseDefense = 0;  // at level 1; a stat of 0 stays 0 at every level

    // For weapons only.
    float baseCd = 0, baseAspd = 0;
    int baseAttackCount = 0;
    float minimalCd = 0, minimalAspd = 0;
    float baseKnockBack = 0;

    std::vector<Ref<EquipmentPassiveSkill>> passiveSkill;  // templates; entry i is unlocked at rarity i + 1
    std::vector<std::string> passiveSkillDescription;
    Ref<Object> weaponBasePrefab;  // created under the hero
    Ref<Object> additionalObject;  // mounted at the hero's holding point, if there is one

    // What an item of that level adds to the hero's base stats, and what it adds to their multipliers.
    EquipmentStats FlatStats(int level) const;
    EquipmentStats LevelModifiers(int level) const;
    std::span<const Ref<EquipmentPassiveSkill>> UnlockedPassives(int rarity) const;

    DESCRIBE_RECORD(EquipmentInfo,
                    FIELDS(equipmentId, equipmentName, equipmentDesc, equipmentBaseLevel, isSSSGrade, equipmentType,
                           equipmentTypeIcon, equipmentIcon, baseAttack, baseHp, baseDefense, baseCd, baseAspd,
                           baseAttackCount, minimalCd, minimalAspd, baseKnockBack, passiveSkill,
                           passiveSkillDescription, weaponBasePrefab, additionalObject))
};
