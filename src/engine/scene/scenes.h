// The stack of loaded scenes. A scene is the file of its name anywhere below assets/scenes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

class Scenes {
public:
    // Both happen at the beginning of the next frame, closes first. The same name may be loaded twice. While frames are
    // drawn, a large scene is read over a few frames, and is loading until all of it is read: nothing of it runs or is
    // found before that.
    static void Load(std::string_view name);
    // The same, for a screen that opens over the one that asks for it: `whenShown` runs as the first frame that draws
    // the new scene is built, before it is drawn (see IsShown), so that what the screen below hides under it goes in
    // the same frame as that scene shows, and none in between shows the one without the other. Never when the scene is
    // closed, or fails to load, before that.
    static void LoadOver(std::string_view name, std::function<void()> whenShown);
    // Cancels a pending load of that name, the one being read first, or else closes the oldest such scene that is not
    // already closing.
    static void Close(std::string_view name);

    // True once the scene's start steps have run, until it is closed.
    static bool IsLoaded(std::string_view name);
    // Loaded, and drawn in the frames. While frames are drawn, one that opens is left out of them until the pictures
    // that it shows are rasterised, on other threads, so that no frame waits for them: a screen shows a frame or a few
    // later, whole. Without frames, as soon as it is loaded.
    static bool IsShown(std::string_view name);
    // Asked for, and not yet loaded.
    static bool IsLoading(std::string_view name);
    // Some scene is asked for, being read or held back from the frames. Taps then go nowhere (see ArrivedReceiverOf):
    // the screen that they would land on is about to be covered, and a button that opens one must not open two.
    static bool AnyOpening();
    static bool Exists(std::string_view name);
    // Oldest first.
    static std::vector<std::string> Loaded();
    // The top objects of every scene, oldest scene first, and then those that outlive scenes.
    static std::vector<Ref<Object>> TopObjects();

    // Loads a scene from a text at once, start steps included, and shows it. For tests.
    static void LoadText(std::string_view name, std::string_view yaml);

    static inline Event<std::string> loaded, closed;
};
