// Hands out the living enemies near the hero, nearest first and each only once, so that a burst spreads over them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class Enemy;

class TargetSearch {
public:
    // Its log lines are that word followed by " Null" or " Exist". With none it logs nothing.
    explicit TargetSearch(std::string logPrefix = "") : logPrefix(std::move(logPrefix)) {}

    // Makes every enemy on the field a candidate, and says whether there is any.
    bool Refill();
    // Refills first when no candidate is left. Empty when none is within reach.
    Ref<Object> FindNearTarget(Vec2 from);

private:
    struct Candidate {
        Ref<Object> object;
        Ref<Enemy> enemy;
        bool IsGone() const;
    };

    std::string logPrefix;
    std::vector<Candidate> enemyTargetLists;
};
