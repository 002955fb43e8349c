// Rocket Cake: a launcher that follows the hero and fires rockets, which leave the damage to their blasts.
#pragma once

#include "skills/spawners/companion.h"

class SkillRudalCakeFX : public SkillBlast {
public:
    // For the template: sets off a blast where that missile is, with its values, enlarged by that many percent.
    void SetOff(const SkillObject& missile, float growth) const;

    DESCRIBE(SkillRudalCakeFX, SkillBlast)

private:
    void OnEnable() override;
};

class SkillRudalAmmoV2 : public HomingShot {
public:
    Ref<SkillRudalCakeFX> vfxPrefab;

    void SetLevel(int level);

    DESCRIBE(SkillRudalAmmoV2, HomingShot, FIELDS(vfxPrefab))

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool onExplode = false;
};

class SkillRudalV2 : public SkillCompanion {
    DESCRIBE(SkillRudalV2, SkillCompanion)

private:
    void OnCreate() override;
    Routine AttackOnce() override;
    Ref<HomingShot> AttackTargetEnemy() override;
};

class ManagerRudalV2 : public SkillData {
public:
    Ref<SkillRudalV2> rudalV2;

    void SetUpSkill() override;
    void UpdatePassive() override { rudalV2->values.bakingSoda = GetBakingSoda(); }

    DESCRIBE(ManagerRudalV2, SkillData, FIELDS(rudalV2))
};
