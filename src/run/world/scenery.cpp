#include "run/world/scenery.h"

#include <algorithm>
#include <cmath>

#include "combat/contact_names.h"
#include "combat/depth.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

REGISTER(LandArt)
REGISTER(FenceLine)
REGISTER(EnvirontmentPositionZ)
REGISTER(ChangeObstacleOrder)
REGISTER(BoundariesFollowPlayer)
REGISTER(FollowHero)
REGISTER(WorldHorizontalVertical)

namespace {

// The hero's, the enemies' and the pickups' pictures lie from a corpse's order to a held weapon's.
constexpr int kLowestCreature = 3;
// Scenery that hides what walks behind it is drawn over all of them, even when a fence has lifted them.
constexpr int kOverCreatures = 15 + FenceLine::kInFront;
// How far below a fence, and beside its ends, something can stand and still overlap it or the scenery over it.
constexpr float kFrontReach = 4.5f, kSideReach = 2.5f;

bool CanBeHidden(const Collider& other) {
    const std::string& tag = other.object->Tag();
    return tag == ContactName::kPlayerTag || tag == ContactName::kEnemyTag || tag == ContactName::kPickableTag;
}

Rect WorldBounds(const SpriteRenderer& sprite) {
    const Rect local = sprite.LocalBounds();
    const Affine& toWorld = sprite.object->LocalToWorld();
    Rect bounds{toWorld.Point(local.min), toWorld.Point(local.min)};
    for (const Vec2 corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = toWorld.Point(corner);
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

}  // namespace

void LandArt::OnCreate() { object->Get<SpriteRenderer>()->sprite = Find<WorldManager>()->mode->LandPicture(picture); }

void FenceLine::Measure() const {
    const Vec2 at = object->Position().XY();
    bool first = true;
    for (const Ref<SpriteRenderer> piece : object->GetAllInChildren<SpriteRenderer>()) {
        const Rect bounds = WorldBounds(*piece);
        // A rail turned to run up the screen stands on the whole of its length, as a column of posts does.
        const bool upright = std::abs(piece->object->LocalToWorld().xAxis.y) < 0.001f;
        const float pieceFoot = (upright ? piece->object->Position().y : bounds.max.y) - at.y;
        reach = first ? bounds
                      : Rect{{std::min(reach.min.x, bounds.min.x), std::min(reach.min.y, bounds.min.y)},
                             {std::max(reach.max.x, bounds.max.x), std::max(reach.max.y, bounds.max.y)}};
        foot = first ? pieceFoot : std::max(foot, pieceFoot);
        order = first ? piece->order : std::max(order, piece->order);
        first = false;
    }
    reach = {reach.min - at, reach.max - at};
    measured = true;
}

Rect FenceLine::Bounds() const {
    if (!measured) Measure();
    const Vec2 at = object->Position().XY();
    return {reach.min + at, reach.max + at};
}

float FenceLine::Foot() const {
    if (!measured) Measure();
    return object->Position().y + foot;
}

int FenceLine::Order() const {
    if (!measured) Measure();
    return order;
}

bool FenceLine::CoversCrowd() const { return Order() >= kLowestCreature; }

// Few things stand in front of a fence at once, so plain lists serve.
void FenceLine::OnLateFrame() {
    if (!CoversCrowd()) return;
    // Such a fence is a rail across the screen, standing on its origin; the hero and the rest stand on theirs.
    const Rect bounds = Bounds();
    const float line = object->Position().y;
    const Vec2 size{bounds.max.x - bounds.min.x + 2 * kSideReach, kFrontReach};
    const Vec2 center{(bounds.min.x + bounds.max.x) / 2, line - kFrontReach / 2};
    std::vector<Ref<Object>> front;
    for (const Ref<Collider> each : Physics::OverlapBox(center, size)) {
        if (!CanBeHidden(*each) || each->object->Position().y >= line) continue;
        if (std::ranges::find(front, each->object) == front.end()) front.push_back(each->object);
    }
    std::erase_if(lifted, [&](Lifted& each) {
        const bool gone = std::ranges::find(front, each.object) == front.end();
        if (gone) Lower(each);
        return gone;
    });
    for (const Ref<Object> each : front) {
        if (std::ranges::any_of(lifted, [&](const Lifted& known) { return known.object == each; })) continue;
        Lifted& lift = lifted.emplace_back(Lifted{each, {}});
        for (const Ref<SpriteRenderer> sprite : each->GetAllInChildren<SpriteRenderer>()) {
            lift.sprites.emplace_back(sprite, sprite->order);
            sprite->order += kInFront;
        }
    }
}

void FenceLine::OnDisable() {
    for (Lifted& each : lifted) Lower(each);
    lifted.clear();
}

// Unless something else has set an order since.
void FenceLine::Lower(Lifted& lifted) {
    for (const auto& [sprite, own] : lifted.sprites) {
        if (sprite && sprite->order == own + kInFront) sprite->order = own;
    }
}

void EnvirontmentPositionZ::OnCreate() {
    sprite = object->Get<SpriteRenderer>();
    ownOrder = restingOrder = sprite->order;
}

void EnvirontmentPositionZ::OnEnable() { SetDepthByHeight(*object); }

int EnvirontmentPositionZ::OrderBeforeFences() const {
    int order = ownOrder;
    const float foot = object->Position().y;
    const Rect bounds = WorldBounds(*sprite);
    for (const Component* each : ComponentIndex::Of<FenceLine>().All()) {
        const auto& fence = static_cast<const FenceLine&>(*each);
        if (foot < fence.Foot() && bounds.Overlaps(fence.Bounds())) order = std::max(order, fence.Order() + 1);
    }
    return order;
}

// Fences come and go with boss fights, and tiles and strips of scenery move under them, so it looks every frame.
void EnvirontmentPositionZ::OnLateFrame() {
    const int order = OrderBeforeFences();
    if (order == restingOrder) return;
    if (sprite->order == restingOrder) sprite->order = order;  // else something hides behind it for now
    restingOrder = order;
}

void ChangeObstacleOrder::OnStart() {
    spRender = object->GetInParents<SpriteRenderer>();
    orderNum = spRender->order;
    standing = object->GetInParents<EnvirontmentPositionZ>();
}

void ChangeObstacleOrder::OnTriggerStay(Collider& other) {
    if (!CanBeHidden(other)) return;
    spRender->order = kOverCreatures;
    spRender->SetAlpha(0.5f);
}

void ChangeObstacleOrder::OnTriggerExit(Collider& other) {
    if (!CanBeHidden(other)) return;
    spRender->order = standing ? standing->RestingOrder() : orderNum;
    spRender->SetAlpha(1);
}

void BoundariesFollowPlayer::OnFrame() {
    if (!GameManager::IsPaused()) Follow(xy || x, xy || (y && !x));
}

void BoundariesFollowPlayer::Follow(bool alongX, bool alongY) {
    const Vec3 hero = GameManager::instance->playerTransform->LocalPosition();
    const Vec3 own = object->Position();
    object->SetPosition({alongX ? hero.x : own.x, alongY ? hero.y : own.y, own.z});
}

void FollowHero::OnLateFrame() { object->SetPosition(GameManager::instance->playerTransform->Position().XY()); }

void WorldHorizontalVertical::OnStart() {
    size = bg1->Get<BoxCollider>()->Size().y;
    for (const Ref<Object> strip : {bg1, bg2}) strip->Get<BoxCollider>()->SetEnabled(false);
}

void WorldHorizontalVertical::OnFrame() {
    if (!GameManager::instance) return;
    const Vec3 hero = GameManager::instance->playerTransform->Position();
    const GlobalEnum::WorldMode layout = object->Get<WorldManager>()->mode->worldMode;
    if (layout == GlobalEnum::WorldMode::Vertical) LeapUpOrDown(hero.y - 5);
    if (layout == GlobalEnum::WorldMode::Horizontal) LeapSideways(hero.x - 20);
}

// Here the strips lie one leap apart.
void WorldHorizontalVertical::LeapUpOrDown(float line) {
    if (bg2->Position().y <= line) {
        bg1->Translate({0, bg2->Position().y + size - bg1->Position().y, 0});
        SwitchBG();
    }
    if (bg1->Position().y > line) {
        bg2->Translate({0, bg1->Position().y - size - bg2->Position().y, 0});
        SwitchBG();
    }
}

// Here they lie half a leap apart.
void WorldHorizontalVertical::LeapSideways(float line) {
    if (bg2->Position().x <= line) {
        bg1->Translate({size, 0, 0});
        SwitchBG();
    }
    if (bg1->Position().x > line) {
        bg2->Translate({-size, 0, 0});
        SwitchBG();
    }
}
