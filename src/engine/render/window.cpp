#include "engine/render/window.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/presenter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace {

using Clock = std::chrono::steady_clock;
using WindowHandle = SdlHandle<SDL_Window, SDL_DestroyWindow>;

constexpr int kSmallestWidth = 180, kSmallestHeight = 320;

struct VideoSystem {
    VideoSystem() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Wayland cannot work without this folder, and its library prints a complaint of its own when it is tried.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// With no display SDL falls back on a driver that shows nothing. That is only right when it was asked for.
bool IsInvisibleByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

WindowHandle OpenWindow(const std::string& title, int width, int height) {
    if (IsInvisibleByAccident()) throw std::runtime_error("There is no display to open a window on");
    WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
    return window;
}

// What SDL keeps for a thread, such as its last error, it frees by itself only on the threads that it made.
struct ThreadCleanUp {
    ThreadCleanUp() = default;
    ThreadCleanUp(const ThreadCleanUp&) = delete;
    ~ThreadCleanUp() { SDL_TLSCleanup(); }
};

void FeedClipboard() {
    char* text = SDL_GetClipboardText();
    Input::FeedText(text);
    SDL_free(text);
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (event.keysym.mod & KMOD_CTRL) {
        if (code == SDLK_v && Input::IsTyping()) FeedClipboard();
        return;
    }
    if (event.repeat && code != SDLK_BACKSPACE) return;
    if (code == SDLK_KP_ENTER) Input::FeedKey(Key::Enter);
    if (code > 0 && code < SDLK_DELETE) Input::FeedKey(KeyOf(static_cast<char>(code)));
}

}  // namespace

struct Window::State {
    State(const std::string& title, int width, int height)
        : window(OpenWindow(title, width, height)), presenter(window.get()) {}

    void FitScreen() {
        const Vec2 output = presenter.OutputSize();
        area = Screen::PlayAreaIn(RoundToInt(output.x), RoundToInt(output.y));
        Screen::Resize(RoundToInt(area.Size().x), RoundToInt(area.Size().y));
    }

    // The mouse reports in the desktop's units, which on a dense display are several pixels.
    Vec2 OnScreen(int x, int y) const {
        int width = 1;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        const Vec2 pixel = Vec2(x + 0.5f, y + 0.5f) * (presenter.OutputSize().x / width);
        return {pixel.x - area.min.x, area.max.y - pixel.y};
    }

    void Handle(const SDL_Event& event, Engine& engine) {
        switch (event.type) {
            case SDL_QUIT: closed = true; return;
            case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event, engine);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
            case SDL_MOUSEMOTION: return Input::FeedPointerMove(OnScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
            case SDL_KEYDOWN: return FeedKey(event.key);
            case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
            case SDL_RENDER_DEVICE_RESET: return presenter.ForgetTextures();
        }
    }

    // A press on a bar is not on the screen at all.
    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = OnScreen(event.x, event.y);
        const bool down = event.state == SDL_PRESSED && Screen::Bounds().Contains(point);
        if (std::exchange(pointerDown, down)) Input::FeedPointerUp(point);
        if (down) Input::FeedPointerDown(point);
    }

    void HandleWindowEvent(int kind, Engine& engine) {
        switch (kind) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreen();
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED, engine);
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true, engine);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimized(false, engine);
        }
    }

    void SetFocused(bool value, Engine& engine) {
        if (std::exchange(focused, value) != value) engine.NotifyFocus(value);
    }

    void SetMinimized(bool value, Engine& engine) {
        if (std::exchange(minimized, value) != value) engine.NotifyPause(value);
    }

    VideoSystem video;
    WindowHandle window;
    Presenter presenter;
    Rect area;  // in the window's pixels from its top left
    bool closed = false, focused = true, minimized = false, pointerDown = false, presented = false;
    Clock::time_point lastFrame = Clock::now(), due = lastFrame;
};

Window::Window(const std::string& title, int width, int height)
    : state(std::make_unique<State>(title, width, height)) {}

Window::Opening::Opening(const std::string& title, int width, int height)
    : opened(std::async(std::launch::async, [=] {
          const ThreadCleanUp cleanUp;
          std::unique_ptr<Window> window(new Window(title, width, height));
          // The drawing context is made current again on the thread that draws, at its first use there.
          if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(window->state->window.get(), nullptr);
          return window;
      })) {}

std::unique_ptr<Window> Window::Opening::Take() {
    std::unique_ptr<Window> window = opened.get();
    window->state->FitScreen();
    return window;
}

Window::~Window() = default;

bool Window::HandleEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) state->Handle(event, engine);
    return !state->closed;
}

float Window::WaitForFrame() {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / Screen::TargetFrameRate();
    // Counted from when the last one was due, so that oversleeping does not add up; a late frame is not made up for.
    state->due = std::max(state->due + period, Clock::now());
    std::this_thread::sleep_until(state->due);
    const std::chrono::duration<float> elapsed = state->due - std::exchange(state->lastFrame, state->due);
    return std::min(elapsed.count(), Time::kLongestFrame);
}

void Window::Present() { Present(Renderer::BuildFrame()); }

void Window::Present(const DrawList& list) {
    if (!state->minimized) state->presenter.Present(list, state->area);
    // The frames are paced from the first one shown, however long the window took to open.
    if (!std::exchange(state->presented, true)) state->lastFrame = state->due = Clock::now();
}
