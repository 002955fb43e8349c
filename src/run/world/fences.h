// The fences around a stage.
#pragma once

#include <vector>

#include "combat/enemies/enemy_data.h"
#include "engine/scene/object.h"

// Shows the second of its fences while the player's furthest stage is 24 to 27, else the first.
class StageFenceController : public Component {
public:
    std::vector<Ref<Object>> fence;

    void ClearFrench();

    DESCRIBE(StageFenceController, Component, FIELDS(fence))

private:
    void OnStart() override;
};

// Hurts a hero who leans on it.
class DamagingFench : public Component {
public:
    EnemyStats enemyStats;  // only the damage counts

    void Attack();

    DESCRIBE(DamagingFench, Component, FIELDS(enemyStats))

private:
    void OnCollisionStay(const Collision& collision) override;
};
