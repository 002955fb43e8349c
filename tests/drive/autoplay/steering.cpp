/*
 * Picks the way the autoplayed hero should walk next, by scoring standing still and a ring of
 * directions. Nearby enemies and hazards become threats, while pickups and enemies compete to be
 * the one goal. Each direction gains for nearing the goal, for enemies in reach of a swing and for
 * keeping the course, and loses for expected harm and for walls. Nothing is remembered between
 * calls: the caller passes in the last facing and keeps the new one.
 */
#include "drive/autoplay/steering.h"

#include <optional>
#include <vector>

#include "combat/enemies/enemy.h"
#include "combat/hazards/hazards.h"
#include "combat/pickups/pickable.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"

using GlobalEnum::PickableTypeObj;

namespace {

constexpr int kDirections = 16;
constexpr float kLookAhead[] = {0.08f, 0.16f, 0.3f, 0.45f};  // seconds
// Limits threats and dash lanes, but not goals, so the hero still heads for a distant chest or
// enemy.
constexpr float kSight = 7;
constexpr float kHeroRadius = 0.4f;
constexpr float kSafeGap = 0.5f;
constexpr float kFightingGap = 0.9f;  // from an enemy's edge, which the shortest weapon still reaches

// The weights of a direction's score.
constexpr float kHarmWhenWell = 8, kHarmWhenDying = 30, kWall = 5, kGoal = 1, kAim = 1.2f, kHabit = 0.12f;

// Lanes and hazards leave canBeHit false, so they add harm but never attract a swing in Aim.
struct Threat {
    Vec2 place, velocity;
    float radius = 0;
    float weight = 1;
    bool canBeHit = false;
};

struct Goal {
    Vec2 place;
    float worth = 0;
    float gap = 0;  // how near is near enough
};

// Half the width of the bounds, so a collider taller than it is wide counts as smaller than it is.
float RadiusOf(const Collider& collider) { return collider.Bounds().Size().x / 2; }

float HealthShare(const PlayerStatus& hero) { return hero.GetPlayerHP(0) / hero.GetPlayerHP(1); }

// A dash is seen coming by its lane.
void AddLane(const Enemy& enemy, std::vector<Threat>& threats) {
    const Ref<Object> aim = enemy.object->FindChild("Aim");
    if (!aim || !aim->IsActive()) return;
    // Places still threats at 1.5, 2.5 and so on to 6.5 along the aim, six in all, each as wide as
    // the enemy.
    for (float along = 1.5f; along < kSight; along += 1) {
        threats.push_back({enemy.Position() + aim->Right() * along, {}, RadiusOf(*enemy.bodyCollider), 1});
    }
}

Threat ThreatOf(const HarmingObject& hazard) {
    const Vec2 place = hazard.object->Position().XY();
    // While its indicator exists, a rocket is judged by the marked place, as a still threat of
    // radius 1, and not by where it flies now.
    if (const auto* rocket = dynamic_cast<const KrabotRocket*>(&hazard); rocket && rocket->tmpIndicator) {
        return {rocket->tmpIndicator->Child(0)->Position().XY(), {}, 1};
    }
    return {place, hazard.rb ? hazard.rb->velocity : Vec2(), RadiusOf(*hazard.object->Get<Collider>()), 2};
}

std::vector<Threat> ThreatsNear(Vec2 hero) {
    std::vector<Threat> threats;
    for (const Ref<Enemy> enemy : FindAll<Enemy>()) {
        if (enemy->isDeath || Distance(hero, enemy->Position()) > kSight) continue;
        const float weight = enemy->isBoss || enemy->isElite ? 2.5f : 1;
        const float radius = RadiusOf(*enemy->bodyCollider);
        threats.push_back({enemy->Position(), enemy->rgbd2d->velocity, radius, weight, true});
        AddLane(*enemy, threats);
    }
    for (const Ref<HarmingObject> hazard : FindAll<HarmingObject>()) {
        const Threat threat = ThreatOf(*hazard);
        // The distance is taken from the threat's place, so a rocket with an indicator counts when
        // its mark is near.
        if (Distance(hero, threat.place) < kSight) threats.push_back(threat);
    }
    return threats;
}

// A worth of 0 rules a pickup out, because ChooseGoal takes only goals worth more than 0.
float WorthOf(const Pickable& pickup, const PlayerStatus& hero) {
    if (pickup.onPick) return 0;
    const float lostHealth = 1 - HealthShare(hero);
    switch (pickup.pickableType) {
        case PickableTypeObj::Chest: return 30;
        // Ignored until 15% of health is lost; at half health it is worth 15, half as much as a
        // chest.
        case PickableTypeObj::Health: return lostHealth < 0.15f ? 0 : 30 * lostHealth;
        case PickableTypeObj::Bomb:
        case PickableTypeObj::Magnet: return 6;
        case PickableTypeObj::Exp: return pickup.onMagnet ? 0 : 2 + pickup.GetHealPoint() / 6;
        case PickableTypeObj::Coin: return 1.5f;
        case PickableTypeObj::Pot: return pickup.object->Get<Collider>()->IsEnabled() ? 1 + 5 * lostHealth : 0;
    }
    return 0;
}

bool IsFencedOff(Vec2 from, Vec2 to) {
    // Only fences rule a goal out. Walls and obstacles are left to Blockage, which steers around
    // them step by step.
    return Physics::Raycast(from, (to - from).Normalized(), Distance(from, to), LayerMask::FromText("Fence"))
        .has_value();
}

// What is worth the most for the walk.
std::optional<Goal> ChooseGoal(const PlayerStatus& hero) {
    const Vec2 place = hero.object->Position().XY();
    std::optional<Goal> best;
    const auto consider = [&](Goal goal) {
        // Nearness counts, and the 2 keeps the division finite when the hero stands on the goal. A
        // chest 13 away scores 30 / 15 = 2 and beats a coin 1 away with 1.5 / 3 = 0.5.
        goal.worth /= 2 + Distance(place, goal.place);
        // The raycast comes last, so it runs only for goals that would win.
        if (goal.worth > (best ? best->worth : 0) && !IsFencedOff(place, goal.place)) best = goal;
    };
    for (const Ref<Pickable> pickup : FindAll<Pickable>()) {
        const float gap = pickup->pickableType == PickableTypeObj::Pot ? kFightingGap : 0;
        consider({pickup->object->Position().XY(), WorthOf(*pickup, hero), gap});
    }
    for (const Ref<Enemy> enemy : FindAll<Enemy>()) {
        if (!enemy->CanAct()) continue;
        const float worth = enemy->isBoss ? 4 : enemy->isElite ? 1.5f : 0.6f;
        // Measured between centres: an enemy of radius 0.5 is approached to 0.5 + 0.4 + 0.9 = 1.8.
        consider({enemy->Position(), worth, RadiusOf(*enemy->bodyCollider) + kHeroRadius + kFightingGap});
    }
    return best;
}

float HarmOf(Vec2 hero, Vec2 velocity, const std::vector<Threat>& threats) {
    float harm = 0;
    for (const float seconds : kLookAhead) {
        for (const Threat& threat : threats) {
            const float distance = Distance(hero + velocity * seconds, threat.place + threat.velocity * seconds);
            // 0 from half a unit of clear space, 1 at touching, and above 1 when overlapping.
            // Squared, a gap of 0.25 gives 0.25 and an overlap of 0.25 gives 2.25, so deep contact
            // weighs far more than a near miss.
            const float closeness = std::max(0.f, 1 - (distance - threat.radius - kHeroRadius) / kSafeGap);
            harm += threat.weight * closeness * closeness;
        }
    }
    return harm / std::size(kLookAhead);
}

// From 0 in the open to 1 against a wall. The hero is wide, so both shoulders look.
float Blockage(Vec2 hero, Vec2 direction) {
    constexpr float kReach = 1.6f;
    const LayerMask walls = LayerMask::FromText("Wall Obstacle Fence");
    float blockage = 0;
    for (const float side : {-0.3f, 0.3f}) {
        const auto hit = Physics::Raycast(hero + direction.Rotated(90) * side, direction, kReach, walls);
        // A hit 0.4 away gives 0.75. Distance 0 is skipped, as a shoulder already touching a wall
        // would otherwise report full blockage.
        if (hit && hit->distance > 0) blockage = std::max(blockage, 1 - hit->distance / kReach);
    }
    return blockage;
}

// From 0 to 1: how many enemies a swing that way would catch. Weapons strike where the hero last walked.
float Aim(Vec2 hero, Vec2 direction, const std::vector<Threat>& threats) {
    constexpr float kSwingRadius = 1.5f, kPlenty = 3;
    const Vec2 middle = hero + direction * kSwingRadius;
    float caught = 0;
    for (const Threat& threat : threats) {
        // The circle reaches from the hero to 3 units ahead. Three ordinary enemies, or a boss and
        // one more, fill the score.
        if (threat.canBeHit && Distance(middle, threat.place) < kSwingRadius + threat.radius) caught += threat.weight;
    }
    return std::min(caught / kPlenty, 1.f);
}

// From -1 to 1: how much nearer to the goal a short walk brings the hero.
float Progress(Vec2 hero, Vec2 direction, const Goal& goal) {
    constexpr float kStride = 0.5f;
    // The absolute value makes being too close a miss as well, so a hero inside the gap gains by
    // backing off.
    const auto miss = [&goal](Vec2 place) { return std::abs(Distance(place, goal.place) - goal.gap); };
    return (miss(hero) - miss(hero + direction * kStride)) / kStride;
}

}  // namespace

Vec2 ChooseDirection(Vec2 facing) {
    const PlayerStatus& hero = *GameManager::instance->playerStatus;
    const Vec2 place = hero.object->Position().XY();
    const std::vector<Threat> threats = ThreatsNear(place);
    const std::optional<Goal> goal = ChooseGoal(hero);
    // 8 at full health, 19 at half and 30 near death, so a hurt hero gives up goals and swings to
    // avoid harm.
    const float fear = Lerp(kHarmWhenDying, kHarmWhenWell, HealthShare(hero));

    Vec2 best;
    // Standing still is the score to beat. It earns nothing from goal or habit, so in the open
    // with no goal the hero keeps walking the way it faces.
    float bestScore = kAim * Aim(place, facing, threats) - fear * HarmOf(place, {}, threats);
    for (int i = 0; i < kDirections; ++i) {
        const Vec2 direction = Vec2::FromAngle(360.f / kDirections * static_cast<float>(i));
        const float blockage = Blockage(place, direction);
        // A blocked hero covers less ground, so harm is foreseen at reduced speed: blockage of
        // 0.75 leaves a quarter of it.
        const Vec2 velocity = direction * hero.playerMovement->GetMoveSpeed() * (1 - blockage);
        const float score = (goal ? kGoal * Progress(place, direction, *goal) : 0) + kHabit * Dot(direction, facing) +
                            kAim * Aim(place, direction, threats) - fear * HarmOf(place, velocity, threats) -
                            kWall * blockage * blockage;
        // Ties keep the earlier choice; if no direction beats standing, the zero vector is
        // returned.
        if (score <= bestScore) continue;
        best = direction;
        bestScore = score;
    }
    return best;
}
