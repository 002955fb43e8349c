/*
 * Adds to, spends from and tests currencies kept in a shared UserData record. InventoryManagerTemp
 * lets through only the types listed by Init and passes them to CurrencyManager, which finds the
 * whole-number counter or treats essence apart. Init must run first, as both classes work on the
 * record it hands over.
 */
#include "menu/legacy/prototype_inventory.h"

#include <algorithm>
#include <cstdint>

#include "core/legacy/user_data.h"
#include "engine/base/counts.h"

int* CurrencyManager::WholeCounter(InventoryType type) const {
    switch (type) {
        case InventoryType::Coin: return &userData->coin;
        case InventoryType::Gem: return &userData->gem;
        case InventoryType::SilverKey: return &userData->silverKey;
        case InventoryType::GoldKey: return &userData->goldKey;
        case InventoryType::RevivalToken: return &userData->revivalToken;
        case InventoryType::SkillGem: return &userData->skillGem;
        default: return nullptr;
    }
}

bool CurrencyManager::IsCurrencySufficient(InventoryType type, int cost) const {
    // Essence is cut to whole units: 4.9 covers a cost of 4 but not of 5.
    if (type == InventoryType::Essence) return static_cast<int>(userData->essence) >= cost;
    const int* counter = WholeCounter(type);
    return (counter ? *counter : 0) >= cost;
}

void CurrencyManager::AddCurrency(InventoryType type, int amount) {
    if (type == InventoryType::Essence) userData->essence = Counts::AddAmount(userData->essence, amount);
    // The counter is null for essence, so nothing is added a second time.
    if (int* counter = WholeCounter(type)) *counter = Counts::Add(*counter, amount);
}

void InventoryManagerTemp::Init(Ref<UserData> record) {
    using enum InventoryType;
    userData = record;
    currencyManager.Init(record);
    currencyTypeInventory = {Coin, Gem, SilverKey, GoldKey, SkillGem, RevivalToken, Essence};
}

void InventoryManagerTemp::AddToInventory(InventoryType type, int amount) {
    if (std::ranges::count(currencyTypeInventory, type) > 0) currencyManager.AddCurrency(type, amount);
}

void InventoryManagerTemp::AddRevivalToken(int amount) {
    const int total = Counts::Add(userData->revivalToken, amount);
    userData->revivalToken = std::min(total, CurrencyManager::REVIVAL_TOKEN_CAP);
    // Holding 990 and adding 20 gives 1010: 999 are kept and 11 pay 330,000 coins. The product is
    // 64-bit because from 71,583 surplus tokens on it would overflow an int.
    userData->coin = Counts::Add(userData->coin, std::int64_t{total - userData->revivalToken} * COIN_PER_REVIVAL_TOKEN);
}
