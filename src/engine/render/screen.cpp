/*
 * Works out the size of the play area and holds the frame rate to aim for. Until Resize stores a
 * size, Size derives one from the engine's options through PlayAreaIn; afterwards the stored one
 * is the answer. Resize stores before it raises resized, so a listener that asks for Size gets the
 * new one.
 */
#include "engine/render/screen.h"

#include <optional>

#include "engine/base/game_static.h"
#include "engine/scene/engine.h"

namespace {

constexpr float kWidestShape = 3.f / 4;
constexpr float kNarrowestShape = 9.f / 21;

GameStatic<std::optional<Vec2>> resizedTo;
GameStatic<int> targetFrameRate(60);

}  // namespace

Vec2 Screen::Size() {
    if (*resizedTo) return **resizedTo;
    return PlayAreaIn(Engine::Options().width, Engine::Options().height).Size();
}

void Screen::Resize(int width, int height) {
    const Vec2 size(std::max(width, 1), std::max(height, 1));
    if (size == Size()) return;
    *resizedTo = size;
    RunGuarded(nullptr, [] { resized(); });
}

int Screen::TargetFrameRate() { return targetFrameRate; }

void Screen::SetTargetFrameRate(int rate) { targetFrameRate = std::max(rate, 1); }

Rect Screen::PlayAreaIn(int windowWidth, int windowHeight) {
    // A window of 1920 by 1080 gives 810 by 1080 at (555, 0), and one of 900 by 3000 gives 900 by
    // 2100 at (0, 450).
    const int width = std::max(1, std::min(windowWidth, RoundToInt(windowHeight * kWidestShape)));
    const int height = std::max(1, std::min(windowHeight, RoundToInt(windowWidth / kNarrowestShape)));
    const Vec2 corner((windowWidth - width) / 2, (windowHeight - height) / 2);
    return {corner, corner + Vec2(width, height)};
}
