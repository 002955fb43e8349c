/*
 * Starts opening a window, loads a scene and builds a frame before taking it, then presents that
 * frame and runs another. A failed opening must surface as an exception from Take.
 */
#include "engine/render/window.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace {

// SDL's window that shows nothing, which needs no display.
class OpeningWindow : public EngineTest {
protected:
    // SDL reads this variable when its video starts, so it must be set before a test creates its
    // Opening.
    OpeningWindow() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~OpeningWindow() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(OpeningWindow, IsTakenFittedToTheScreenAndShowsAFrameBuiltMeanwhile) {
    Window::Opening opening("Test", 600, 1000);
    LoadScene("[{name: Box, at: [1, 2]}]");
    PlayFrames();
    const DrawList& first = Renderer::BuildFrame();
    const std::unique_ptr<Window> window = opening.Take();
    EXPECT_EQ(Screen::Size(), Screen::PlayAreaIn(600, 1000).Size());
    window->Present(first);
    EXPECT_TRUE(window->HandleEvents(*engine));
    engine->RunFrame(window->WaitForFrame());
    window->Present();
}

TEST_F(OpeningWindow, PassesOnWhyItCouldNotOpen) {
    // Replaces the fixture's "dummy" with a driver SDL does not have.
    setenv("SDL_VIDEODRIVER", "wildmarch-nowhere", 1);
    Window::Opening opening("Test", 600, 1000);
    EXPECT_THROW(opening.Take(), std::runtime_error);
}

}  // namespace
