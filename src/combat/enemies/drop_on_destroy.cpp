/*
 * Turns an enemy's death into a reward chosen by its class. CheckDrop is the way in and leads to
 * one of two outcomes: a gem or chest spawned as a pickup near the enemy, or, for the special
 * class, treasure credited straight to PlayerCurrency and announced above it. The onDrop flag
 * limits an enemy to one chest per life and is cleared when its object is enabled again.
 */
#include "combat/enemies/drop_on_destroy.h"

#include "combat/pickups/pickable.h"
#include "core/debug_logger.h"
#include "engine/base/random.h"
#include "engine/scene/find.h"
#include "run/display/message_system.h"
#include "run/hero/player_currency.h"
#include "run/stage/stage_event_manager.h"

using GlobalEnum::EnemiesType;

REGISTER(DropOnDestroy)

namespace {

constexpr int kNoGemUpTo = 60;  // of a draw from 0 to 99
constexpr int kTreasureRolls = 3;

// In the order of MessageSystem's bonus texts.
enum class Bonus { Coin, Diamond, AccessoryScroll, ArmorScroll, WeaponScroll };

void Announce(Bonus bonus, int value, const Object& enemy) {
    const Vec3 above = enemy.Position() + Vec3(0, 0.5f);
    MessageSystem::instance->PostBonusMessage(static_cast<int>(bonus), std::to_string(value), above);
}

bool IsOnFinalEvent() {
    const Ref<StageEventManager> timeline = Find<StageEventManager>();
    return timeline && timeline->eventIndexer == timeline->GetMaxIndex() - 1;
}

}  // namespace

void DropOnDestroy::CheckDrop() {
    switch (enemiesType) {
        case EnemiesType::Common:
        case EnemiesType::Advanced: DropEXP(); break;
        case EnemiesType::Elit:
            // A chest that has no prefab or has already fallen this life makes DropChest return
            // false, and the elite gives a chance of a gem instead.
            if (!DropChest()) DropEXP();
            break;
        case EnemiesType::Boss:
            if (!IsOnFinalEvent()) DropChest();
            break;
        case EnemiesType::Special:
            DropEXP();
            for (int roll = 0; roll < kTreasureRolls; ++roll) DropTreasure();
            MessageSystem::instance->ShowPostBonus();
            break;
    }
}

bool DropOnDestroy::DropChest() {
    if (!enemyDrop.chestItemPrefab || onDrop) return false;
    onDrop = true;
    DropItems(enemyDrop.chestItemPrefab);
    return true;
}

void DropOnDestroy::DropEXP() {
    const bool drops = Random::Int(0, 100) > kNoGemUpTo;
    // Drawn apart from the first, so the threshold sets the share of rarer gems among those that
    // fall: at 79, draws of 80 to 99 make one in five rare.
    const bool isRare = Random::Int(0, 100) > enemyDrop.expDropChange.at(0);
    if (drops) DropItems(enemyDrop.expDropPrefab.at(isRare ? 1 : 0));
}

void DropOnDestroy::DropItems(Ref<Object> pickup) {
    const Vec3 offset{static_cast<float>(Random::Int(-1, 1)), static_cast<float>(Random::Int(-1, 1))};
    pickup->Get<Pickable>()->Spawn(object->Position() + offset);
}

void DropOnDestroy::DropTreasure() {
    // One roll falls into bands of 10, 20, 30 and 40 percent, and each test relies on those before
    // it. A 25 fails the first, passes the second and gives five scrolls.
    const float roll = Random::Float(0, 100);
    if (roll <= 10) {
        DebugLogger::Log("Drop1");
        DropDiamond(5);
    } else if (roll <= 30) {
        DebugLogger::Log("Drop2");
        DropRandomScroll(5);
    } else if (roll <= 60) {
        DebugLogger::Log("Drop3");
        DropCoin(10000);
    } else {
        DropCoin(5000);
    }
}

void DropOnDestroy::DropDiamond(int value) {
    Log::Info("Dropping Diamond");
    Find<PlayerCurrency>()->AddDiamond(value);
    Announce(Bonus::Diamond, value, *object);
}

void DropOnDestroy::DropRandomScroll(int value) {
    Log::Info("Dropping Random Scroll");
    const Ref<PlayerCurrency> loot = Find<PlayerCurrency>();
    // Splits 0 to 99 almost evenly: 0 to 32 for weapon, 67 to 99 for armor, and the 34 values
    // between them for accessory.
    const int draw = Random::Int(0, 100);
    if (draw <= 32) {
        loot->WpnAdd(value);
        Announce(Bonus::WeaponScroll, value, *object);
    } else if (draw > 66) {
        loot->ArmAdd(value);
        Announce(Bonus::ArmorScroll, value, *object);
    } else {
        loot->AccAdd(value);
        Announce(Bonus::AccessoryScroll, value, *object);
    }
}

void DropOnDestroy::DropCoin(int value) {
    Log::Info("Dropping Coin");
    Find<PlayerCurrency>()->AddPlayerCoin(static_cast<float>(value));
    Announce(Bonus::Coin, value, *object);
}
