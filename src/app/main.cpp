/*
 * Starts the game from the command line and runs it until it quits. main parses the options and
 * turns failures into a message and an exit code; Play sets up the host, loads the first scene,
 * and then alternates between running a frame and presenting it.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/game_host.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "engine/text/culture.h"

namespace {

void Play(LaunchOptions options) {
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = DataFolder::DefaultPath("wildmarch");
    options.engine.windowless = false;
    options.engine.seed = std::random_device()();

    Window::Opening opening("Wildmarch", options.engine.width, options.engine.height);
    GameHost host(options);
    Engine& engine = host.GetEngine();
    Culture::SetDevice(Culture::SystemLocale());

    // The first frame is run and rasterised while the window opens, at the size asked for. One laid out for another
    // size is not shown.
    Scenes::Load(GameHost::kFirstScene);
    // There is no earlier frame to measure from, so the step is one frame at the target rate: 1/60
    // of a second if that is 60.
    engine.RunFrame(1.f / static_cast<float>(Screen::TargetFrameRate()));
    const Vec2 laidOutFor = Screen::Size();
    const DrawList& first = Renderer::BuildFrame();
    const std::unique_ptr<Window> window = opening.Take();
    if (Screen::Size() == laidOutFor) window->Present(first);

    while (!Application::IsQuitting() && window->HandleEvents(engine)) {
        engine.RunFrame(window->WaitForFrame());
        window->Present();
    }
    // Runs while the window and the host still exist; both are destroyed as Play returns, the
    // window first.
    engine.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App commandLine("Wildmarch: hold off the sea with street food. The mouse is your finger.", "wildmarch");
    options.AddTo(commandLine);
    commandLine.add_flag("--dev-keys", options.engine.devKeys, "Let the developer keys through; they change your save");
    commandLine.add_option("address", options.engine.launchAddress, "The launch address: a deep link into the game");
    commandLine.set_version_flag("--version", Application::Version());

    try {
        commandLine.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& error) {
        std::cerr << "wildmarch: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
