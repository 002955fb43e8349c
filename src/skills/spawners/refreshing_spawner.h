// A spawner whose objects run by themselves once they are on. It feeds them values, and begins anew at each rank.
#pragma once

#include "skills/spawners/skill_data.h"

class RefreshingSpawner : public SkillData {
public:
    void SetUpSkill() override;

    DESCRIBE(RefreshingSpawner, SkillData)

protected:
    virtual void HideAll() = 0;
    virtual void Launch(int index, const SkillValues& values) = 0;
    // Seconds between two objects, and between two cycles before the evolution.
    virtual float Spacing() const { return 0; }
    virtual float Interval() = 0;
    // As a new rank has switched the objects off.
    virtual void OnRefresh() {}
    // Once the cycle runs at the skill's level.
    virtual void LevelCheck() {}

private:
    Routine Refresh();
    Routine Run();
    Routine LaunchAll();
    void Begin();

    RoutineHandle launchRoutine;  // the cycle, or the refresh that leads to it: never two at once
};
