// Mayo: a jar that follows the hero and squirts at the enemies nearby.
#pragma once

#include "skills/spawners/companion.h"

// Hurts enemies only. After its first hit it flies on unseen for a moment, and may hit more.
class SkillMayoAmmo : public HomingShot {
    DESCRIBE(SkillMayoAmmo, HomingShot)

private:
    void OnFrame() override { Home(); }
    void OnTriggerEnter(Collider& other) override;
};

class SkillMayo : public SkillCompanion {
public:
    std::vector<std::string> animLists;  // idle and attacking, then the same evolved

    DESCRIBE(SkillMayo, SkillCompanion, FIELDS(animLists))

private:
    Routine AttackOnce() override;
    Ref<HomingShot> AttackTargetEnemy() override;
    void ShowAttacking(bool attacking);
};

class ManagerMayo : public SkillData {
public:
    Ref<SkillMayo> mayoPrefabs;  // the companion itself

    void SetUpSkill() override;
    void UpdatePassive() override { mayoPrefabs->values.bakingSoda = GetBakingSoda(); }

    DESCRIBE(ManagerMayo, SkillData, FIELDS(mayoPrefabs))
};
