/*
 * Prints the loaded scenes, the visible texts and the tappable buttons in the form a script uses,
 * with names quoted and points measured from the upper left.
 */
#include "drive/report.h"

#include <fmt/core.h>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/ui_probe.h"

static void PrintList(std::string_view title, std::vector<std::string> items) {
    for (std::string& item : items) item = Quoted(item);
    fmt::print("{}: {}\n", title, Join(items, " "));
}

void PrintScenes() { PrintList("scenes", Scenes::Loaded()); }

void PrintTexts() { PrintList("texts", UiProbe::VisibleTexts()); }

void PrintButtons() {
    fmt::print("buttons:\n");
    for (const TapTarget& target : UiProbe::Tappables()) {
        const Vec2 point = FlipY(target.point);
        fmt::print("  {} {} at {:.0f} {:.0f}\n", target.object->Path(), Quoted(target.label), point.x, point.y);
    }
}

std::string Quoted(std::string_view text) {
    // Backslashes go first; later, they would double the ones added for quotes and newlines.
    return '"' + ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
}

// Its own inverse: on a screen 1000 high, 100 becomes 900 and 900 becomes 100.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }
