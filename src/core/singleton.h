// The base of the components of which the game keeps exactly one, and reaches from anywhere.
#pragma once

#include <string_view>

#include "engine/scene/find.h"

// A new object that outlives the scenes, named after the class that it will hold.
Ref<Object> CreateSingletonObject(std::string_view typeName);

template <class T>
class Singleton : public Component {
public:
    // The one in a loaded scene, or else a new one.
    static Ref<T> Instance() {
        if (!_instance.IsAlive()) _instance = Find<T>();
        if (!_instance) _instance = CreateSingletonObject(T::kTypeName)->template Add<T>();
        return _instance;
    }

protected:
    // The first one wins: a later one takes its whole object away.
    void OnCreate() override {
        if (_instance.IsAlive() && _instance != this) {
            object->Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> _instance;
};
