// A prototype store of currencies on the older UserData record. The game itself uses PlayerInfo.
#pragma once

#include <vector>

#include "engine/scene/object.h"

class UserData;

ENUM(InventoryType, Coin, Gem, SilverKey, GoldKey, WeaponScroll, ArmorScroll, AccScroll, Energy, Essence, AllScroll,
     Equipment, Subscribe, RevivalToken, AccExp, SkillGem, Costume)

class CurrencyManager {
public:
    static constexpr int REVIVAL_TOKEN_CAP = 999;

    void Init(Ref<UserData> record) { userData = record; }
    // Of a type that is no currency, the player has none.
    bool IsCurrencySufficient(InventoryType type, int cost) const;
    // These two know no floor and no cap.
    void AddCurrency(InventoryType type, int amount);
    void SpendCurrency(InventoryType type, int amount) { AddCurrency(type, -amount); }

private:
    // Null for essence, which is a float, and for what is no currency.
    int* WholeCounter(InventoryType type) const;

    Ref<UserData> userData;
};

class InventoryManagerTemp {
public:
    static constexpr int COIN_PER_REVIVAL_TOKEN = 30000;

    void Init(Ref<UserData> record);
    void AddToInventory(InventoryType type, int amount);
    void UseInventory(InventoryType type, int amount) { AddToInventory(type, -amount); }
    // Tokens above the cap are paid out as coins.
    void AddRevivalToken(int amount);

private:
    Ref<UserData> userData;
    CurrencyManager currencyManager;
    std::vector<InventoryType> currencyTypeInventory;
};
