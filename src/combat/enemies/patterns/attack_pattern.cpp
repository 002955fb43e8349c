/*
 * Holds the default ending of a pattern and the shared countdowns; Ticks restarts from the full
 * period and drops any overshoot.
 */
#include "combat/enemies/patterns/attack_pattern.h"

#include "combat/enemies/enemy.h"
#include "engine/base/clock.h"
#include "run/game_manager.h"

void IAttackPattern::EndAttack(Enemy& enemy) { enemy.Play("Idle"); }

bool RunsOut(float& timer) {
    timer -= Time::Delta();
    return timer < 0 && !GameManager::IsPaused();
}

bool Ticks(float& timer, float period) {
    if (!RunsOut(timer)) return false;
    timer = period;
    return true;
}
