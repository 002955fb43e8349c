// Sequences that wait: coroutines that the engine resumes on the main thread.
//
//     Routine Door::OpenSlowly(float delay) {   // parameters by value; never a capturing lambda
//         co_await Seconds(delay);
//         const int code = co_await AskForCode();   // a Task<int>, or another Routine, runs inside this one
//     }
//     Start(OpenSlowly(1));
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/ref.h"

struct RoutineState;

// What the engine keeps in each coroutine of a running routine.
struct RoutineFrame {
    RoutineFrame() = default;
    // A member function's coroutine receives its `*this` here, and ends with it.
    template <class First, class... Rest>
    explicit RoutineFrame(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Entity, First>) owner = first.Id();
    }

    struct Return {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept {
            return ended.promise().Leave();
        }
        void await_resume() noexcept {}
    };
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    // Both return the coroutine to go on with.
    std::coroutine_handle<> EnterFrom(RoutineFrame& awaiting);
    std::coroutine_handle<> Leave() noexcept;

    std::coroutine_handle<> coroutine;
    std::optional<EntityId> owner;
    RoutineFrame* caller = nullptr;
    RoutineState* state = nullptr;
    std::exception_ptr exception;
};

template <class T>
struct TaskResult {
    void return_value(T value) { result.emplace(std::move(value)); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

// A coroutine with a result. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : RoutineFrame, TaskResult<T> {
        using RoutineFrame::RoutineFrame;
        Task get_return_object() {
            coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    ~Task() {
        if (promise) promise->coroutine.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
        return promise->EnterFrom(awaiting.promise());
    }
    T await_resume() {
        if (promise->exception) std::rethrow_exception(promise->exception);
        return promise->Take();
    }

    RoutineFrame& Frame() const { return *promise; }

private:
    explicit Task(promise_type* promise) : promise(promise) {}
    promise_type* promise;
};

using Routine = Task<void>;

// What a routine awaits. Apart from EndOfFrame, no wait ends in the frame that began it.
struct [[nodiscard]] Wait {
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        Begin(awaiting.promise());
    }
    void await_resume() const {}
    void Begin(RoutineFrame& frame);

    Moment moment = Moment::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait NextPhysicsStep() { return {.moment = Wait::Moment::PhysicsStep}; }
inline Wait EndOfFrame() { return {.moment = Wait::Moment::EndOfFrame}; }
// Asks once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

// A started routine or delayed call. Dropping the handle stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();
    Wait Finished() const;

private:
    std::weak_ptr<RoutineState> state;
};

// Starts a routine that belongs to no object, such as a request whose reply must be handled whatever closes meanwhile.
RoutineHandle StartDetached(Routine routine);
