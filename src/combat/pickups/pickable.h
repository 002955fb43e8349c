// The base of what lies on the ground in a run. The hero collects it by touch, and the hero's net pulls most kinds in.
#pragma once

#include <string>

#include "combat/pickups/pickable_info.h"
#include "engine/scene/object.h"

class PlayerStatus;

class Pickable : public Component {
public:
    GlobalEnum::PickableTypeObj pickableType{};
    Shared<PickableInfo> pickableInfo;
    float moveRange = 0.5f;  // the step by which a ReDropArea pushes it
    bool onMagnet = false;   // it is being pulled
    bool onPick = false;     // it was collected, and is about to leave

    // Takes a pickup of this template's kind from its pool.
    Ref<Object> Spawn(Vec3 position) const;
    // One step away from that side of the field.
    void MoveMe(GlobalEnum::PickableAreaDop areaDop);
    // A random step, along the axes on which the world is open.
    void ReMovePos();

    Shared<PickableInfo> GetPickableInfo() const { return pickableInfo; }
    GlobalEnum::PickableTypeObj GetPickableType() const { return pickableType; }
    GlobalEnum::PickableItem GetPickableItem() const { return pickableInfo->pickableItem; }
    const std::string& GetItemName() const { return pickableInfo->pickableName; }
    PickableType GetItemType() const { return pickableInfo->pickableType; }
    GlobalEnum::Rarity GetItemRarity() const { return pickableInfo->pickableRarity; }
    const std::string& GetItemDesc() const { return pickableInfo->pickableDesc; }
    float GetHealPoint() const { return pickableInfo->pickableRate; }

    DESCRIBE(Pickable, Component, FIELDS(pickableType, pickableInfo, moveRange), STATE(onMagnet, onPick))

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Neither is called while the run is paused, or once it was collected.
    virtual void OnHeroTouch() {}
    virtual void OnNetTouch() {}
    virtual void OnOtherTouch(Collider&) {}

    // Solid for a moment, so that a fresh drop is pushed clear of what it overlaps.
    Routine TriggerCooldown();
    // Flies to where the hero is now. One that misses is not pulled again until it is touched.
    void PullToHero();
    // Plays the sound, and goes back to the pool a moment later.
    void Collected(const std::string& sound);
    Routine ReturnSoon();

    static Ref<PlayerStatus> Hero();
    // The offset without the axis along which the world is closed.
    static Vec2 AlongOpenAxes(Vec2 offset);

private:
    void OnTriggerEnter(Collider& other) override;
};

// Lies beyond one edge of a bounded stage, and pushes the pickups in it back onto the field. Pots are destroyed.
class ReDropArea : public Component {
public:
    GlobalEnum::PickableAreaDop areaDropPos{};

    DESCRIBE(ReDropArea, Component, FIELDS(areaDropPos))

private:
    void OnTriggerStay(Collider& other) override;
};
