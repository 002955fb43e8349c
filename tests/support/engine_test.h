// The fixture of every test that needs a running engine. Any exception that a step throws fails the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Loads a small scene named "Test" at once.
    void LoadScene(std::string_view yaml) { Scenes::LoadText("Test", yaml); }

    void PlayFrames(int count = 1);
    // Asks for a scene as the game does while it draws its frames: between a drawn frame and the next, after the frame
    // that takes the request.
    void LoadAmidDrawnFrames(std::string_view scene);
    void Play(float seconds);
    // False when the time runs out first.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 30);

    // Quits and starts again on the same data folder, with the options as they now stand.
    void Restart();
    void AdvanceCalendar(double seconds) { calendarStart += seconds; }

    bool Logged(std::string_view part) const;
    // Accepts the exceptions thrown so far, and says how many there were.
    int TakeExceptions();

    EngineOptions options;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> log;
    double calendarStart = 1767268800;  // noon UTC on Thursday 1 January 2026; game time is added to it

private:
    int exceptionsSeen;
};
