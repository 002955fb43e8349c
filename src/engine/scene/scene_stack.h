// The engine's side of scenes.h. Internal to the scene model.
#pragma once

class Object;

class SceneStack {
public:
    // Where an object without a parent goes.
    static Object& DefaultRoot();
    // Carries out the closes, and then the loads, that were asked for before this call.
    static void ApplyChanges();

    // Once frames are drawn, a scene that opens is held back from them until the renderer shows it, when a frame
    // finds every picture of it ready (see Scenes::IsShown). A scene of a text opens shown.
    static void HoldNewScenes();
    static bool AnyHeld();
    // The hidden root of a scene that is held back.
    static bool IsHeld(const Object* root);
    // Held back, and read before this frame: the pictures of such a scene are asked for, from the frame after the one
    // that finished reading it, so that its first layout of texts does not land in that frame too.
    static bool IsGathered(const Object* root);
    static bool AnyGathered();
    // Those gathered, or with `all` every scene held back (for a picture taken).
    static void ShowHeld(bool all);
};
