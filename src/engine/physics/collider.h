// The outline by which an object meets others. It follows the object's place, rotation and scale; scaled to nothing,
// it meets nothing. Switch it with SetEnabled. A change of a setting, or of the object's layer, counts from the next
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

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    float Bounciness() const { return bounciness; }
    void SetBounciness(float value);  // 0 to 1; of two colliders the greater counts

    // The nearest one on its object or above; may be empty.
    Ref<Body> GetBody() const;
    // The upright box around it, in the world.
    Rect Bounds() const;

    void OnFieldWritten() override { NoteChange(); }

    DESCRIBE(Collider, Component, FIELDS(isTrigger, offset, bounciness))

protected:
    enum class Form { Box, Circle, Edge };
    struct Outline {
        Form form;
        Vec2 size;
        bool operator==(const Outline&) const = default;
    };
    void Reshape();
    // Has the next physics step compare the settings with those it holds.
    void NoteChange();

private:
    friend class physics::Figure;
    virtual Outline GetOutline() const = 0;
    void OnEnable() override;
    void OnDisable() override;

    // Behind setters, so that the physics step need only look at the colliders that changed.
    bool isTrigger = false;
    Vec2 offset;
    float bounciness = 0;
    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<physics::Figure> figure;
};

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

    DESCRIBE(BoxCollider, Collider, FIELDS(size))

private:
    Outline GetOutline() const override { return {Form::Box, size}; }

    Vec2 size{1, 1};
};

// Stays round: the larger of the two scales counts.
class CircleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    DESCRIBE(CircleCollider, Collider, FIELDS(radius))

private:
    Outline GetOutline() const override { return {Form::Circle, Vec2(radius, radius) * 2}; }

    float radius = 0.5f;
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
