// Onion Ring: an aura around the hero. One ring is on at a time.
#pragma once

#include "skills/spawners/skill_object.h"

// Hits whatever enters at once. Of those who stay it hits one for each cooldown, or all of them once it has evolved.
class SkillRing : public SkillObject {
public:
    std::string animName;
    std::vector<float> scaleValue;  // at its first set-up, and from its second on

    // The next of its sizes, enlarged by BakingSoda.
    void SetRingScale();

    DESCRIBE(SkillRing, SkillObject, FIELDS(animName, scaleValue))

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { Sting(other); }
    void OnTriggerStay(Collider& other) override;
    void Sting(const Collider& other);

    bool wasScaled = false;
    bool onCooldown = false;
    float timer = 0;
};

class ManagerOnionRing : public SkillData {
public:
    Ref<Object> ringAura, ringAuraFX, ringAuraFXEvo;
    std::vector<Ref<SkillRing>> ringObject;  // for counts of 1, 3 and 5
    Ref<SkillRing> ringObjectEvo;

    void SetUpSkill() override;

    DESCRIBE(ManagerOnionRing, SkillData, FIELDS(ringAura, ringAuraFX, ringAuraFXEvo, ringObject, ringObjectEvo))

private:
    void SpawnRing();
    void RingEvo() { Show(ringObjectEvo); }
    void Show(Ref<SkillRing> chosen);
    Routine SoundLoop();

    int index = 0;  // into ringObject
};
