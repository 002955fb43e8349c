// The definition of a pickup or of a chest's tier: the entries of assets/data/combat/pickups.
#pragma once

#include <string>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/scene/object.h"

// What the hero does with it.
ENUM(PickableType, PowerUp, Consumable, Currency, Chest)

struct PickableInfo {
    std::string pickableName;  // the hero goes by "Exp", "Health" and "Magnet"
    GlobalEnum::PickableItem pickableItem{};
    PickableType pickableType{};
    GlobalEnum::Rarity pickableRarity{};  // tells the tiers of chests apart
    Sprite pickableIcon;
    std::string pickableDesc;
    int pickableAmount = 0;
    float pickableCooldown = 0;  // a bomb's fuse, seconds
    float pickableDamage = 0;
    float pickableDuration = 0;  // of a bomb's blast, seconds
    int pickableMaxLevel = 0;
    float pickableRange = 0;
    float pickableSpeed = 0;
    std::string pickableEffect;
    float pickableRate = 0;   // a gem's experience, or the percentage that a heart heals
    float pickableValue = 0;  // coins
    int chestSkillCount = 0;
    int chestTotalCoins = 0;
    int chestItemCount = 0;
    Ref<Object> chestIconPrefab;  // a template for the chest panel
    TextGradient chestColor;

    DESCRIBE_RECORD(PickableInfo,
                    FIELDS(pickableName, pickableItem, pickableType, pickableRarity, pickableIcon, pickableDesc,
                           pickableAmount, pickableCooldown, pickableDamage, pickableDuration, pickableMaxLevel,
                           pickableRange, pickableSpeed, pickableEffect, pickableRate, pickableValue, chestSkillCount,
                           chestTotalCoins, chestItemCount, chestIconPrefab, chestColor))
};
