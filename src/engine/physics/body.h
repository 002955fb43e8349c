// Makes an object move by velocity and forces, and be stopped by solid colliders. There is no gravity or friction, and
// the physics never turns a body. Writing the object's position moves it at once, through anything in the way.
//
// The colliders on the object and below it are the body's: they do not meet each other, and their contacts reach the
// components beside the body as well as their own.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace physics {
class Mover;
}  // namespace physics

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

    bool simulated = true;  // behind a setter, so that the physics step need only look at the colliders that changed
    Vec2 force;
    std::optional<Vec2> destination;
};
