// An earlier form of the weapon tables. A run takes its numbers from EquipmentInfo and the weapon's skill instead.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

struct WeaponStats {
    float damage = 0;
    float timeToAttack = 0;
    int bulletAmount = 0;

    void Sum(const WeaponStats& weaponUpgradeStats) {
        damage += weaponUpgradeStats.damage;
        timeToAttack += weaponUpgradeStats.timeToAttack;
        bulletAmount += weaponUpgradeStats.bulletAmount;
    }
    void Calculate(float dmg) { damage += dmg; }
};

ENUM(UpgradeType, WeaponUpgrade, ItemUpgrade, WeaponUnlock, ItemUnlock)

struct WeaponData;

struct UpgradeData {
    UpgradeType upgradeType{};
    std::string Name;
    Sprite icon;
    Shared<WeaponData> weaponData;
    WeaponStats weaponUpgradeStats;
};

struct WeaponData {
    std::string Name;
    WeaponStats stats;
    Ref<Object> weaponBasePrefab, additionalObject;
    std::vector<Shared<UpgradeData>> upgrades;
};
