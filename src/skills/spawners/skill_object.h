// What the things that skills launch have in common: their values, their hit, their pools and their two looks.
#pragma once

#include <string>
#include <vector>

#include "combat/weapons/weapon_base.h"
#include "skills/spawners/skill_data.h"

class Animator;

class SkillObject : public WeaponBase {
public:
    GlobalEnum::SkillName skillName{};  // its pool, if it comes from one
    Ref<Object> picture;                // what is hidden while it is not to be seen
    Ref<Animator> animator;

    Ref<SkillData> spawner;  // counts its damage; with none, nothing is counted
    SkillValues values;

    // Also gives it the look of that level. A pooled object is already enabled when it gets here.
    void SetSkillValue(Ref<SkillData> from, const SkillValues& given);
    // Grows it from its authored size by that many percent.
    void SetBakingSoda(float percent);
    // Plays the animator's "Fade" so that it ends that many seconds from now.
    void FadeOutIn(float seconds);
    void Attack() final {}

    // An active object from the pool that this template names; empty once the stage has closed.
    Ref<Object> TakeFromPool() const;

    DESCRIBE(SkillObject, WeaponBase, FIELDS(skillName, picture, animator), STATE(values))

protected:
    // Hurts what can be hurt, unless the run is paused, and says whether it did.
    bool Hit(const Collider& other);
    // Between the showing of the number and the damage.
    virtual void OnEnemyHit(Enemy& /*enemy*/) {}
    Vec3 HeroPosition() const;
    // Jumps the picture to the state of that name, or to its twin ending in `evolvedSuffix`.
    void PlayState(const std::string& state, bool evolved, const std::string& evolvedSuffix = " - Evo");
    Routine ReturnAfter(float seconds);

private:
    void OnFrame() override {}
    Routine FadeOut(float delay);

    float currentBakingSoda = 0;
    float defaultSize = 0;  // 0 until it first grows
};

// An explosion: it hits what enters it, and its victims burst however crowded the field is.
class SkillBlast : public SkillObject {
    DESCRIBE(SkillBlast, SkillObject)

private:
    void OnTriggerEnter(Collider& other) override { Hit(other); }
    void OnEnemyHit(Enemy& enemy) override;
};

// The evolved picture of the renderer beside it, or the evolved colours of the particles beside it.
class SkillLook : public Component {
public:
    Sprite sprite;
    std::vector<Color> colors;

    // Switches every look on and below that object.
    static void Show(const Object& root, bool evolved);

    DESCRIBE(SkillLook, Component, FIELDS(sprite, colors))

private:
    void Swap();

    bool showsEvolved = false;  // the fields then hold the plain look
};

template <class T>
Ref<T> TakeLike(Ref<T> prefab) {
    const Ref<Object> taken = prefab->TakeFromPool();
    return taken ? taken->Get<T>() : Ref<T>();
}

// Skills go on behind a pause, but are not heard.
void PlaySkillSound(const std::string& name);
