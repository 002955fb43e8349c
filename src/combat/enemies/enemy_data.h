// The definition of a kind of enemy. Timelines name the entries of assets/data/combat/enemies.
#pragma once

#include <string>

#include "core/global_enum.h"
#include "engine/scene/object.h"

struct EnemyStats {
    float baseHp = 5;
    float healthPoint = 0;
    float damage = 1;
    float speed = 0;   // units a second
    float shield = 0;  // whole hits that it still absorbs

    // Each multiplier counts once for every level. An extra multiplier of 0 is none.
    void ApplyMultiplier(float multiplierHP, float multiplierAtk, int stageLevel, float extraMultiplier);
    void ApplyExtremeMultiplier(float multiplier);
    void ChallengeModeMultiplierBuff(float hpPercentage, float atkPercentage, float speedPercentage);
    void ChallengeModeMultiplierDebuff(float hpPercentage, float atkPercentage, float speedPercentage);

    DESCRIBE_RECORD(EnemyStats, FIELDS(baseHp, healthPoint, damage, speed, shield))
};

struct EnemyData {
    GlobalEnum::EnemyName enemyName{};
    std::string Name;
    Ref<Object> enemy;  // its template
    EnemyStats stats;

    DESCRIBE_RECORD(EnemyData, FIELDS(enemyName, Name, enemy, stats))
};
