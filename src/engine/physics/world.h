// Private to the physics: everything that is switched on, and the step.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/figure.h"
#include "engine/physics/layers.h"
#include "engine/physics/mover.h"

namespace physics {

// A list whose members know their place in it, and so can leave it at once.
template <class T, int T::* kSlot = &T::slot>
struct Roster {
    void Add(T& member) {
        member.*kSlot = static_cast<int>(members.size());
        members.push_back(&member);
    }
    void Remove(T& member) {
        members[member.*kSlot] = members.back();
        members.back()->*kSlot = member.*kSlot;
        members.pop_back();
        member.*kSlot = -1;
    }

    std::vector<T*> members;
};

class World : b2ContactFilter, b2ContactListener {
public:
    World();
    static World& Get();

    void Step();
    // Those that may reach into the area, each once, in the order of their creation.
    std::vector<Figure*> FiguresNear(const Rect& area, LayerMask layers);

    void NoteChanged(Figure& figure);
    void NoteStale(Figure& figure);
    void NoteStirred(Figure& figure);
    void ForgetStirred(Figure& figure);
    std::uint64_t NextVisit() { return ++visits; }

    int AddTrigger(Figure& figure);
    void MoveTrigger(const Figure& figure, int proxy);
    void RemoveTrigger(Figure& figure, int proxy);

    b2World solids{b2Vec2(0, 0)};
    Roster<Figure> figures;
    Roster<Mover> movers;

private:
    struct TriggerLayer {
        b2DynamicTree tree;
        Roster<Figure, &Figure::triggerSlot> all;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void CheckChanged();
    void RefreshStale(bool settled = false);
    void FindTriggerContacts();
    LayerMask LayersSearchedFromTriggers() const;
    void FindTriggerContactsOf(const Figure& figure, LayerMask searchedFromTriggers);
    void FindStirredSolidsNear(const Figure& trigger);
    void TestTriggerContact(const Figure& figure, const Figure& other);
    void ListSolidContacts();
    void ForSolidsNear(const Rect& area, auto visit) const;
    void ForTriggersNear(const Rect& area, LayerMask layers, auto visit) const;

    std::array<TriggerLayer, kLayerCount> triggers;
    LayerMask layersWithTriggers{0};
    // The figure is there for as long as its collider is.
    struct Noted {
        Ref<Collider> collider;
        Figure* figure;
    };
    std::vector<Noted> changed, stale;
    std::vector<Figure*> stirred;  // a figure leaves it as it is switched off, so none of them is gone
    std::array<int, kLayerCount> stirredSolidsIn{};  // how many solids of each layer were noted in the list
    std::vector<b2Contact*> reported;                // the touching solid contacts that somebody may hear of
    Contacts contacts;
    std::uint64_t visits = 0;
};

}  // namespace physics
