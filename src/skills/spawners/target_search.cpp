#include "skills/spawners/target_search.h"

#include "combat/contact_names.h"
#include "combat/enemies/enemy.h"
#include "core/debug_logger.h"
#include "engine/scene/find.h"

namespace {

constexpr float kReach = 10;

// A corpse stays active for a while.
bool IsGone(Ref<Object> candidate) {
    if (!candidate || !candidate->IsActive()) return true;
    const Ref<Enemy> enemy = candidate->Get<Enemy>();
    return enemy && enemy->isDeath;
}

}  // namespace

bool TargetSearch::Refill() {
    enemyTargetLists = FindAllWithTag(ContactName::kEnemyTag);
    std::erase_if(enemyTargetLists, IsGone);
    return !enemyTargetLists.empty();
}

Ref<Object> TargetSearch::FindNearTarget(Vec2 from) {
    std::erase_if(enemyTargetLists, IsGone);
    if (enemyTargetLists.empty()) Refill();

    Ref<Object> nearest;
    float least = kReach;
    for (const Ref<Object>& candidate : enemyTargetLists) {
        const float distance = Distance(from, candidate->Position().XY());
        if (distance >= least) continue;
        least = distance;
        nearest = candidate;
    }
    if (!logPrefix.empty()) DebugLogger::Log(logPrefix + (nearest ? " Exist" : " Null"));
    std::erase(enemyTargetLists, nearest);
    return nearest;
}
