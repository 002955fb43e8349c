/*
 * Tells the body's mover of changes, and links holds and bodies both ways so that either may be
 * deleted first.
 */
#include "engine/physics/body.h"

#include <utility>

#include "engine/physics/mover.h"
#include "engine/scene/object.h"

REGISTER(Body)

Body::Body() : mover(std::make_unique<physics::Mover>(*this)) {}

Body::~Body() {
    for (BodyHold* hold : holds) hold->held = nullptr;
}

void BodyHold::Hold(Body* target) {
    if (held == target) return;
    // Otherwise the old body would still write to this hold when deleted.
    if (held) std::erase(held->holds, this);
    held = target;
    if (held) held->holds.push_back(this);
}

Vec2 Body::Position() const { return object->LocalToWorld().origin; }

void Body::AddImpulse(Vec2 impulse) {
    if (!kinematic && mass > 0) velocity += impulse / mass;
}

void Body::SetSimulated(bool value) {
    if (std::exchange(simulated, value) != value) mover->NoteChange();
}

void Body::OnFieldWritten() { mover->NoteChange(); }

void Body::OnEnable() { mover->SwitchOn(); }

void Body::OnDisable() {
    // Cleared so that no earlier push or destination acts after re-enabling.
    velocity = force = {};
    destination.reset();
    mover->SwitchOff();
}
