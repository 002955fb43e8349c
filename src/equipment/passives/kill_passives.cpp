/*
 * Turns kill events into bonuses for the hero, either critical damage that grows in steps or speed
 * that runs out. Each passive listens from OnEnable to OnDisable and keeps its own kill count,
 * which starts again at every grant. Speed also needs OnFrame, which counts the time down and
 * takes the bonus back.
 */
#include "equipment/passives/kill_passives.h"

#include "combat/enemies/enemy.h"
#include "core/actions.h"
#include "engine/base/clock.h"

REGISTER(CriticalDamageBonusAfterKills)
REGISTER(MoveSpeedBonusAfterKills)
REGISTER(MoveSpeedBonusAfterKillsElite)

void CriticalDamageBonusAfterKills::ApplySkill() { Actions::AddCriticalDamage(criticalDmgBonus); }

void CriticalDamageBonusAfterKills::RemoveSkill() { Actions::AddCriticalDamage(-currentCriticalBonus); }

void CriticalDamageBonusAfterKills::OnEnable() {
    Enemy::OnEnemyKilled.Add(this, &CriticalDamageBonusAfterKills::CountKill);
}

void CriticalDamageBonusAfterKills::OnDisable() { Enemy::OnEnemyKilled.Remove(this); }

void CriticalDamageBonusAfterKills::CountKill() {
    ++enemyKilledCount;
    // The limit is tested before a step is added: with steps of 5 and a limit of 20, the fourth
    // grant is the last.
    if (enemyKilledCount < killedThreshold || currentCriticalBonus >= maxCriticalDmgBonus) return;
    ApplySkill();
    enemyKilledCount = 0;
    currentCriticalBonus += criticalDmgBonus;
}

void MoveSpeedBonusAfterKills::ApplySkill() { Actions::AddMovementSpeedBonus(moveSpeedBonus); }

void MoveSpeedBonusAfterKills::RemoveSkill() { Actions::AddMovementSpeedBonus(-moveSpeedBonus); }

Event<>& MoveSpeedBonusAfterKills::Kills() const { return Enemy::OnEnemyKilled; }

// Only the event differs; subscribing, unsubscribing, counting and timing are inherited.
Event<>& MoveSpeedBonusAfterKillsElite::Kills() const { return Enemy::OnEliteEnemyKilled; }

void MoveSpeedBonusAfterKills::OnEnable() { Kills().Add(this, &MoveSpeedBonusAfterKills::CountKill); }

void MoveSpeedBonusAfterKills::OnDisable() { Kills().Remove(this); }

void MoveSpeedBonusAfterKills::CountKill() {
    if (++enemyKilledCount < killedThreshold) return;
    // RemoveSkill runs once when the time is up, so a bonus added twice would leave one behind.
    if (!isBuffActive) ApplySkill();
    isBuffActive = true;
    enemyKilledCount = 0;
    currentDuration = bonusDuration;
}

void MoveSpeedBonusAfterKills::OnFrame() {
    if (!isBuffActive) return;
    currentDuration -= Time::Delta();
    if (currentDuration > 0) return;
    RemoveSkill();
    isBuffActive = false;
}
