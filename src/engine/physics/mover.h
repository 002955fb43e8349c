// Private to the physics: carries a Body through a step. Only one with solid colliders has a Box2D body.
#pragma once

#include <vector>

#include "engine/base/prefetch.h"
#include "engine/physics/body.h"

class b2Body;

namespace physics {

class Figure;

class alignas(64) Mover {
public:
    explicit Mover(Body& body) : body(body) {}
    static Mover& Of(const Body& body) { return *body.mover; }

    void SwitchOn();
    void SwitchOff();
    // After a change of the body's settings, its colliders compare theirs before the next step.
    void NoteChange() const;

    b2Body& Attach(Figure& figure);
    void Detach(Figure& figure);
    // Follows the object, if something other than the physics has moved it.
    void PlaceAt(Vec2 position);

    void BeginStep();
    void EndStep();
    // Asks the memory for the body's fields, its object and the Box2D body, ahead of a visit.
    void Prefetch() const {
        __builtin_prefetch(&body.velocity);
        __builtin_prefetch(solid);
        ::Prefetch(owner, 3);
        ::Prefetch(firstFigure);
    }
    // Asks for what DrawBehind writes.
    void PrefetchOwner() const { ::Prefetch(owner); }
    // Has the object drawn that share of its last step short of where it is.
    void DrawBehind(float share);

private:
    void ApplyDrag();
    void Drive();
    void MoveObjectTo(Vec2 position);
    // In the order they were attached.
    template <typename Visit>
    void ForEachFigure(Visit visit) const {
        if (!firstFigure) return;
        visit(*firstFigure);
        for (Figure* figure : moreFigures) visit(*figure);
    }
    Vec2 Position() const;  // the body's

    // All that the passes before the step and between steps read fills the first cache line.
    Body& body;
    Object* owner = nullptr;  // the body's object, looked up once as it is switched on
    b2Body* solid = nullptr;
    Vec2 lastMove, drawOffset;
    Vec2 placed;  // the object's position when it and the Box2D body last agreed
    Vec2 stepVelocity;
    bool steered = false;  // by MovePosition, in this step
    // What the Box2D body was last given, while `driven`.
    bool driven = false, drivenKinematic = false;
    float drivenMass = 0;
    // The solid ones. Most bodies have one, kept here so that a step reads no line of the heap for it.
    Figure* firstFigure = nullptr;
    std::vector<Figure*> moreFigures;

public:
    int slot = -1;  // in the world's list, while it is switched on
};

}  // namespace physics
