// The passives that are earned by kills. They count only while their object is active, so a run makes a live copy of
// each one that the hero has unlocked.
#pragma once

#include "engine/scene/event.h"
#include "equipment/passives/equipment_passive_skill.h"

// More critical damage for every so many kills, up to a limit.
class CriticalDamageBonusAfterKills : public EquipmentPassiveSkill {
public:
    float criticalDmgBonus = 0, maxCriticalDmgBonus = 0;  // percent
    int killedThreshold = 0;
    float currentCriticalBonus = 0;
    int enemyKilledCount = 0;

    void ApplySkill() override;
    // Takes back all that was granted.
    void RemoveSkill() override;

    DESCRIBE(CriticalDamageBonusAfterKills, EquipmentPassiveSkill,
             FIELDS(criticalDmgBonus, maxCriticalDmgBonus, killedThreshold),
             STATE(currentCriticalBonus, enemyKilledCount))

private:
    void OnEnable() override;
    void OnDisable() override;
    void CountKill();
};

// A spell of speed for every so many kills. Earning it again while it lasts only restarts its time.
class MoveSpeedBonusAfterKills : public EquipmentPassiveSkill {
public:
    float moveSpeedBonus = 0;  // units a second
    int killedThreshold = 0;
    float bonusDuration = 0;  // seconds
    int enemyKilledCount = 0;
    float currentDuration = 0;
    bool isBuffActive = false;

    void ApplySkill() override;
    void RemoveSkill() override;

    DESCRIBE(MoveSpeedBonusAfterKills, EquipmentPassiveSkill, FIELDS(moveSpeedBonus, killedThreshold, bonusDuration),
             STATE(enemyKilledCount, currentDuration, isBuffActive))

private:
    virtual Event<>& Kills() const;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void CountKill();
};

// The same, counting elites only.
class MoveSpeedBonusAfterKillsElite : public MoveSpeedBonusAfterKills {
    Event<>& Kills() const override;

    DESCRIBE(MoveSpeedBonusAfterKillsElite, MoveSpeedBonusAfterKills)
};
