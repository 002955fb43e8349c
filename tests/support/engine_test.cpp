/*
 * Runs an engine inside a test, frame by frame, on a temporary data folder that lasts as long as
 * the fixture. Restart builds a new engine from the same options, so stored data survives it.
 * Exceptions are counted through the log, and the destructor fails the test for those that
 * TakeExceptions has not accepted.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace fs = std::filesystem;

namespace {

std::string MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "wildmarch-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

EngineTest::EngineTest() : exceptionsSeen(Log::ExceptionCount()) {
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // A program in /w/out/debug finds its assets in /w/assets.
    options.assetFolder = (buildFolder.parent_path().parent_path() / "assets").string();
    options.builtFolder = buildFolder.string();
    options.dataFolder = MakeTemporaryFolder();
    // Reads calendarStart at each call, so AdvanceCalendar works on a running engine.
    options.calendar = [this] { return calendarStart + Time::PreciseNow(); };
    Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    engine = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still catches its last lines and before its folder is
    // removed. The sink must then be cleared, as it captures this fixture.
    engine.reset();
    Log::SetSink({});
    EXPECT_EQ(TakeExceptions(), 0) << Log::LastException();
    std::error_code ignored;
    fs::remove_all(options.dataFolder, ignored);
}

void EngineTest::PlayFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
}

void EngineTest::LoadAmidDrawnFrames(std::string_view scene) {
    Renderer::BuildFrame();
    Scenes::Load(scene);
    PlayFrames();
    Renderer::BuildFrame();
}

void EngineTest::Play(float seconds) { PlayFrames(RoundToInt(seconds * 60)); }

bool EngineTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is also checked after the last frame: one second gives 60 frames and 61
    // checks.
    for (int frames = RoundToInt(seconds * 60); !condition(); --frames) {
        if (frames <= 0) return false;
        engine->RunFrame();
    }
    return true;
}

void EngineTest::Restart() {
    engine->Quit();
    // Adds the time played to the start before the engine is replaced, so that the calendar goes
    // on from there.
    calendarStart += Time::PreciseNow();
    engine.reset();
    engine = std::make_unique<Engine>(options);
}

bool EngineTest::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

int EngineTest::TakeExceptions() {
    // With 3 seen and a count of 5 this returns 2, and 0 if asked again.
    return Log::ExceptionCount() - std::exchange(exceptionsSeen, Log::ExceptionCount());
}
