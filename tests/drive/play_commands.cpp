// Letting time pass, and what a finger does.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "drive/driver.h"
#include "drive/report.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/ui_probe.h"

namespace {

// A part of a shown text is enough, so a script need not give the whole label.
bool IsTextShown(const std::string& part) {
    return std::ranges::any_of(UiProbe::VisibleTexts(), [&](const std::string& text) { return Contains(text, part); });
}

std::function<bool()> ConditionOf(const std::string& kind, const std::string& name) {
    // A misspelt scene fails here at once. Otherwise "gone" would hold immediately and "scene"
    // would wait out its full time.
    if ((kind == "scene" || kind == "gone") && !Scenes::Exists(name) && !Scenes::IsLoaded(name)) {
        Driver::Fail("there is no scene " + Quoted(name));
    }
    if (kind == "scene") return [name] { return Scenes::IsShown(name); };
    // A scene that is still loading is not gone: it is about to appear.
    if (kind == "gone") return [name] { return !Scenes::IsLoaded(name) && !Scenes::IsLoading(name); };
    if (kind == "text") return [name] { return IsTextShown(name); };
    if (kind == "button") return [name] { return UiProbe::Find(name).IsReachable(); };
    Driver::Fail("expected scene, gone, text or button");
}

void Until(Driver& driver, const Line& line) {
    const float seconds = line.Count() > 2 ? line.Float(2) : Driver::kPatience;
    if (driver.PlayUntil(ConditionOf(line.Word(0), line.Word(1)), seconds)) return;
    // Only a button can say what keeps it from being tapped, so it is looked up once more for the
    // message.
    const std::string why = line.Word(0) == "button" ? ": " + UiProbe::Find(line.Word(1)).problem : "";
    Driver::Fail(fmt::format("still not so after {} s{}", seconds, why));
}

// Takes two arguments, x at the index and y after it, and turns them from the script's upper-left
// measure into the engine's.
Vec2 PointAt(const Line& line, int index) { return FlipY({line.Float(index), line.Float(index + 1)}); }

void Tap(Driver& driver, const Line& line) {
    // Two arguments are a point, as in "tap 100 200", and otherwise the first is a name. A name
    // with a blank needs quotes, or it would be read as two numbers.
    line.Count() == 2 ? driver.TapAt(PointAt(line, 0)) : driver.Tap(line.Word(0));
}

void Stick(Driver& driver, const Line& line) {
    // A direction and not a place on the screen, so y is not flipped.
    driver.HoldStick({line.Float(0), line.Float(1)});
    driver.Play(line.Float(2));
    driver.ReleaseStick();
}

void Type(Driver& driver, const Line& line) {
    const std::string& text = line.Word(0);
    // With no text field in focus, the characters go to the game as single key presses, which only
    // the developer keys allow.
    if (!Input::IsTyping()) {
        if (!driver.Options().launch.engine.devKeys) Driver::Fail("no text field has the focus");
        for (const char character : text) {
            Input::FeedKey(KeyOf(character));
            // Time passes after each key, so that the game meets the presses one by one.
            driver.PlayFrames();
        }
        return;
    }
    // Newlines become Enter between the pieces: "ab\ncd" feeds "ab", Enter, "cd".
    const std::vector<std::string> pieces = Split(text, '\n');
    for (const std::string& piece : pieces) {
        // "\b" is a backspace.
        std::string run;
        for (const char character : piece) {
            if (character != '\b') {
                run += character;
                continue;
            }
            // What was gathered must go in before the backspace, or it would delete the wrong
            // character. The exchange also empties the run for what follows.
            if (!run.empty()) Input::FeedText(std::exchange(run, ""));
            Input::FeedKey(Key::Backspace);
            driver.PlayFrames();
        }
        if (!run.empty()) Input::FeedText(run);
        // The address tells the last piece from an equal one earlier, so the loop must go by
        // reference. No Enter follows the last piece.
        if (&piece != &pieces.back()) Input::FeedKey(Key::Enter);
        driver.PlayFrames();
    }
}

// Each entry gives the command's word, its arguments as a script writes them, and what it does.
// For "drag", the second point starts at argument 2.
const DriveCommand commands[] = {
    {"wait", "SECONDS", [](Driver& driver, const Line& line) { driver.Play(line.Float(0)); }},
    {"clock", "SECONDS", [](Driver& driver, const Line& line) { driver.MoveClock(line.Number(0)); }},
    {"until", "scene|gone|text|button NAME [SECONDS]", Until},
    {"tap", "NAME|X [Y]", Tap},
    {"drag", "X Y X Y", [](Driver& driver, const Line& line) { driver.Drag(PointAt(line, 0), PointAt(line, 2)); }},
    {"stick", "X Y SECONDS", Stick},
    {"type", "TEXT", Type},
};

}  // namespace
