/*
 * Lets a pot take damage until it cracks, then spills what a draw has named and switches the pot
 * off. The collider doubles as the mark of a whole pot: the breaking hit disables it, and enabling
 * the pot restores it along with the health.
 */
#include "combat/pickups/pickable_pot.h"

#include <array>

#include "combat/depth.h"
#include "combat/pickups/threshold_draw.h"
#include "core/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "run/game_manager.h"

REGISTER(PickablePot)

namespace {

constexpr float kFullHealth = 10;
constexpr float kSpillGap = 0.1f, kLingerSeconds = 1.5f;
constexpr float kSpillReach = 0.75f;

// May be 0, which leaves the pot where it is on that axis until a later touch.
float Hop() { return static_cast<float>(Random::Int(-2, 2)); }

}  // namespace

void PickablePot::OnEnable() {
    Pickable::OnEnable();
    anim->Play("Pickable_Pot_Idle");
    myCollider->SetEnabled(true);
    myHp = kFullHealth;
    SetDepthByHeight(*object);
}

void PickablePot::OnOtherTouch(Collider& other) {
    if (other.object->Get<PickablePot>()) object->Translate(AlongOpenAxes({Hop(), Hop()}));
}

void PickablePot::TakeDamage(float damage) {
    if (GameManager::IsPaused()) return;
    myHp -= damage;
    // Breaks below 1, not at 0: a hit of 9.5 on a full pot leaves 0.5 and is enough. The collider
    // test keeps later hits from starting Break again.
    if (myHp >= 1 || !myCollider->IsEnabled()) return;
    myCollider->SetEnabled(false);
    Start(Break());
}

std::string PickablePot::DrawItem() const {
    std::array<int, 4> thresholds{};
    // At least four entries must exist, or at() throws. Later ones have no share in the draw and
    // spill only by sharing a drawn name.
    for (std::size_t i = 0; i < thresholds.size(); ++i) thresholds[i] = dropItemLists.at(i).VALUE;
    const int randomNumber = Random::Int(0, 100);
    const std::optional<int> band = BandOfDraw(randomNumber, thresholds);
    // The text for an empty draw must match no entry's name, as Break compares names and so spills
    // nothing.
    return band ? dropItemLists.at(*band).NAME : "Empty at " + std::to_string(randomNumber);
}

Routine PickablePot::Break() {
    itemToDrop = DrawItem();
    anim->Play("Pickable_Pot_Crack");
    PlayEffect("OpenPot");
    co_await Seconds(kSpillGap);
    for (const DropItemList& entry : dropItemLists) {
        if (entry.NAME != itemToDrop) continue;
        Spill(*entry.PREFAB);
        co_await Seconds(kSpillGap);
    }
    co_await Seconds(kLingerSeconds);
    object->SetActive(false);
}

void PickablePot::Spill(const Pickable& kind) {
    const Vec3 place = object->Position();
    const float dropPos = Random::Float(-kSpillReach, kSpillReach);
    Tween::Jump(kind.Spawn(place), place + AlongOpenAxes({dropPos, dropPos}), 2, 1, 0.5f);
}
