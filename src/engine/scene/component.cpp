/*
 * Keeps the table of component classes by name, and passes what a component asks for on to
 * Lifecycle and Routines. REGISTER fills the table during static initialisation and
 * ComponentType::Find reads it. Delayed calls are small coroutines started under a kind of their
 * own, so CancelDelayedCalls and StopAllRoutines leave each other's work alone.
 */
#include "engine/scene/component.h"

#include <map>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/routines.h"

namespace {

// Made at first use, because REGISTER runs in the static initialisers of other source files, whose
// order is not fixed.
std::map<std::string_view, const ComponentType*>& Types() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

// Takes the call by value: the coroutine keeps its parameters across the wait, where a reference
// could dangle.
Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

// Counts from the first call, so that a period which is no whole number of frames does not drift.
Routine CallEvery(float firstDelay, float period, std::function<void()> call) {
    // With a period of 1 and a call due at 10, one made at 10.02 sets the next for 11, not 11.02.
    // Made as late as 13.5, it sets the next for 13.5, so the missed ones are not made up for.
    for (double due = Time::PreciseNow() + firstDelay;; due = std::max(due + period, Time::PreciseNow())) {
        co_await Seconds(static_cast<float>(due - Time::PreciseNow()));
        call();
    }
}

}  // namespace

bool ComponentType::Is(const ComponentType& other) const { return this == &other || (base && base->Is(other)); }

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = Types().find(name);
    return entry == Types().end() ? nullptr : entry->second;
}

// A second class of the same name throws, which during static initialisation ends the program.
bool ComponentType::Register(const ComponentType& type) {
    if (Types().emplace(type.name, &type).second) return true;
    throw std::logic_error("two components are named " + std::string(type.name));
}

const ComponentType& Component::StaticType() {
    static const ComponentType type{"Component", nullptr, nullptr};
    return type;
}

const ComponentType& Component::GetType() const { return StaticType(); }

void Component::Describe(Description& description) {
    describing::Describer describer{description};
    describer.AddAction<Component, &Component::SetEnabled>("SetEnabled");
}

std::string Component::Path() const { return object->Path() + ":" + std::string(GetType().name); }

void Component::SetEnabled(bool value) {
    enabled = value;
    Lifecycle::Refresh(*this);
}

void Component::Destroy() { Lifecycle::Destroy(*this); }

RoutineHandle Component::Start(Routine routine) {
    // Tasks and delayed calls skip this test, so they can begin on an inactive object.
    if (indexed) return Routines::Start(std::move(routine), Routines::Kind::Routine, this);
    Log::Warning("A routine was not started, since its object is inactive: " + Path());
    return {};
}

void Component::StopAllRoutines() { Routines::Stop(*this, Routines::Kind::Routine); }

RoutineHandle Component::StartTask(Routine task) {
    return Routines::Start(std::move(task), Routines::Kind::Task, this);
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
    return Routines::Start(CallAfter(seconds, std::move(call)), Routines::Kind::DelayedCall, this);
}

RoutineHandle Component::Every(float firstDelay, float period, std::function<void()> call) {
    return Routines::Start(CallEvery(firstDelay, period, std::move(call)), Routines::Kind::DelayedCall, this);
}

void Component::CancelDelayedCalls() { Routines::Stop(*this, Routines::Kind::DelayedCall); }

void Component::DeliverContact(Step step, const Collision& contact) { Lifecycle::DeliverContact(*this, step, contact); }

OwnObject::operator Ref<Object>() const { return held; }

OwnObject::operator Ref<Entity>() const { return Ref<Entity>(held); }

EntityId OwnObject::Id() const { return held ? held->Id() : EntityId(); }

bool OwnObject::IsAlive() const { return held && !held->IsDestroyed(); }

bool OwnObject::operator==(const Entity* other) const { return held == other; }
