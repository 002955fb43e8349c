/*
 * Hands experience, coins, health or the magnet's effect to the hero. Enabling a pickup resets
 * what its last use left behind and starts the cooldown. A touch reports the item's name, type and
 * value to the player's status, then ends the pickup with its sound. A touch that returns before
 * Collected leaves the pickup in play.
 */
#include "combat/pickups/simple_pickups.h"

#include "combat/contact_names.h"
#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/pools/pools.h"

REGISTER(PickableExp)
REGISTER(PickableCoin)
REGISTER(PickableHp)
REGISTER(PickableMagnet)

namespace {

constexpr float kNetPullSpeed = 10;

}  // namespace

// ---- PickableExp

void PickableExp::OnEnable() {
    Pickable::OnEnable();
    magnetSpeed = 0;
    Start(TriggerCooldown());
}

void PickableExp::OnMagnet(float magnetSpeedValue) {
    magnetSpeed = magnetSpeedValue;
    // The exchange gives the old flag, so only the first call starts a follower. Later calls just
    // change the speed that it reads each frame.
    if (!std::exchange(onMagnet, true)) Start(FollowHero());
}

Routine PickableExp::FollowHero() {
    const Ref<Object> hero = Hero()->object;
    // The step of the loop waits for the next frame, so the continue in a pause still yields. The
    // loop ends when the hero is gone.
    for (co_await NextFrame(); hero; co_await NextFrame()) {
        if (GameManager::IsPaused()) continue;
        object->SetPosition(MoveTowards(object->Position().XY(), hero->Position().XY(), magnetSpeed * Time::Delta()));
    }
}

void PickableExp::OnNetTouch() { OnMagnet(kNetPullSpeed); }

// Takes up a touch that was refused during a level-up, once the panel is gone and the hero is
// still on the gem.
void PickableExp::OnTriggerStay(Collider& other) {
    if (!onPick && !GameManager::IsPaused() && other.object->Tag() == ContactName::kPlayerTag) OnHeroTouch();
}

void PickableExp::OnHeroTouch() {
    if (Scenes::IsLoaded(SceneName::levelUp) || Scenes::IsLoading(SceneName::levelUp)) return;
    Hero()->UpdatePlayerStatus(GetItemName(), GetItemType(), pickableInfo->pickableRate);
    Collected("SFXButton");
}

void PickableExp::ReturnMe() { ReturnToPool(object); }

// ---- PickableCoin

void PickableCoin::OnEnable() {
    Pickable::OnEnable();
    // Clears the last use's value, so SetCurrencyValue has to come after the coin is enabled.
    newCurrentValue = 0;
    Start(TriggerCooldown());
}

void PickableCoin::OnHeroTouch() {
    const float coins = newCurrentValue != 0 ? newCurrentValue : pickableInfo->pickableValue;
    Hero()->UpdatePlayerStatus(GetItemName(), GetItemType(), coins);
    Collected("PickCoin");
}

// ---- PickableHp

void PickableHp::OnEnable() {
    Pickable::OnEnable();
    Start(TriggerCooldown());
}

void PickableHp::OnHeroTouch() {
    Log::Info("Dapet HP NIH");
    // Cleared before the health test, so a heart refused at full health is no longer marked as
    // pulled either.
    onMagnet = false;
    const Ref<PlayerStatus> hero = Hero();
    if (hero->GetPlayerHP(0) >= hero->GetPlayerHP(1)) return;
    hero->UpdatePlayerStatus(GetItemName(), GetItemType(), GetHealPoint());
    Collected("SFXHP");
}

// ---- PickableMagnet

void PickableMagnet::OnEnable() {
    Pickable::OnEnable();
    Start(TriggerCooldown());
}

void PickableMagnet::OnHeroTouch() {
    Log::Info("Dapet Magnet");
    Hero()->UpdatePlayerStatus(GetItemName(), GetItemType(), pickableInfo);
    Collected("SFXMagnet");
}
