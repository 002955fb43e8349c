// Private to the physics: the pairs that touch, and what the components hear of them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace physics {

class Contacts {
public:
    // A step lists its contacts anew: those of triggers where neither side has stirred, and then all that it finds.
    void KeepResting();
    void AddTrigger(const Figure& a, const Figure& b) { Add(a, b, true, {}, {}); }
    // The normal points from a to b.
    void AddSolid(const Figure& a, const Figure& b, Vec2 point, Vec2 normal) { Add(a, b, false, point, normal); }
    // Reports what has ended, then what has begun or goes on.
    void Deliver();

private:
    struct Side {
        Ref<Collider> collider;
        std::uint64_t visit;

        // Null when it has left the world since.
        const Figure* Find() const;
    };
    struct Contact {
        Side first, second;  // in the order of their visits
        Vec2 point, normal;  // the normal points from the first to the second
        bool isTrigger;
        bool entered = false;

        std::pair<std::uint64_t, std::uint64_t> Key() const { return {first.visit, second.visit}; }
    };

    void Add(const Figure& a, const Figure& b, bool isTrigger, Vec2 point, Vec2 normal);
    void SortFound();
    void ReportEnded();
    static void Report(const Contact& contact, Component::Step step);

    std::vector<Contact> known, found;  // after the last step and after this one, by key
    std::vector<Contact> resting, fresh;
};

}  // namespace physics
