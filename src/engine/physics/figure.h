// Private to the physics: a collider as it stands in the world. A solid one is a few Box2D fixtures; a trigger is an
// entry in its layer's tree, which costs nothing while it rests.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace physics {

class alignas(64) Figure final : public PlaceWatcher {
public:
    explicit Figure(Collider& collider) : collider(collider) {}
    static Figure& Of(const Collider& collider) { return *collider.figure; }
    static Figure& Of(b2Fixture& fixture) { return *reinterpret_cast<Figure*>(fixture.GetUserData().pointer); }
    static Shape ShapeOf(const Collider& collider);

    void SwitchOn();
    void SwitchOff();
    // Has the world call Refresh before its next step or query.
    void MarkStale();
    void MarkReshaped();
    // Has the world call CheckSettings before its next step.
    void MarkChanged();
    void CheckSettings();
    // `settled` when nothing but the physics has run since its settings were last read, as right after a step.
    void Refresh(bool settled = false);
    // Out of the world, until the next Refresh.
    void Leave();
    // Around the physics' own move of its body's object after a step: one on that object takes the new place at once,
    // rather than in the refresh after the step, as nothing else about it can have changed since the step began.
    void BeginCarry();
    void EndCarry(Vec2 anchor);

    // New each time that it enters the world, so that its contacts then begin afresh; 0 while it is out.
    std::uint64_t Visit() const { return visit; }
    bool IsStirred() const { return stirredAt >= 0; }
    bool IsTrigger() const { return role.isTrigger; }
    int Layer() const { return role.layer; }
    LayerMask MetLayers() const { return meets; }
    Ref<Body> GetBody() const { return role.body; }
    // Its body where that sits on another object than the collider, as it does for a child's collider; else null.
    Body* BodyElsewhere() const { return onOwnBody ? nullptr : role.body.Get(); }
    const Shape& GetShape() const { return shape; }

    bool Meets(const Figure& other) const;
    bool ReportsTo(const Figure& other) const { return reports.Has(other.role.layer); }
    void SetIgnored(Figure& other, bool ignore);

private:
    // A change of these takes it out of the world and puts it back.
    struct Role {
        Ref<Body> body;
        int layer = 0;
        bool isTrigger = false;
        bool simulated = true;
        bool operator==(const Role&) const = default;
    };
    // A change of these is made in place.
    struct Build {
        Collider::Outline outline{};
        Vec2 offset;
        float bounciness = 0;
        bool operator==(const Build&) const = default;
    };

    static void Trace(const Collider& collider, Affine place, Shape& shape);
    void OnMoved() override {
        if (!carried) MarkStale();
    }
    void OnLayerChanged() override { MarkChanged(); }
    Role ReadRole(Ref<Body> body) const;
    Build ReadBuild() const;
    Ref<Body> FindBody() const;
    bool Ignores(const Figure& other) const;
    void Enter();
    void AddFixtures();
    void ReshapeFixtures();
    void Follow();

public:
    // What a crowd's walks read of every member (the carry after the step, the trigger search, the pair checks) fills
    // the first two cache lines, behind the watcher's own fields.
    Object* owner = nullptr;  // the collider's object, looked up once as it is switched on
    int slot = -1;            // in the world's list, while it is switched on
    int stirredAt = -1;       // in the world's list of those that moved or changed since the last trigger search
    bool changed = false;     // a setting may have changed since the last check

private:
    bool stale = false;
    bool reshaped = true;
    bool onOwnBody = false;    // the collider sits on its body's own object, and so shares its place
    bool carried = false;      // between BeginCarry and EndCarry
    bool ignoresSome = false;  // the collider's list of those that it ignores is not empty
    Role role;
    std::uint64_t visit = 0;
    LayerMask meets, reports;
    Shape shape;

public:
    Collider& collider;
    Ref<Collider> self;    // looked up once, as it is switched on
    int triggerSlot = -1;  // in its layer's list of triggers, while it is one in the world

private:
    Build build;
    Affine tracedPlace;         // relative to the anchor
    int proxy = b2_nullNode;    // of a trigger
    Mover* mover = nullptr;     // of a solid with a body
    b2Body* ownBody = nullptr;  // of a solid without
    std::vector<b2Fixture*> fixtures;
};

}  // namespace physics
