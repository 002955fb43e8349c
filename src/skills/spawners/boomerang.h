// Banana Merang: boomerangs that fly to a spot near the hero and come back, again and again.
#pragma once

#include "skills/spawners/refreshing_spawner.h"
#include "skills/spawners/skill_object.h"

class RotateObject;

class SkillBomerang : public SkillObject {
public:
    int myBomerangIndex = 0;
    Ref<RotateObject> rotateObject;
    Ref<Object> glow;

    // Does nothing before the evolution.
    void SetSkillLevel(int level);

    DESCRIBE(SkillBomerang, SkillObject, FIELDS(myBomerangIndex, rotateObject, glow))

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { Hit(other); }
    Routine LoopBomerang();
    Routine MoveBomerang();

    Vec3 newPos;
    bool onTrow = false;  // it moves,
    bool onMove = false;  // and outwards
};

class ManagerBananaMerang : public RefreshingSpawner {
public:
    std::vector<Ref<SkillBomerang>> bomerangList;

    DESCRIBE(ManagerBananaMerang, RefreshingSpawner, FIELDS(bomerangList))

private:
    void HideAll() override;
    void Launch(int index, const SkillValues& values) override;
    float Spacing() const override { return 0.2f; }
    float Interval() override { return GetCooldown(); }
    void LevelCheck() override;
};
