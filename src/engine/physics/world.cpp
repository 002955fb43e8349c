#include "engine/physics/world.h"

#include <bit>

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/physics/figure.h"
#include "engine/physics/mover.h"
#include "engine/scene/engine.h"

namespace physics {
namespace {

constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 2;

GameStatic<World> world;

bool IsReported(b2Contact& contact) {
    return Figure::Of(*contact.GetFixtureA()).ReportsTo(Figure::Of(*contact.GetFixtureB()));
}

template <class Visit>
struct FixtureQuery : b2QueryCallback {
    explicit FixtureQuery(Visit& visit) : visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
        visit(Figure::Of(*fixture));
        return true;
    }
    Visit& visit;
};

template <class Visit>
struct TreeQuery {
    bool QueryCallback(int proxy) {
        visit(*static_cast<Figure*>(tree.GetUserData(proxy)));
        return true;
    }
    const b2DynamicTree& tree;
    Visit& visit;
};

// Each visit of a crowd's members waits on memory: the member, then what it points to. Asking for both some way ahead
// lets the waits overlap.
template <class Member, class Visit>
void VisitAhead(const std::vector<Member*>& all, Visit visit, void (Member::*ask)() const = &Member::Prefetch) {
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i + 2 * kAhead < all.size()) __builtin_prefetch(all[i + 2 * kAhead]);
        if (i + kAhead < all.size()) (all[i + kAhead]->*ask)();
        visit(*all[i]);
    }
}

void InterpolateBodies() {
    const float share = 1 - Time::StepFraction();
    VisitAhead(world->movers.members, [share](Mover& mover) { mover.DrawBehind(share); }, &Mover::PrefetchOwner);
}

const PhaseHook stepHook(Phase::Physics, [] { world->Step(); });
const PhaseHook interpolateHook(Phase::Motion, InterpolateBodies, -1);  // before a camera follows one

}  // namespace

World::World() {
    solids.SetAllowSleeping(false);  // a sleeper would not notice a wall that is moved onto it
    // Nothing in the game is fast enough to pass through a wall in a step, and the search for the time of impact
    // would otherwise look through every contact again for each enemy that presses on the hero.
    solids.SetContinuousPhysics(false);
    solids.SetContactFilter(this);
    solids.SetContactListener(this);
}

World& World::Get() { return *world; }

void World::Step() {
    CheckChanged();
    RefreshStale();
    VisitAhead(movers.members, [](Mover& mover) { mover.BeginStep(); });
    solids.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    VisitAhead(movers.members, [](Mover& mover) { mover.EndStep(); });
    RefreshStale(true);

    contacts.KeepResting();
    FindTriggerContacts();
    ListSolidContacts();
    contacts.Deliver();
}

void World::NoteChanged(Figure& figure) { changed.push_back({figure.self, &figure}); }

// Those whose settings have changed are taken in the order of the list of all, as their refreshes put them into Box2D
// and the trigger trees in that order.
void World::CheckChanged() {
    std::erase_if(changed, [](const Noted& noted) {
        if (noted.collider && noted.figure->slot >= 0) return false;
        if (noted.collider) noted.figure->changed = false;
        return true;
    });
    std::ranges::sort(changed, {}, [](const Noted& noted) { return noted.figure->slot; });
    for (const Noted& noted : changed) noted.figure->CheckSettings();
    changed.clear();
}

void World::NoteStale(Figure& figure) { stale.push_back({figure.self, &figure}); }

void World::NoteStirred(Figure& figure) {
    if (figure.IsStirred()) return;
    figure.stirredAt = static_cast<int>(stirred.size());
    stirred.push_back(&figure);
    if (!figure.IsTrigger()) ++stirredSolidsIn[figure.Layer()];
}

void World::ForgetStirred(Figure& figure) {
    if (figure.IsStirred()) stirred[std::exchange(figure.stirredAt, -1)] = nullptr;
}

void World::RefreshStale(bool settled) {
    for (const Noted& noted : stale) {
        if (noted.collider) noted.figure->Refresh(settled);
    }
    stale.clear();
}

// ---- Solid contacts

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) { return Figure::Of(*a).Meets(Figure::Of(*b)); }

void World::BeginContact(b2Contact* contact) {
    if (IsReported(*contact)) reported.push_back(contact);
}

void World::EndContact(b2Contact* contact) {
    if (IsReported(*contact)) std::erase(reported, contact);
}

void World::ListSolidContacts() {
    for (b2Contact* contact : reported) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        contacts.AddSolid(Figure::Of(*contact->GetFixtureA()), Figure::Of(*contact->GetFixtureB()),
                          FromBox2d(manifold.points[0]), FromBox2d(manifold.normal));
    }
}

// ---- Searches

void World::ForSolidsNear(const Rect& area, auto visit) const {
    FixtureQuery query(visit);
    solids.QueryAABB(&query, ToBox2d(area));
}

void World::ForTriggersNear(const Rect& area, LayerMask layers, auto visit) const {
    for (std::uint32_t left = layers.bits & layersWithTriggers.bits; left != 0; left &= left - 1) {
        TreeQuery<decltype(visit)> query{triggers[std::countr_zero(left)].tree, visit};
        query.tree.Query(&query, ToBox2d(area));
    }
}

std::vector<Figure*> World::FiguresNear(const Rect& area, LayerMask layers) {
    RefreshStale();
    std::vector<Figure*> near;
    const auto consider = [&](Figure& figure) {
        if (layers.Has(figure.Layer()) && figure.GetShape().Bounds().Overlaps(area)) near.push_back(&figure);
    };
    ForSolidsNear(area, consider);
    ForTriggersNear(area, layers, consider);
    std::ranges::sort(near, {}, [](const Figure* figure) { return figure->collider.Serial(); });
    near.erase(std::ranges::unique(near).begin(), near.end());
    return near;
}

// ---- Triggers

int World::AddTrigger(Figure& figure) {
    TriggerLayer& layer = triggers[figure.Layer()];
    layer.all.Add(figure);
    layersWithTriggers.bits |= LayerMask::Of(figure.Layer()).bits;
    return layer.tree.CreateProxy(ToBox2d(figure.GetShape().Bounds()), &figure);
}

void World::MoveTrigger(const Figure& figure, int proxy) {
    triggers[figure.Layer()].tree.MoveProxy(proxy, ToBox2d(figure.GetShape().Bounds()), b2Vec2_zero);
}

void World::RemoveTrigger(Figure& figure, int proxy) {
    TriggerLayer& layer = triggers[figure.Layer()];
    layer.tree.DestroyProxy(proxy);
    layer.all.Remove(figure);
    if (layer.all.members.empty()) layersWithTriggers.bits &= ~LayerMask::Of(figure.Layer()).bits;
}

// A solid that stirred looks for the resting triggers near it, each in its layer's small tree. Where a crowd that meets
// a layer has stirred, its few resting triggers (the hero's weapons, say) look for the stirred solids near them
// instead, where that is cheaper: a search among a crowd's packed solids costs twenty to forty times as much as one in
// a small tree (callgrind, 1,000 enemies).
LayerMask World::LayersSearchedFromTriggers() const {
    constexpr std::size_t kCostOfSolidSearch = 40;
    LayerMask layers{0};
    for (std::uint32_t left = layersWithTriggers.bits; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        std::size_t lookers = 0;
        for (int other = 0; other < kLayerCount; ++other) {
            if (stirredSolidsIn[other] > 0 && Layers::MetBy(other).Has(layer)) lookers += stirredSolidsIn[other];
        }
        if (triggers[layer].all.members.size() * kCostOfSolidSearch < lookers) layers.bits |= LayerMask::Of(layer).bits;
    }
    return layers;
}

// Where both have stirred only one of them looks: the trigger, or the older of two. Whichever way a layer is searched,
// the same pairs are found, and the contacts are put in order before anybody hears of them.
void World::FindTriggerContacts() {
    const LayerMask searchedFromTriggers = LayersSearchedFromTriggers();
    // Nothing can switch a collider off during the search, as the contacts are told only after it.
    for (const Figure* figure : stirred) {
        if (figure) FindTriggerContactsOf(*figure, searchedFromTriggers);
    }
    for (std::uint32_t left = searchedFromTriggers.bits; left != 0; left &= left - 1) {
        for (const Figure* trigger : triggers[std::countr_zero(left)].all.members) {
            if (!trigger->IsStirred()) FindStirredSolidsNear(*trigger);
        }
    }
    for (Figure* figure : stirred) {
        if (figure) figure->stirredAt = -1;
    }
    stirred.clear();
    stirredSolidsIn.fill(0);
}

void World::TestTriggerContact(const Figure& figure, const Figure& other) {
    if (!figure.Meets(other) || !figure.ReportsTo(other)) return;
    if (figure.GetShape().Overlaps(other.GetShape())) contacts.AddTrigger(figure, other);
}

void World::FindTriggerContactsOf(const Figure& figure, LayerMask searchedFromTriggers) {
    if (figure.Visit() == 0) return;
    const auto test = [&](const Figure& other) { TestTriggerContact(figure, other); };
    const Rect area = figure.GetShape().Bounds();
    if (figure.IsTrigger()) {
        ForSolidsNear(area, test);
        ForTriggersNear(area, figure.MetLayers(), [&](const Figure& other) {
            if (!other.IsStirred() || figure.Visit() < other.Visit()) test(other);
        });
        return;
    }
    const LayerMask layers{figure.MetLayers().bits & ~searchedFromTriggers.bits};
    ForTriggersNear(area, layers, [&](const Figure& other) {
        if (!other.IsStirred()) test(other);
    });
}

// Box2D's boxes around the solids are wider than the solids, but a body's place and its collider's anchor may differ
// in the last digit; the search reaches that much further, and the overlap test decides.
void World::FindStirredSolidsNear(const Figure& trigger) {
    constexpr float kSlack = 1e-3f;
    const Rect bounds = trigger.GetShape().Bounds();
    const Rect area{bounds.min - Vec2(kSlack, kSlack), bounds.max + Vec2(kSlack, kSlack)};
    ForSolidsNear(area, [&](const Figure& solid) {
        if (solid.IsStirred()) TestTriggerContact(solid, trigger);
    });
}

}  // namespace physics
