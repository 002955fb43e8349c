/*
 * Sorts what touches a pickup into hero, net or anything else, and passes it to hooks that
 * subclasses override. The protected helpers serve those hooks: PullToHero starts the flight, and
 * Collected blocks further contacts, then returns the pickup to its pool after a short wait. Flags
 * are cleared on enable, because pooled objects are used again. ReDropArea acts from outside and
 * moves or destroys the pickups that lie in it.
 */
#include "combat/pickups/pickable.h"

#include "combat/contact_names.h"
#include "combat/depth.h"
#include "core/audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/pools/pooler_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

using namespace GlobalEnum;

REGISTER(Pickable)
REGISTER(ReDropArea)

namespace {

constexpr float kSolidSeconds = 0.1f, kReturnSeconds = 0.1f, kPullSeconds = 0.5f;

}  // namespace

Ref<Object> Pickable::Spawn(Vec3 position) const {
    const Ref<Object> taken = Find<PoolerManager>()->CallItem(GetPickableItem());
    taken->SetPosition({position.XY(), DepthAt(position.y)});
    return taken;
}

void Pickable::OnEnable() { onMagnet = onPick = false; }

void Pickable::OnDisable() {
    // Ends a pull still under way, so that it cannot go on moving an object that is back in the
    // pool.
    Tween::KillAll(object);
    onMagnet = false;
}

void Pickable::OnTriggerEnter(Collider& other) {
    // A contact during a pause is dropped, not kept for later.
    if (onPick || GameManager::IsPaused()) return;
    if (other.object->Tag() == ContactName::kPlayerTag) {
        OnHeroTouch();
    } else if (other.object->Name() == ContactName::kNet) {
        OnNetTouch();
    } else {
        OnOtherTouch(other);
    }
}

Routine Pickable::TriggerCooldown() {
    const Ref<Collider> collider = object->Get<CircleCollider>();
    const Ref<Body> body = object->Get<Body>();
    SetDepthByHeight(*object);
    collider->SetTrigger(false);
    // The push needs both a solid collider and an enabled body, so the two are switched together
    // and switched back after the wait.
    body->SetEnabled(true);
    co_await Seconds(kSolidSeconds);
    collider->SetTrigger(true);
    // Without a body, the hundreds that lie about cost nothing.
    body->SetEnabled(false);
}

void Pickable::PullToHero() {
    // exchange returns the old value, so a second call during a pull leaves without starting
    // another tween.
    if (std::exchange(onMagnet, true)) return;
    Tween::Move(object, Hero()->object->Position(), kPullSeconds).OnComplete(this, [this] {
        // The flight's goal was fixed at the start. If the hero has moved on, onMagnet stays true
        // and later calls to PullToHero return at once.
        if (Hero() && Distance(object->Position(), Hero()->object->Position()) < kTinyLength) onMagnet = false;
    });
}

void Pickable::Collected(const std::string& sound) {
    // Set before the wait, as the pickup stays active for another 0.1 seconds and could be
    // collected twice.
    onPick = true;
    PlayEffect(sound);
    Start(ReturnSoon());
}

Routine Pickable::ReturnSoon() {
    co_await Seconds(kReturnSeconds);
    ReturnToPool(object);
}

Ref<PlayerStatus> Pickable::Hero() { return Find<PlayerStatus>(); }

Vec2 Pickable::AlongOpenAxes(Vec2 offset) {
    const WorldMode layout = Find<WorldManager>()->mode->worldMode;
    // An offset of (0.3, 0.2) becomes (0, 0.2) in a vertical world and (0.3, 0) in a horizontal
    // one; other modes keep both parts.
    return {layout == WorldMode::Vertical ? 0 : offset.x, layout == WorldMode::Horizontal ? 0 : offset.y};
}

void Pickable::MoveMe(PickableAreaDop areaDop) {
    // The step goes away from the named side: with moveRange at 0.5, Left moves the pickup 0.5 to
    // the right.
    switch (areaDop) {
        case PickableAreaDop::Left: return object->Translate({moveRange, 0});
        case PickableAreaDop::Right: return object->Translate({-moveRange, 0});
        case PickableAreaDop::Top: return object->Translate({0, -moveRange});
        case PickableAreaDop::Bottom: return object->Translate({0, moveRange});
    }
}

void Pickable::ReMovePos() {
    Log::Info("Pindah ReMovePos");
    object->Translate(AlongOpenAxes({Random::Float(-moveRange, moveRange), Random::Float(-moveRange, moveRange)}));
}

void ReDropArea::OnTriggerStay(Collider& other) {
    // The check comes first because the code below uses the Pickable component without testing for
    // it.
    if (other.object->Tag() != ContactName::kPickableTag) return;
    const Ref<Pickable> pickup = other.object->Get<Pickable>();
    if (pickup->pickableType == PickableTypeObj::Pot) {
        pickup->object->Destroy();
    } else {
        // Stay callbacks repeat, so the pickup moves step by step until it is out of the area.
        pickup->MoveMe(areaDropPos);
    }
}
