#include "run/world/scenery.h"

#include "combat/contact_names.h"
#include "combat/depth.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

REGISTER(LandArt)
REGISTER(EnvirontmentPositionZ)
REGISTER(ChangeObstacleOrder)
REGISTER(BoundariesFollowPlayer)
REGISTER(FollowHero)
REGISTER(WorldHorizontalVertical)

namespace {

bool CanBeHidden(const Collider& other) {
    const std::string& tag = other.object->Tag();
    return tag == ContactName::kPlayerTag || tag == ContactName::kEnemyTag || tag == ContactName::kPickableTag;
}

}  // namespace

void LandArt::OnCreate() { object->Get<SpriteRenderer>()->sprite = Find<WorldManager>()->mode->LandPicture(picture); }

void EnvirontmentPositionZ::OnEnable() { SetDepthByHeight(*object); }

void ChangeObstacleOrder::OnStart() {
    spRender = object->GetInParents<SpriteRenderer>();
    orderNum = spRender->order;
}

void ChangeObstacleOrder::OnTriggerStay(Collider& other) {
    constexpr int kOverCreatures = 15;
    if (!CanBeHidden(other)) return;
    spRender->order = kOverCreatures;
    spRender->SetAlpha(0.5f);
}

void ChangeObstacleOrder::OnTriggerExit(Collider& other) {
    if (!CanBeHidden(other)) return;
    spRender->order = orderNum;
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
    size = bg1->Get<BoxCollider>()->size.y;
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
