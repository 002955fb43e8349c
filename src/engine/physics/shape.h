// Private to the physics: geometry, as a few convex pieces around an anchor. Rotation and scale are baked into the
// pieces, so that nothing in Box2D ever turns.
#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics.h"

namespace physics {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }
inline b2AABB ToBox2d(const Rect& rect) { return {ToBox2d(rect.min), ToBox2d(rect.max)}; }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

class Shape {
public:
    // `place` leads from the shape's own plane to the anchor's. What is too small for Box2D gives no piece.
    void SetBox(const Affine& place, Vec2 size);
    void SetCircle(const Affine& place, float radius);
    void SetLine(const Affine& place, std::span<const Vec2> points);
    void Clear() { pieces.clear(); }

    std::size_t PieceCount() const { return pieces.size(); }
    const b2Shape& Piece(std::size_t index) const;
    // The fixture's shape must be of the same kind.
    void CopyPiece(std::size_t index, b2Fixture& fixture) const;

    Rect Bounds() const { return {bounds.min + anchor, bounds.max + anchor}; }
    bool Overlaps(const Shape& other) const;
    // `direction` has length 1. The hit's collider is left empty.
    std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float length) const;

    Vec2 anchor;

private:
    b2Transform Transform() const;
    void Measure();

    Rect bounds;
    std::vector<std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>> pieces;
};

}  // namespace physics
