/*
 * Compares the pairs that touch in this step with those of the last and turns the difference into
 * enter, stay and exit reports. KeepResting has to run first, as it empties the lists that Add
 * then fills; Deliver joins them, reports the exits and then the rest. A side is known by its
 * collider and visit together, so one that left and came back counts as a new partner.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/physics/figure.h"

namespace physics {
namespace {

void TellComponents(Object& object, Component::Step step, const Collision& collision) {
    // By index, since a step may add a component.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.ListensTo(step) && component.IsRunning()) component.DeliverContact(step, collision);
    }
}

// A collider on its body's own object, as a crowd's are, tells that object alone, and its body is not looked up.
void Tell(Collider& collider, Component::Step step, const Collision& collision) {
    // Fetched before the collider's own components run, as these may change which body it has.
    const Ref<Body> elsewhere = Figure::Of(collider).BodyElsewhere();
    TellComponents(*collider.object, step, collision);
    if (elsewhere) TellComponents(*elsewhere->object, step, collision);
}

}  // namespace

const Figure* Contacts::Side::Find() const {
    const Figure* figure = collider ? &Figure::Of(*collider) : nullptr;
    // A collider switched off and on again has a new visit, so a contact from its earlier stay
    // finds nothing.
    return figure && figure->Visit() == visit ? figure : nullptr;
}

void Contacts::KeepResting() {
    const auto rests = [](const Side& side) {
        const Figure* figure = side.Find();
        return figure && !figure->IsStirred();
    };
    resting.clear();
    fresh.clear();
    for (const Contact& contact : known) {
        if (contact.isTrigger && rests(contact.first) && rests(contact.second)) resting.push_back(contact);
    }
}

void Contacts::Add(const Figure& a, const Figure& b, bool isTrigger, Vec2 point, Vec2 normal) {
    // Keeps the lower visit first, so a pair has one key whichever way it was found: visits 7 and
    // 3 are stored as (3, 7), and a normal of (1, 0) becomes (-1, 0).
    if (a.Visit() > b.Visit()) return Add(b, a, isTrigger, point, -normal);
    fresh.push_back({{&a.collider, a.Visit()}, {&b.collider, b.Visit()}, point, normal, isTrigger});
}

void Contacts::SortFound() {
    std::ranges::sort(fresh, {}, &Contact::Key);
    found.clear();
    // Merging needs both lists in key order; resting has it already, being picked in order from
    // known.
    std::ranges::merge(resting, fresh, std::back_inserter(found), {}, &Contact::Key, &Contact::Key);
    // Colliders of several pieces can be found more than once in a step; one contact per key
    // remains.
    found.erase(std::ranges::unique(found, {}, &Contact::Key).begin(), found.end());
}

// Also carries over which of the contacts that go on have been reported as begun.
void Contacts::ReportEnded() {
    auto match = found.begin();
    // Both lists are in key order, so one walk suffices. With (1,2), (1,5) known and (1,5), (2,3)
    // found, the first has ended and the second goes on.
    for (const Contact& old : known) {
        while (match != found.end() && match->Key() < old.Key()) ++match;
        if (match != found.end() && match->Key() == old.Key()) {
            match->entered = old.entered;
        } else if (old.entered && old.first.collider && old.second.collider) {
            Report(old, old.isTrigger ? Component::kTriggerExit : Component::kCollisionExit);
        }
    }
}

void Contacts::Deliver() {
    SortFound();
    ReportEnded();
    known.swap(found);
    for (Contact& contact : known) {
        if (!contact.first.Find() || !contact.second.Find()) continue;  // an earlier report switched it off
        if (std::exchange(contact.entered, true)) {
            Report(contact, contact.isTrigger ? Component::kTriggerStay : Component::kCollisionStay);
        } else {
            Report(contact, contact.isTrigger ? Component::kTriggerEnter : Component::kCollisionEnter);
        }
    }
}

void Contacts::Report(const Contact& contact, Component::Step step) {
    Collider& first = *contact.first.collider;
    Collider& second = *contact.second.collider;
    // Both sides hear a normal that points from the other collider towards themselves.
    Tell(first, step, {second, contact.point, -contact.normal});
    Tell(second, step, {first, contact.point, contact.normal});
}

}  // namespace physics
