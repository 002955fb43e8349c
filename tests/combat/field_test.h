// A quiet run in which a test puts enemies and pickups where it wants them.
#pragma once

#include <string>

#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/pickups/pickable.h"
#include "combat/weapons/weapon_base.h"
#include "engine/data/assets.h"
#include "run/hero/player_currency.h"
#include "support/run_test.h"

// StartField has to run before the other helpers, since they look up the running hero and the
// spawner and use them at once. The class keeps no fields of its own: every helper finds its
// objects anew.
class FieldTest : public RunTest {
protected:
    // With a hero whose weapon is put away.
    void StartField(int stage = kOpenStage) {
        StartQuietRun(stage);
        // A weapon left on would strike the placed enemies by itself and spoil the tests' counts
        // of health and kills.
        for (const Ref<WeaponBase> weapon : FindAll<WeaponBase>()) weapon->SetEnabled(false);
    }

    static EnemiesManager& Spawner() { return *Find<EnemiesManager>(); }
    static Shared<EnemyData> Kind(const std::string& name) { return Assets::Load<EnemyData>("combat/enemies/" + name); }
    static Vec2 HeroPlace() { return Hero().object->Position().XY(); }
    static float Health() { return Hero().GetPlayerHP(0); }
    static float Kills() { return Hero().playerCurrency->playerKillCount; }

    // Offsets are from the hero.
    static Ref<Enemy> Place(const std::string& name, Vec2 offset) {
        // The spawner picks the first place, so the enemy is moved only after it has spawned.
        const Ref<Enemy> enemy = Spawner().SpawnEnemy(Kind(name), false, false, false);
        enemy->object->SetPosition(HeroPlace() + offset);
        return enemy;
    }
    static Ref<Enemy> SendBoss(const std::string& name, bool last = false) {
        return Spawner().SpawnEnemy(Kind(name), false, true, last);
    }
    static Ref<Object> Drop(const std::string& pickup, Vec2 offset) {
        return Assets::Template("combat/pickups/" + pickup)->Get<Pickable>()->Spawn(HeroPlace() + offset);
    }
    // Damage is allowed and the shield removed first, so that the one huge hit falls on the
    // enemy's health.
    static void Kill(Ref<Enemy> enemy) {
        enemy->canTakeDamage = true;
        enemy->enemyStats.shield = 0;
        enemy->TakeDamage(1e9f);
    }
};
