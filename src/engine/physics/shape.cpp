/*
 * Turns boxes, circles and lines into Box2D pieces with rotation and scale already applied, and
 * tests them for overlaps and ray hits. Each setter drops the old pieces, adds those that are
 * large enough and ends with Measure, which takes the bounds relative to the anchor. The tests
 * only shift the pieces by the anchor, so moving a shape needs no rebuild. A shape without pieces
 * overlaps nothing and stops no ray.
 */
#include "engine/physics/shape.h"

#include <array>

namespace physics {
namespace {

constexpr float kSmallest = 2 * b2_linearSlop;

b2Transform Shift(Vec2 by) {
    b2Transform transform;
    transform.SetIdentity();
    transform.p = ToBox2d(by);
    return transform;
}

}  // namespace

void Shape::SetBox(const Affine& place, Vec2 size) {
    pieces.clear();
    Affine half{place.xAxis * (size.x / 2), place.yAxis * (size.y / 2), place.origin};
    // Negating one axis covers the same box, as the corners take both signs of it.
    if (half.Determinant() < 0) half.xAxis = -half.xAxis;  // the corners must run counter-clockwise
    // The distance between the two long sides, also for a skewed box. Half axes (2, 0) and (0,
    // 0.5) have determinant 1, which gives 2 * 1 / 2 = 1. Two zero axes give NaN, which fails the
    // comparison below and leaves no piece.
    const float thickness = 2 * half.Determinant() / std::max(half.xAxis.Length(), half.yAxis.Length());
    if (thickness >= kSmallest) {
        const std::array corners{half.Point({-1, -1}), half.Point({1, -1}), half.Point({1, 1}), half.Point({-1, 1})};
        b2PolygonShape box;
        box.m_count = corners.size();
        box.m_centroid = ToBox2d(half.origin);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 side = (corners[(i + 1) % corners.size()] - corners[i]).Normalized();
            box.m_vertices[i] = ToBox2d(corners[i]);
            // Points outwards only for counter-clockwise corners: the bottom side (1, 0) gets the
            // normal (0, -1).
            box.m_normals[i] = {side.y, -side.x};
        }
        pieces.emplace_back(box);
    }
    Measure();
}

void Shape::SetCircle(const Affine& place, float radius) {
    pieces.clear();
    b2CircleShape circle;
    circle.m_p = ToBox2d(place.origin);
    // A circle stays a circle under uneven scale: radius 1 with axes of length 2 and 3 becomes 3.
    circle.m_radius = radius * std::max(place.xAxis.Length(), place.yAxis.Length());
    if (2 * circle.m_radius >= kSmallest) pieces.emplace_back(circle);
    Measure();
}

void Shape::SetLine(const Affine& place, std::span<const Vec2> points) {
    pieces.clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = place.Point(points[i - 1]), to = place.Point(points[i]);
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2d(from), ToBox2d(to));
        if (Distance(from, to) >= kSmallest) pieces.emplace_back(edge);
    }
    Measure();
}

void Shape::Measure() {
    b2AABB all = ToBox2d(Rect{});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        b2AABB one;
        Piece(i).ComputeAABB(&one, Shift({}), 0);
        // The first piece replaces the starting rectangle, which would otherwise be joined into
        // the bounds.
        all.Combine(i == 0 ? one : all, one);
    }
    bounds = {FromBox2d(all.lowerBound), FromBox2d(all.upperBound)};
    if (!IsFinite(bounds.Size())) pieces.clear();
}

const b2Shape& Shape::Piece(std::size_t index) const {
    return std::visit([](const auto& piece) -> const b2Shape& { return piece; }, pieces[index]);
}

void Shape::CopyPiece(std::size_t index, b2Fixture& fixture) const {
    std::visit([&]<class Kind>(const Kind& piece) { *static_cast<Kind*>(fixture.GetShape()) = piece; }, pieces[index]);
}

b2Transform Shape::Transform() const { return Shift(anchor); }

bool Shape::Overlaps(const Shape& other) const {
    if (!Bounds().Overlaps(other.Bounds())) return false;
    for (std::size_t own = 0; own < PieceCount(); ++own) {
        for (std::size_t theirs = 0; theirs < other.PieceCount(); ++theirs) {
            if (b2TestOverlap(&Piece(own), 0, &other.Piece(theirs), 0, Transform(), other.Transform())) return true;
        }
    }
    return false;
}

std::optional<RayHit> Shape::Raycast(Vec2 from, Vec2 direction, float length) const {
    const b2RayCastInput ray{ToBox2d(from), ToBox2d(from + direction * length), 1};
    std::optional<RayHit> nearest;
    for (std::size_t i = 0; i < PieceCount(); ++i) {
        // Box2D's ray cast reports no hit from inside a circle or polygon, so that case is tested
        // first. Nothing can be nearer than 0, so it ends the search.
        if (Piece(i).TestPoint(Transform(), ray.p1)) return RayHit{{}, from, -direction, 0};
        b2RayCastOutput hit;
        if (!Piece(i).RayCast(&hit, ray, Transform(), 0)) continue;
        const float distance = hit.fraction * length;
        if (nearest && nearest->distance <= distance) continue;
        nearest = RayHit{{}, from + direction * distance, FromBox2d(hit.normal), distance};
    }
    return nearest;
}

}  // namespace physics
