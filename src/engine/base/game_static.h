// A static value that goes back to how it began whenever the engine stops, so that no game leaks into the next.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class GameStatics {
public:
    static void Enlist(std::function<void()> reset);
    static void ResetAll();
};

template <class T>
class GameStatic {
public:
    GameStatic() {
        GameStatics::Enlist([this] {
            std::destroy_at(&value);
            std::construct_at(&value);
        });
    }
    explicit GameStatic(T first) : value(first) {
        GameStatics::Enlist([this, first] { value = first; });
    }
    GameStatic(const GameStatic&) = delete;

    GameStatic& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};
