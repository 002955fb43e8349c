// The engine's side of scenes.h. Internal to the scene model.
#pragma once

class Object;

class SceneStack {
public:
    // Where an object without a parent goes.
    static Object& DefaultRoot();
    // Carries out the closes, and then the loads, that were asked for before this call.
    static void ApplyChanges();
};
