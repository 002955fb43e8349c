// A behaviour attached to an object. Override the steps that it needs.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/data/describe.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Component;
class Object;

struct ComponentType {
    std::string_view name;
    const ComponentType* base;
    std::unique_ptr<Component> (*create)();  // null for an abstract class

    bool Is(const ComponentType& other) const;
    static const ComponentType* Find(std::string_view name);
    static bool Register(const ComponentType& type);
};

// What two solid colliders report.
struct Collision {
    Collider& other;
    Vec2 point;
    Vec2 normal;  // from the other towards this one
};

// A component's object, which lasts as long as the component does, since the object owns it. It is held by address, so
// that reaching it reads no slot of the table of entities, as a Ref would: the walks over a crowd reach the objects
// of thousands of components every frame. It is never copied; what keeps it takes it as a Ref.
class OwnObject : public AddressHold<Object> {
public:
    operator Ref<Object>() const;
    operator Ref<Entity>() const;
    EntityId Id() const;
    bool IsAlive() const;
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Ref<Object>(*this) == other;
    }
    bool operator==(const Entity* other) const;
    bool operator==(const OwnObject& other) const { return held == other.held; }

private:
    friend class Lifecycle;
};

class Component : public Entity {
public:
    // What it is attached to. Set before any step runs, by the lifecycle alone.
    OwnObject object;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active with all its parents.
    bool IsRunning() const { return running; }
    // Takes this component off its object.
    void Destroy();

    // Runs a routine to its first wait. It stops when this object is deactivated or this component destroyed.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();
    // The same, but like the delayed calls below it goes on while the object is inactive.
    RoutineHandle StartTask(Routine task);
    RoutineHandle After(float seconds, std::function<void()> call);
    RoutineHandle Every(float firstDelay, float period, std::function<void()> call);
    void CancelDelayedCalls();

    std::string Path() const override;

    // The steps that come often. A class is only asked for those that it overrides.
    enum Step : unsigned {
        kFrame = 1 << 0,
        kLateFrame = 1 << 1,
        kPhysicsStep = 1 << 2,
        kTriggerEnter = 1 << 3,
        kTriggerStay = 1 << 4,
        kTriggerExit = 1 << 5,
        kCollisionEnter = 1 << 6,
        kCollisionStay = 1 << 7,
        kCollisionExit = 1 << 8,
    };
    bool ListensTo(unsigned steps) const { return (listening & steps) != 0; }
    // For the physics: runs one contact step, after any pending start steps, and logs what it throws.
    void DeliverContact(Step step, const Collision& contact);

    static const ComponentType& StaticType();
    virtual const ComponentType& GetType() const;
    virtual void Describe(Description& description);
    // After a described field was written past its setter, as an animation does.
    virtual void OnFieldWritten() {}
    // While it grows or fades its object into sight, the controls there take no taps: a player taps what he has seen.
    virtual bool IsBringingIn() const { return false; }

protected:
    // Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the component's first frame, physics or contact step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if OnCreate ran.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    // These take the component off the step's list, which is why an override cannot call them.
    virtual void OnFrame() { listening &= ~kFrame; }
    virtual void OnLateFrame() { listening &= ~kLateFrame; }  // after routines, tweens and animators
    virtual void OnPhysicsStep() { listening &= ~kPhysicsStep; }
    virtual void OnTriggerEnter(Collider&) { listening &= ~kTriggerEnter; }
    virtual void OnTriggerStay(Collider&) { listening &= ~kTriggerStay; }
    virtual void OnTriggerExit(Collider&) { listening &= ~kTriggerExit; }
    virtual void OnCollisionEnter(const Collision&) { listening &= ~kCollisionEnter; }
    virtual void OnCollisionStay(const Collision&) { listening &= ~kCollisionStay; }
    virtual void OnCollisionExit(const Collision&) { listening &= ~kCollisionExit; }

    friend class Lifecycle;
    unsigned listening = ~0u;
    unsigned listed = 0;  // the step lists that hold it
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool indexed = false;
};

template <class T>
constexpr auto ComponentFactory() -> std::unique_ptr<Component> (*)() {
    if constexpr (std::is_abstract_v<T>) {
        return nullptr;
    } else {
        return []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
}

// See engine/data/describe.h. What follows it in the class is public.
#define DESCRIBE(Type, Base, ...)                              \
public:                                                        \
    using Self = Type;                                         \
    using DescribedBase = Base;                                \
    static constexpr std::string_view kTypeName = #Type;       \
    static const ComponentType& StaticType();                  \
    const ComponentType& GetType() const override;             \
    void Describe(Description& description) override;          \
    template <class Describer>                                 \
    void DescribeOwn([[maybe_unused]] Describer& describer_) { \
        __VA_ARGS__;                                           \
    }

#define REGISTER(Type)                                                                                      \
    const ComponentType& Type::StaticType() {                                                               \
        static const ComponentType type{kTypeName, &DescribedBase::StaticType(), ComponentFactory<Type>()}; \
        return type;                                                                                        \
    }                                                                                                       \
    const ComponentType& Type::GetType() const { return StaticType(); }                                     \
    void Type::Describe(Description& into_) {                                                               \
        DescribedBase::Describe(into_);                                                                     \
        describing::Describer describer_{into_};                                                            \
        DescribeOwn(describer_);                                                                            \
    }                                                                                                       \
    [[maybe_unused]] static const bool kRegistered##Type = ComponentType::Register(Type::StaticType());
