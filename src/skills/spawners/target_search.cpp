/*
 * Lists the living enemies and gives out the nearest within reach, taking it off the list so that
 * the next call finds another. The dead and inactive are dropped before each search, and an empty
 * list is refilled, so an enemy handed out earlier can come round again.
 */
#include "skills/spawners/target_search.h"

#include "combat/contact_names.h"
#include "combat/enemies/enemy.h"
#include "core/debug_logger.h"
#include "engine/scene/find.h"

namespace {

constexpr float kReach = 10;

}  // namespace

// A corpse stays active for a while. The enemy is found once per refill, since a search asks of every candidate.
bool TargetSearch::Candidate::IsGone() const {
    if (!object || !object->IsActive()) return true;
    // A tagged object without an Enemy stays a candidate for as long as it is active.
    return enemy.IsAlive() && enemy->isDeath;
}

bool TargetSearch::Refill() {
    enemyTargetLists.clear();
    for (const Ref<Object>& object : FindAllWithTag(ContactName::kEnemyTag)) {
        enemyTargetLists.push_back({object, object->Get<Enemy>()});
    }
    std::erase_if(enemyTargetLists, &Candidate::IsGone);
    return !enemyTargetLists.empty();
}

Ref<Object> TargetSearch::FindNearTarget(Vec2 from) {
    std::erase_if(enemyTargetLists, &Candidate::IsGone);
    if (enemyTargetLists.empty()) Refill();

    auto nearest = enemyTargetLists.end();
    // Enemies at 10 or farther are passed over but stay listed, so they hold off the refill.
    float least = kReach;
    for (auto candidate = enemyTargetLists.begin(); candidate != enemyTargetLists.end(); ++candidate) {
        const float distance = Distance(from, candidate->object->Position().XY());
        if (distance >= least) continue;
        least = distance;
        nearest = candidate;
    }
    if (!logPrefix.empty()) DebugLogger::Log(logPrefix + (nearest != enemyTargetLists.end() ? " Exist" : " Null"));
    if (nearest == enemyTargetLists.end()) return {};
    // Copied first, since the erase invalidates the iterator.
    const Ref<Object> found = nearest->object;
    enemyTargetLists.erase(nearest);
    return found;
}
