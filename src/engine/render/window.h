// The game's window. Make it after the engine:
//
//     Window window("Wildmarch", 540, 960);
//     while (window.HandleEvents(engine)) {
//         engine.RunFrame(window.WaitForFrame());
//         window.Present();
//     }
#pragma once

#include <memory>
#include <string>

class Engine;

class Window {
public:
    // Throws a std::runtime_error of one line when there is no display.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;

    // Feeds Input, resizes the Screen and reports focus and pause. False once the player has closed the window.
    bool HandleEvents(Engine& engine);
    // Sleeps until the next frame is due at the Screen's target rate, and returns the seconds since the last one.
    float WaitForFrame();
    void Present();

private:
    struct State;
    std::unique_ptr<State> state;
};
