/*
 * Holds the collider's settings and hands its Figure only a mark when one changes; the physics
 * reads the values later. Enabling and disabling pass straight on to the figure.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/figure.h"

REGISTER(Collider)
REGISTER(BoxCollider)
REGISTER(CircleCollider)
REGISTER(EdgeCollider)

Collider::Collider() : figure(std::make_unique<physics::Figure>(*this)) {}

Collider::~Collider() = default;

Ref<Body> Collider::GetBody() const { return object->GetInParents<Body>(); }

Rect Collider::Bounds() const {
    const physics::Shape shape = physics::Figure::ShapeOf(*this);
    // A collider with no pieces, such as one scaled to nothing, still gets a box around its offset
    // point.
    return shape.PieceCount() > 0 ? shape.Bounds() : Rect::Around(object->LocalToWorld().Point(offset), {});
}

void Collider::Reshape() { figure->MarkReshaped(); }

void Collider::NoteChange() { figure->MarkChanged(); }

void Collider::SetTrigger(bool value) {
    // The exchange returns the old value, so setting the same value again marks nothing.
    if (std::exchange(isTrigger, value) != value) NoteChange();
}

void Collider::SetOffset(Vec2 value) {
    if (std::exchange(offset, value) != value) NoteChange();
}

void Collider::SetBounciness(float value) {
    if (std::exchange(bounciness, value) != value) NoteChange();
}

void BoxCollider::SetSize(Vec2 value) {
    if (std::exchange(size, value) != value) NoteChange();
}

void CircleCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) NoteChange();
}

void Collider::OnEnable() { figure->SwitchOn(); }

void Collider::OnDisable() { figure->SwitchOff(); }

void EdgeCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    // GetOutline leaves the points out, so comparing settings would miss new ones; Reshape forces
    // a retrace.
    Reshape();
}
