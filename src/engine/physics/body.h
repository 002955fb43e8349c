// Makes an object move by velocity and forces, and be stopped by solid colliders. There is no gravity or friction, and
// the physics never turns a body. Writing the object's position moves it at once, through anything in the way.
//
// The colliders on the object and below it are the body's: they do not meet each other, and their contacts reach the
// components beside the body as well as their own.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace physics {
class Mover;
}  // namespace physics

class Body;

// A component's hold on a body that it reaches every step, such as its own: the body is reached by address, where a Ref
// would look it up in the table of entities (a load of its own for each member of a crowd), and the body lets go of
// every hold on it as it is deleted, so that a hold is empty from then on, as a Ref would be. It is never copied.
class BodyHold : public AddressHold<Body> {
public:
    BodyHold() = default;
    ~BodyHold() { Hold(nullptr); }
    BodyHold& operator=(Ref<Body> target) {
        Hold(target.Get());
        return *this;
    }
    operator Ref<Body>() const { return held; }

private:
    friend class Body;
    void Hold(Body* target);
};

class alignas(64) Body : public Component {
private:
    // Ahead of the fields, so that all that a step reads and writes of a body fills the line after the component's own.
    std::unique_ptr<physics::Mover> mover;

public:
    Body();
    ~Body() override;

    Vec2 velocity;  // units a second; deactivating the object stops it
    float mass = 1;
    float drag = 0;          // about the share of its velocity that it loses each second
    bool kinematic = false;  // pushes other bodies, and is moved by nothing but its velocity and MovePosition
    // When off, it stands still, keeps its velocity, and its colliders meet nothing.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value);

    Vec2 Position() const;
    // Acts during the next physics step only.
    void AddForce(Vec2 added) { force += added; }
    void AddImpulse(Vec2 impulse);
    // Goes there during the next physics step, unless something is in the way. Velocity and forces add to the move.
    void MovePosition(Vec2 position) { destination = position; }

    void OnFieldWritten() override;

    DESCRIBE(Body, Component, FIELDS(velocity, mass, drag, kinematic, simulated))

private:
    friend class physics::Mover;
    void OnEnable() override;
    void OnDisable() override;

    friend class BodyHold;
    bool simulated = true;  // behind a setter, so that the physics step need only look at the colliders that changed
    Vec2 force;
    std::optional<Vec2> destination;
    std::vector<BodyHold*> holds;  // let go of as it is deleted
};
