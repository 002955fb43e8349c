// The outline by which an object meets others. It follows the object's place, rotation and scale; scaled to nothing,
// it meets nothing. Switch it with SetEnabled. A change of a field, or of the object's layer, counts from the next
// physics step.
//
// Two solid colliders push each other, if one has a Body, and report OnCollisionEnter, Stay and Exit. Where either is
// a trigger they pass through each other and report OnTriggerEnter, Stay and Exit; that needs no Body at all.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Body;

namespace physics {
class Figure;
}  // namespace physics

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec2 offset;
    float bounciness = 0;  // 0 to 1; of two colliders the greater counts

    // The nearest one on its object or above; may be empty.
    Ref<Body> GetBody() const;
    // The upright box around it, in the world.
    Rect Bounds() const;

    DESCRIBE(Collider, Component, FIELDS(isTrigger, offset, bounciness))

protected:
    enum class Form { Box, Circle, Edge };
    struct Outline {
        Form form;
        Vec2 size;
        bool operator==(const Outline&) const = default;
    };
    void Reshape();

private:
    friend class physics::Figure;
    virtual Outline GetOutline() const = 0;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<physics::Figure> figure;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    DESCRIBE(BoxCollider, Collider, FIELDS(size))

private:
    Outline GetOutline() const override { return {Form::Box, size}; }
};

// Stays round: the larger of the two scales counts.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    DESCRIBE(CircleCollider, Collider, FIELDS(radius))

private:
    Outline GetOutline() const override { return {Form::Circle, Vec2(radius, radius) * 2}; }
};

// A line through some points, with no inside. Repeat the first point to close it.
class EdgeCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);

    DESCRIBE(EdgeCollider, Collider, FIELDS(points))

private:
    Outline GetOutline() const override { return {Form::Edge, {}}; }

    std::vector<Vec2> points;
};
