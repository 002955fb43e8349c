/*
 * Keeps a few flags and a clipboard text for the whole application, and passes other requests on
 * to the screen, the engine's options, SDL or the system's browser. Without a window the clipboard
 * lives in memory and no browser is started. Quit only raises a flag, for others to read through
 * IsQuitting.
 */
#include "engine/platform/application.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/platform/web_page.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace {

GameStatic<bool> lockedToPortrait;
GameStatic<bool> quitting;
GameStatic<std::string> clipboard;  // stands in for the system's where there is no window

bool HasWindow() { return !Engine::Options().windowless; }

// The address is one argument and no shell sees it.
void StartBrowser(std::string address) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The result is an error number, with 0 for success; on failure there is no child to wait for.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("Cannot open a browser: xdg-open is not installed");
        return;
    }
    // An ended child stays a zombie until it is waited for. The wait may be long, so it gets a
    // thread of its own, which holds a copy of the process number because this function returns
    // first.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

std::string Application::Version() { return APPLICATION_VERSION; }

std::string Application::Id() { return APPLICATION_ID; }

const std::string& Application::LaunchAddress() { return Engine::Options().launchAddress; }

int Application::TargetFrameRate() { return Screen::TargetFrameRate(); }

void Application::SetTargetFrameRate(int framesPerSecond) { Screen::SetTargetFrameRate(framesPerSecond); }

void Application::LockToPortrait() { lockedToPortrait = true; }

bool Application::IsLockedToPortrait() { return lockedToPortrait; }

void Application::OpenUrl(std::string_view address) {
    Log::Info("Open address: " + std::string(address));
    if (HasWindow() && IsWebAddress(address)) StartBrowser(std::string(address));
}

void Application::SetClipboard(const std::string& text) {
    clipboard = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string Application::Clipboard() {
    if (!HasWindow()) return clipboard;
    char* held = SDL_GetClipboardText();
    std::string text = held;
    // SDL hands over the buffer, so it is freed here, after the text has been copied.
    SDL_free(held);
    return text;
}

void Application::Quit() { quitting = true; }

bool Application::IsQuitting() { return quitting; }
