// Questions to the world of colliders. They see triggers too, and every object where it is at this moment.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

class Physics {
public:
    // Both list the colliders in the order of their creation.
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = {});
    static std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask layers = {});

    static constexpr float kLongestRay = 1000;
    // Nearest first, each collider once. One that the ray starts in is hit at distance 0, facing against the ray.
    static std::vector<RayHit> RaycastAll(Vec2 from, Vec2 direction, float length = kLongestRay, LayerMask layers = {});
    static std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float length = kLongestRay, LayerMask layers = {});

    // The two pass through each other, unreported, until this is called with false. Deactivation does not end it.
    // Where many ignore one, give that one second.
    static void IgnoreCollision(Ref<Collider> first, Ref<Collider> second, bool ignore = true);
};
