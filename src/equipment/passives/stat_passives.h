// The passives that raise one of the hero's bonuses for as long as their item is equipped.
// Critical rate and damage are in percent and move speed in units a second; the others are shares, 0.05 for 5 %.
#pragma once

#include "equipment/passives/equipment_passive_skill.h"

// Derived classes supply only the value and the bonus it goes to; applying and removing are
// settled here, so the two cannot drift apart.
class StatPassive : public EquipmentPassiveSkill {
public:
    void ApplySkill() override { Raise(1); }
    // Takes back what the field holds now, not what was once applied. If 0.05 were applied and the
    // field then became 0.08, removing would leave the bonus 0.03 too low.
    void RemoveSkill() override { Raise(-1); }

    DESCRIBE(StatPassive, EquipmentPassiveSkill)

private:
    // Private, yet derived classes can still override it; callers have to go through ApplySkill
    // and RemoveSkill. `sign` is 1 or -1.
    virtual void Raise(float sign) = 0;
};

// Can stand wherever a passive is expected and changes no bonus, so callers need no special case
// for it.
class EmptyPassive : public StatPassive {
    void Raise(float /*sign*/) override {}

    DESCRIBE(EmptyPassive, StatPassive)
};

class AttackPercentageBonus : public StatPassive {
    void Raise(float sign) override;

public:
    // A value of 0.05 adds 0.05 to the modifier on applying and -0.05 on removing.
    float percentage = 0;

    DESCRIBE(AttackPercentageBonus, StatPassive, FIELDS(percentage))
};

class DefensePercentageBonus : public StatPassive {
    void Raise(float sign) override;

public:
    float percentage = 0;

    DESCRIBE(DefensePercentageBonus, StatPassive, FIELDS(percentage))
};

class HpPercentageBonus : public StatPassive {
    void Raise(float sign) override;

public:
    float percentage = 0;

    DESCRIBE(HpPercentageBonus, StatPassive, FIELDS(percentage))
};

class AttackSpeedBonus : public StatPassive {
    void Raise(float sign) override;

public:
    float aspdBonus = 0;

    DESCRIBE(AttackSpeedBonus, StatPassive, FIELDS(aspdBonus))
};

class WeaponCdBonus : public StatPassive {
    void Raise(float sign) override;

public:
    // Passed on with its own sign: applying a positive value adds a positive amount to the
    // cooldown bonus.
    float cdBonus = 0;

    DESCRIBE(WeaponCdBonus, StatPassive, FIELDS(cdBonus))
};

class KnockBackBonus : public StatPassive {
    void Raise(float sign) override;

public:
    float knockBackBonus = 0;

    DESCRIBE(KnockBackBonus, StatPassive, FIELDS(knockBackBonus))
};

class SkillCdBonus : public StatPassive {
    void Raise(float sign) override;

public:
    float skillCdBonus = 0;

    DESCRIBE(SkillCdBonus, StatPassive, FIELDS(skillCdBonus))
};

class SkillDurationBonus : public StatPassive {
    void Raise(float sign) override;

public:
    float durationBonus = 0;

    DESCRIBE(SkillDurationBonus, StatPassive, FIELDS(durationBonus))
};

class CriticalRateBonus : public StatPassive {
    void Raise(float sign) override;

public:
    // Five percent is 5 here, not 0.05 as in the classes above.
    float criticalRateBonus = 0;

    DESCRIBE(CriticalRateBonus, StatPassive, FIELDS(criticalRateBonus))
};

class CriticalDamageBonus : public StatPassive {
    void Raise(float sign) override;

public:
    float criticalDmgBonus = 0;

    DESCRIBE(CriticalDamageBonus, StatPassive, FIELDS(criticalDmgBonus))
};

class MoveSpeedBonus : public StatPassive {
    void Raise(float sign) override;

public:
    float speedBonus = 0;

    DESCRIBE(MoveSpeedBonus, StatPassive, FIELDS(speedBonus))
};
