// Soccer Ball: balls that stay on the field and bounce off the edges of the screen.
#pragma once

#include "skills/spawners/refreshing_spawner.h"
#include "skills/spawners/skill_object.h"

class Body;

// Holds the values. The component below makes a ball of it.
class SkillSoccerBall : public SkillObject {
    DESCRIBE(SkillSoccerBall, SkillObject)
};

// Is kicked from the hero when switched on, rolls at `distance` units a second and hits what it meets.
class KickedSoccerBall : public SkillSoccerBall {
public:
    float evolvedPace = 1;

    DESCRIBE(KickedSoccerBall, SkillSoccerBall, FIELDS(evolvedPace))

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override { Hit(other); }
};

class ManagerSoccerBall : public RefreshingSpawner {
public:
    std::vector<Ref<SkillSoccerBall>> ballList;

    DESCRIBE(ManagerSoccerBall, RefreshingSpawner, FIELDS(ballList))

private:
    void OnPhysicsStep() override;
    void HideAll() override;
    void Launch(int index, const SkillValues& values) override;
    float Interval() override { return skillUpdateTime; }
    void OnRefresh() override { TakeNewCount(); }
    // Turns a ball that touches the border, or is beyond it, back inside.
    static void BounceObject(const Collider& ball, const Rect& border);
};
