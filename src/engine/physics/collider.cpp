#include "engine/physics/collider.h"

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
    return shape.PieceCount() > 0 ? shape.Bounds() : Rect::Around(object->LocalToWorld().Point(offset), {});
}

void Collider::Reshape() { figure->MarkReshaped(); }

void Collider::OnEnable() { figure->SwitchOn(); }

void Collider::OnDisable() { figure->SwitchOff(); }

void EdgeCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    Reshape();
}
