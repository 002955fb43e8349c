// An ordered multicast event. Every listener has an owner and ends with it, so a static event needs no reset.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

template <class... Args>
class Event {
public:
    void Add(Ref<Entity> owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners, [](const auto& entry) { return !entry->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(listener)}));
    }
    template <class Owner, class Class, class... Parameters>
    void Add(Owner* owner, void (Class::*method)(Parameters...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Removes every listener of that owner, also while the event is being raised.
    void Remove(Ref<Entity> owner) {
        RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    // Calls the listeners in the order in which they were added. One added meanwhile waits for the next time.
    void operator()(Args... args) const {
        if (listeners.empty()) return;
        for (const auto& listener : std::vector(listeners)) {
            if (listener->owner.IsAlive()) listener->call(args...);
        }
    }

private:
    struct Listener {
        Ref<Entity> owner;
        std::function<void(Args...)> call;
    };

    void RemoveIf(auto matches) {
        for (const auto& listener : listeners) {
            if (matches(*listener)) listener->owner = nullptr;
        }
        std::erase_if(listeners, [](const auto& entry) { return !entry->owner; });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};
