// The pickups that hand something to the hero and are gone.
#pragma once

#include "combat/pickups/pickable.h"

// An experience gem. Once pulled, it follows the hero until it touches.
class PickableExp : public Pickable {
public:
    float magnetSpeed = 0;  // units a second

    void OnMagnet(float magnetSpeedValue);
    bool GetOnMagnet() const { return onMagnet; }
    Shared<PickableInfo> GetInfo() const { return pickableInfo; }
    // Back to the pool at once, giving nothing.
    void ReturnMe();

    DESCRIBE(PickableExp, Pickable)

private:
    void OnEnable() override;
    void OnTriggerStay(Collider& other) override;
    void OnHeroTouch() override;
    void OnNetTouch() override;
    Routine FollowHero();
};

class PickableCoin : public Pickable {
public:
    // For this use of the coin only; 0 is its usual value.
    void SetCurrencyValue(float newCoinValue) { newCurrentValue = newCoinValue; }

    DESCRIBE(PickableCoin, Pickable)

private:
    void OnEnable() override;
    void OnHeroTouch() override;
    void OnNetTouch() override { PullToHero(); }

    float newCurrentValue = 0;
};

// Heals. At full health the hero leaves it lying.
class PickableHp : public Pickable {
    DESCRIBE(PickableHp, Pickable)

private:
    void OnEnable() override;
    void OnHeroTouch() override;
    void OnNetTouch() override { PullToHero(); }
};

// Draws every gem to the hero. The net does not pull it.
class PickableMagnet : public Pickable {
    DESCRIBE(PickableMagnet, Pickable)

private:
    void OnEnable() override;
    void OnHeroTouch() override;
};
