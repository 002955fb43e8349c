#include "engine/physics/mover.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/physics/figure.h"
#include "engine/physics/world.h"
#include "engine/render/draw_offset.h"

namespace physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSlowest = 1e-4f;  // units a second; drag alone would never bring a body to rest

}  // namespace

void Mover::SwitchOn() {
    owner = body.object.Get();
    World::Get().movers.Add(*this);
    for (const Ref<Collider> collider : body.object->GetAllInChildren<Collider>()) Figure::Of(*collider).MarkStale();
}

void Mover::SwitchOff() {
    if (slot < 0) return;
    NoteChange();  // the triggers among its colliders lose it too
    while (firstFigure) {
        Figure& last = moreFigures.empty() ? *firstFigure : *moreFigures.back();
        last.MarkStale();
        last.Leave();
    }
    lastMove = {};
    DrawBehind(0);
    World::Get().movers.Remove(*this);
}

void Mover::NoteChange() const {
    if (slot < 0) return;
    for (const Ref<Collider> collider : body.object->GetAllInChildren<Collider>()) Figure::Of(*collider).MarkChanged();
}

b2Body& Mover::Attach(Figure& figure) {
    if (!solid) {
        placed = body.Position();
        b2BodyDef definition;
        definition.type = body.kinematic ? b2_kinematicBody : b2_dynamicBody;
        definition.position = ToBox2d(placed);
        definition.fixedRotation = true;
        solid = World::Get().solids.CreateBody(&definition);
    }
    if (!firstFigure) {
        firstFigure = &figure;
    } else {
        moreFigures.push_back(&figure);
    }
    driven = false;
    return *solid;
}

void Mover::Detach(Figure& figure) {
    std::erase(moreFigures, &figure);
    if (firstFigure == &figure) {
        firstFigure = moreFigures.empty() ? nullptr : moreFigures.front();
        if (firstFigure) moreFigures.erase(moreFigures.begin());
    }
    driven = false;  // Box2D works the mass out afresh
    if (!firstFigure) World::Get().solids.DestroyBody(std::exchange(solid, nullptr));
}

void Mover::PlaceAt(Vec2 position) {
    if (std::exchange(placed, position) != position) solid->SetTransform(ToBox2d(position), 0);
}

void Mover::BeginStep() {
    const Vec2 force = std::exchange(body.force, {});
    const std::optional<Vec2> destination = std::exchange(body.destination, std::nullopt);
    stepVelocity = lastMove = {};
    if (!body.simulated) return;

    body.AddImpulse(force * kStep);
    ApplyDrag();
    steered = destination && IsFinite(*destination);
    stepVelocity = steered ? body.velocity + (*destination - Position()) / kStep : body.velocity;
    if (solid) Drive();
}

void Mover::ApplyDrag() {
    if (!body.kinematic) body.velocity *= 1 / (1 + body.drag * kStep);
    if (!IsFinite(body.velocity) || body.velocity.SquaredLength() < kSlowest * kSlowest) body.velocity = {};
}

void Mover::Drive() {
    // The Box2D body is asked again only after a change, as its type and mass lie apart from its velocity.
    if (!driven || body.kinematic != drivenKinematic || body.mass != drivenMass) {
        const b2BodyType type = body.kinematic ? b2_kinematicBody : b2_dynamicBody;
        if (solid->GetType() != type) solid->SetType(type);
        if (!body.kinematic && solid->GetMass() != body.mass) {
            const b2MassData mass{body.mass, b2Vec2_zero, 0};
            solid->SetMassData(&mass);
        }
        // Box2D keeps a mass of 1 for one set at 0 or less, so only a mass that it took may be trusted.
        driven = body.kinematic || solid->GetMass() == body.mass;
        drivenKinematic = body.kinematic;
        drivenMass = body.mass;
    }
    solid->SetLinearVelocity(ToBox2d(stepVelocity));
}

void Mover::EndStep() {
    if (!solid) {
        if (stepVelocity != Vec2()) MoveObjectTo(Position() + stepVelocity * kStep);
        return;
    }
    // What stops a steered body answers the steering, and would throw it backwards if it were kept.
    if (!steered) body.velocity = FromBox2d(solid->GetLinearVelocity());
    if (const Vec2 position = FromBox2d(solid->GetPosition()); position != placed) {
        ForEachFigure([](Figure& figure) { figure.BeginCarry(); });
        MoveObjectTo(position);
        ForEachFigure([this](Figure& figure) { figure.EndCarry(placed); });
    }
}

Vec2 Mover::Position() const { return owner->LocalToWorld().origin; }

void Mover::MoveObjectTo(Vec2 position) {
    const Vec3 before = owner->Position();
    owner->SetPosition({position, before.z});
    placed = Position();
    lastMove = placed - before.XY();
}

void Mover::DrawBehind(float share) {
    const Vec2 offset = lastMove * -share;
    if (std::exchange(drawOffset, offset) != offset) DrawOffset::Set(*owner, offset);
}

}  // namespace physics
