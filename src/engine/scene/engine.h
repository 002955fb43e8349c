// The engine's life and its frame. There is one at a time; when it ends, everything of the game is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct EngineOptions {
    std::string assetFolder;  // the assets/ of the source tree
    std::string builtFolder;  // what the build renders: sound/ and music/
    std::string dataFolder;   // saves and preferences
    std::uint64_t seed = 1;
    std::function<double()> calendar;  // Unix seconds; the system's clock when empty
    bool windowless = true;            // frames are then exact, and requests are answered in game time
    int width = 540, height = 960;
    bool devKeys = false;
    std::string launchAddress;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;

    static const EngineOptions& Options();

    // One frame, from input to layout. Drawing is left to the caller.
    void RunFrame(float seconds = 1.f / 60);

    // Tell every component.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    // Runs the quit steps, then writes and sends what is pending.
    void Quit();
};

// The moments at which the engine's modules do their work, in the order of a frame.
enum class Phase {
    Startup,  // once
    Input,
    Requests,
    // scene closes and loads
    // OnPhysicsStep, then:
    Physics,  // for each physics step
    // OnFrame; routines and delayed calls
    Motion,
    // OnLateFrame; destruction
    Layout,
    FrameEnd,
    Quit,      // once, after OnQuit; not after a crash
    Shutdown,  // once, after every object is gone and before the GameStatics are reset
};

// A module joins the frame with a static one of these. Within a phase, a lower `order` goes first.
struct PhaseHook {
    PhaseHook(Phase phase, void (*work)(), int order = 0);
};

// Runs game code on behalf of a module: what it throws is logged with the place's path, and the frame goes on.
void RunGuarded(const class Entity* place, const std::function<void()>& work);
