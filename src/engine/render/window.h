// The game's window. Opening one takes long, since the graphics driver is loaded then, so it opens on a thread of its
// own while the engine starts and builds its first frame, which need nothing of the window:
//
//     Window::Opening opening("Wildmarch", 540, 960);
//     ...  // make the engine, run its first frame and build it
//     const std::unique_ptr<Window> window = opening.Take();
//     window->Present(first);
//     while (window->HandleEvents(engine)) {
//         engine.RunFrame(window->WaitForFrame());
//         window->Present();
//     }
#pragma once

#include <future>
#include <memory>
#include <string>

class DrawList;
class Engine;

class Window {
public:
    ~Window();
    Window(const Window&) = delete;

    class Opening {
    public:
        // Touches nothing of the engine.
        Opening(const std::string& title, int width, int height);
        // Waits for the window and fits the Screen to it. Throws a std::runtime_error of one line when there is no
        // display.
        std::unique_ptr<Window> Take();

    private:
        std::future<std::unique_ptr<Window>> opened;
    };

    // Feeds Input, resizes the Screen and reports focus and pause. False once the player has closed the window.
    bool HandleEvents(Engine& engine);
    // Sleeps until the next frame is due at the Screen's target rate, and returns the seconds since the last one.
    float WaitForFrame();
    void Present();
    // One built already, from the frame as it now stands.
    void Present(const DrawList& list);

private:
    struct State;
    Window(const std::string& title, int width, int height);

    std::unique_ptr<State> state;
};
