/*
 * Answers overlap and ray questions in two passes: the world picks figures by layer and bounds,
 * then each one's shape is tested exactly. FiguresNear returns them sorted by serial, so the
 * overlap lists need no sort of their own. IgnoreCollision works on the two figures directly.
 */
#include "engine/physics/physics.h"

#include "engine/physics/figure.h"
#include "engine/physics/world.h"

using physics::Figure;
using physics::Shape;
using physics::World;

namespace {

std::vector<Ref<Collider>> Overlapping(const Shape& shape, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Figure* figure : World::Get().FiguresNear(shape.Bounds(), layers)) {
        if (shape.Overlaps(figure->GetShape())) found.emplace_back(&figure->collider);
    }
    return found;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    Shape circle;
    circle.SetCircle({.origin = center}, radius);
    return Overlapping(circle, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    Shape box;
    box.SetBox({Vec2::FromAngle(degrees), Vec2::FromAngle(degrees + 90), center}, size);
    return Overlapping(box, layers);
}

std::vector<RayHit> Physics::RaycastAll(Vec2 from, Vec2 direction, float length, LayerMask layers) {
    direction = direction.Normalized();
    length = std::min(length, kLongestRay);
    if (direction == Vec2() || length <= 0) return {};

    const Vec2 way = direction * length;
    // A ray from (1, 2) along (-1, 0) with length 4 has the way (-4, 0), so the area has centre
    // (-1, 2) and size (4, 0). The absolute values keep the size from turning negative.
    const Rect area = Rect::Around(from + way / 2, {std::abs(way.x), std::abs(way.y)});
    std::vector<RayHit> hits;
    for (Figure* figure : World::Get().FiguresNear(area, layers)) {
        std::optional<RayHit> hit = figure->GetShape().Raycast(from, direction, length);
        if (!hit) continue;
        hit->collider = &figure->collider;
        hits.push_back(*hit);
    }
    // The serial settles equal distances: two colliders around the start, both at 0, come in the
    // order of creation.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Serial()); });
    return hits;
}

std::optional<RayHit> Physics::Raycast(Vec2 from, Vec2 direction, float length, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(from, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics::IgnoreCollision(Ref<Collider> first, Ref<Collider> second, bool ignore) {
    Figure::Of(*first).SetIgnored(Figure::Of(*second), ignore);
    // The pair may have been ignored in either order, so lifting it clears both sides.
    if (!ignore) Figure::Of(*second).SetIgnored(Figure::Of(*first), false);
}
