/*
 * Keeps a collider's settings and place in line with what stands in the physics world. Changes
 * only set marks: CheckSettings turns a changed setting into a stale mark, and Refresh does the
 * work, entering, moving, reshaping or leaving. A visit other than 0 means that the figure is in
 * the world, as a trigger's proxy or as fixtures on a Box2D body.
 */
#include "engine/physics/figure.h"

#include <utility>

#include "engine/physics/mover.h"
#include "engine/physics/world.h"

namespace physics {
namespace {

// A child's place relative to its body wavers in the last digits as the body travels.
bool IsNear(const Affine& a, const Affine& b) {
    constexpr float kTolerance = 1e-3f;
    // Rotation and scale must match exactly, while the origin may be off by less than 0.001: a
    // shift of 0.0005 keeps the traced shape, one of 0.002 does not.
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && (a.origin - b.origin).SquaredLength() < kTolerance * kTolerance;
}

}  // namespace

Shape Figure::ShapeOf(const Collider& collider) {
    Shape shape;
    Trace(collider, collider.object->LocalToWorld(), shape);
    return shape;
}

void Figure::Trace(const Collider& collider, Affine place, Shape& shape) {
    // The offset is in the object's own space, so it turns and scales with the object.
    place.origin = place.Point(collider.offset);
    const Collider::Outline outline = collider.GetOutline();
    switch (outline.form) {
        case Collider::Form::Box: return shape.SetBox(place, outline.size);
        // A circle's outline carries its diameter: a radius of 0.5 is stored as 1 and halved again
        // here.
        case Collider::Form::Circle: return shape.SetCircle(place, outline.size.x / 2);
        case Collider::Form::Edge: return shape.SetLine(place, static_cast<const EdgeCollider&>(collider).Points());
    }
}

void Figure::SwitchOn() {
    // Joins the list first, since MarkStale does nothing while slot is below 0.
    World::Get().figures.Add(*this);
    self = &collider;
    owner = collider.object.Get();
    owner->Watch(*this);
    MarkReshaped();
}

void Figure::SwitchOff() {
    if (slot < 0) return;
    Leave();
    World::Get().ForgetStirred(*this);
    collider.object->Unwatch(*this);
    World::Get().figures.Remove(*this);
}

void Figure::MarkStale() {
    // The flag lets a figure be noted once, however many marks come before its refresh.
    if (slot < 0 || std::exchange(stale, true)) return;
    World::Get().NoteStale(*this);
}

void Figure::MarkReshaped() {
    reshaped = true;
    MarkStale();
}

void Figure::MarkChanged() {
    if (slot < 0 || std::exchange(changed, true)) return;
    World::Get().NoteChanged(*this);
}

Figure::Role Figure::ReadRole(Ref<Body> body) const {
    // A body that isn't running counts as none, so a solid collider then stands on a Box2D body of
    // its own.
    if (body && !body->IsRunning()) body = nullptr;
    return {body, std::clamp(collider.object->Layer(), 0, kLayerCount - 1), collider.isTrigger,
            !body || body->IsSimulated()};
}

Figure::Build Figure::ReadBuild() const { return {collider.GetOutline(), collider.offset, collider.bounciness}; }

// Before a step, for every collider that a setter has marked: ReadRole's comparison, with the body looked up once.
void Figure::CheckSettings() {
    changed = false;
    // A stale figure gets a Refresh anyway, which reads all of this again.
    if (stale) return;
    const Body* body = role.body.Get();
    const bool lostBody = body && !body->IsRunning();
    const bool simulated = !body || lostBody || body->IsSimulated();
    // Looks only at the body already known; a body newly switched on marks the colliders below it
    // stale itself.
    if (lostBody || simulated != role.simulated || collider.isTrigger != role.isTrigger ||
        std::clamp(owner->Layer(), 0, kLayerCount - 1) != role.layer || ReadBuild() != build) {
        MarkStale();
    }
}

Ref<Body> Figure::FindBody() const {
    // No body can be nearer than one on the collider's own object, so the search upwards is
    // skipped.
    const bool isOwn = role.body.IsAlive() && role.body->object == collider.object;
    return isOwn ? role.body : collider.GetBody();
}

void Figure::Refresh(bool settled) {
    stale = false;
    if (slot < 0) return;
    if (!settled) {
        if (const Role now = ReadRole(FindBody()); now != role) {
            // Must come before the new role is stored, as Leave goes by the old one to choose
            // between removing a trigger and removing fixtures.
            Leave();
            role = now;
            onOwnBody = role.body && role.body->object == collider.object;
        }
    }

    Affine place = owner->LocalToWorld();
    // A solid child is anchored at its body. With the child at (5, 2) and the body at (4, 2), the
    // shape is traced around (1, 0), and moving both together changes the anchor alone.
    const Vec2 anchor = !role.body || role.isTrigger ? place.origin : onOwnBody ? place.origin : role.body->Position();
    place.origin -= anchor;
    const Build wanted = settled ? build : ReadBuild();
    // The exchange stands first so that it runs, and clears the flag, whatever the other tests
    // say.
    const bool retrace = std::exchange(reshaped, false) || wanted != build || !IsNear(place, tracedPlace);
    if (visit != 0 && !retrace && anchor == shape.anchor) return;

    shape.anchor = anchor;
    if (retrace) {
        build = wanted;
        tracedPlace = place;
        Trace(collider, place, shape);
    }
    if (!role.simulated || shape.PieceCount() == 0 || !IsFinite(anchor)) return Leave();
    // Reshaping in place needs one fixture for each piece. When the count differs, leaving here
    // sets visit to 0 and the figure enters afresh below.
    if (!role.isTrigger && fixtures.size() != shape.PieceCount()) Leave();

    if (visit == 0) {
        Enter();
    } else if (retrace && !role.isTrigger) {
        ReshapeFixtures();
    } else {
        Follow();
    }
    World::Get().NoteStirred(*this);
}

void Figure::Enter() {
    // The masks are read on entering only, so a table put in use later reaches this figure when it
    // next enters.
    meets = Layers::MetBy(role.layer);
    reports = Layers::ReportedTo(role.layer);
    visit = World::Get().NextVisit();
    if (role.isTrigger) {
        proxy = World::Get().AddTrigger(*this);
    } else {
        AddFixtures();
    }
}

void Figure::AddFixtures() {
    if (role.body) {
        mover = &Mover::Of(*role.body);
    } else {
        b2BodyDef definition;
        // The definition keeps Box2D's default type, static, so a solid without a Body is not
        // pushed away.
        definition.position = ToBox2d(shape.anchor);
        ownBody = World::Get().solids.CreateBody(&definition);
    }
    b2Body& holder = mover ? mover->Attach(*this) : *ownBody;
    for (std::size_t i = 0; i < shape.PieceCount(); ++i) {
        b2FixtureDef definition;
        definition.shape = &shape.Piece(i);
        definition.friction = 0;
        definition.restitution = build.bounciness;
        // Figure::Of reads this pointer back to get from a fixture to its figure.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtures.push_back(holder.CreateFixture(&definition));
    }
}

void Figure::ReshapeFixtures() {
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        shape.CopyPiece(i, *fixtures[i]);
        fixtures[i]->SetRestitution(build.bounciness);
    }
    Follow();
    b2Body& holder = *fixtures.front()->GetBody();
    holder.SetTransform(holder.GetPosition(), 0);  // makes Box2D measure the fixtures again
}

void Figure::Follow() {
    if (role.isTrigger) return World::Get().MoveTrigger(*this, proxy);
    if (mover) return mover->PlaceAt(shape.anchor);
    ownBody->SetTransform(ToBox2d(shape.anchor), 0);
}

// A stale figure is left out, because it needs a full refresh and not just a new anchor.
void Figure::BeginCarry() { carried = onOwnBody && visit != 0 && !stale; }

void Figure::EndCarry(Vec2 anchor) {
    if (!std::exchange(carried, false)) return;
    // Refresh then takes the figure out of the world, as it does for any anchor that isn't finite.
    if (!IsFinite(anchor)) return MarkStale();
    if (anchor == shape.anchor) return;
    shape.anchor = anchor;
    World::Get().NoteStirred(*this);
}

void Figure::Leave() {
    if (std::exchange(visit, 0) == 0) return;
    if (role.isTrigger) return World::Get().RemoveTrigger(*this, proxy);
    // Fixtures go before Detach, which destroys the shared Box2D body, and its fixtures with it,
    // once the last figure has left.
    for (b2Fixture* fixture : fixtures) fixture->GetBody()->DestroyFixture(fixture);
    fixtures.clear();
    if (mover) std::exchange(mover, nullptr)->Detach(*this);
    if (ownBody) World::Get().solids.DestroyBody(std::exchange(ownBody, nullptr));
}

// These two run for every pair that Box2D or the trigger search finds, so they compare ids rather than look them up.
bool Figure::Ignores(const Figure& other) const {
    if (!ignoresSome) return false;
    const EntityId id = other.collider.Id();
    return std::ranges::any_of(collider.ignored, [&](Ref<Collider> ignored) { return ignored.Id() == id; });
}

bool Figure::Meets(const Figure& other) const {
    if (!meets.Has(other.role.layer) || owner == other.owner) return false;
    // Two colliders without a body have equal ids as well; the second test lets them meet.
    if (role.body.Id() == other.role.body.Id() && role.body) return false;
    return !Ignores(other) && !other.Ignores(*this);
}

void Figure::SetIgnored(Figure& other, bool ignore) {
    // Drops dead entries and any earlier one for this collider, so repeated calls add no
    // duplicates.
    std::erase_if(collider.ignored, [&](Ref<Collider> ignored) { return !ignored || ignored == &other.collider; });
    if (ignore) collider.ignored.emplace_back(&other.collider);
    ignoresSome = !collider.ignored.empty();
    // Makes Box2D filter pairs that already touch once more; the stirring below does the like for
    // triggers, whose contacts would otherwise be kept as resting.
    for (b2Fixture* fixture : fixtures) fixture->Refilter();
    if (visit != 0) World::Get().NoteStirred(*this);
}

}  // namespace physics
