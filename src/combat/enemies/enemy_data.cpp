/*
 * Scales an enemy's stats in place for stage level and challenge mode, and refills its health to
 * the new base each time.
 */
#include "combat/enemies/enemy_data.h"

#include <cmath>

void EnemyStats::ApplyMultiplier(float multiplierHP, float multiplierAtk, int stageLevel, float extraMultiplier) {
    // A base of 5 with a multiplier of 1.2 at level 2 becomes 7.2, while level 0 changes nothing.
    baseHp *= std::pow(multiplierHP, static_cast<float>(stageLevel));
    healthPoint = baseHp;
    damage *= std::pow(multiplierAtk, static_cast<float>(stageLevel));
    if (extraMultiplier != 0) ApplyExtremeMultiplier(extraMultiplier);
}

void EnemyStats::ApplyExtremeMultiplier(float multiplier) {
    baseHp *= multiplier;
    healthPoint = baseHp;
    damage *= multiplier;
}

void EnemyStats::ChallengeModeMultiplierBuff(float hpPercentage, float atkPercentage, float speedPercentage) {
    baseHp += hpPercentage / 100 * baseHp;
    healthPoint = baseHp;
    damage += atkPercentage / 100 * damage;
    speed += speedPercentage / 100 * speed;
}

void EnemyStats::ChallengeModeMultiplierDebuff(float hpPercentage, float atkPercentage, float speedPercentage) {
    // This does not undo a buff: 100 raised and then lowered by 20 percent ends at 96.
    ChallengeModeMultiplierBuff(-hpPercentage, -atkPercentage, -speedPercentage);
}
