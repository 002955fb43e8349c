// A cola mine that works from its own values, with no spawner. No scene holds one.
#pragma once

#include "skills/spawners/cola.h"

ENUM(MineTypes, Mine, Parent)

class SkillCokeBottle : public SkillObject {
public:
    MineTypes mineType = MineTypes::Mine;  // a Parent only releases its mineObject
    Ref<SkillCokeBottle> mineObject;
    Ref<Object> popPar, parentObject;
    std::vector<Ref<SkillCokeFX>> mineFX;
    float mineDuration = 0, mineDamage = 0;
    float skillBakingSoda = 0, skillRapidFire = 0;  // percent; each is applied once

    DESCRIBE(SkillCokeBottle, SkillObject,
             FIELDS(mineType, mineObject, popPar, parentObject, mineFX, mineDuration, mineDamage, skillBakingSoda,
                    skillRapidFire))

private:
    void OnStart() override { Begin(); }
    void OnEnable() override;
    void Begin();
    Routine Release();
    Routine Explode();

    bool isDrop = false;  // it has burst, and begins again when next switched on
    float currentBakingSoda = 0;
};
