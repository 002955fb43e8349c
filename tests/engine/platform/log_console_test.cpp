/*
 * Checks in one run that the console keeps the newest log lines up to its limit, hides what
 * Log::Mask was given and lets the game under it take taps. The scene lays the console's label
 * over a button that fills its own canvas. The test then logs, toggles and taps in turn, so each
 * step builds on the log that the one before it left.
 */
#include "engine/platform/log_console.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_probe.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

using LogConsoleTest = EngineTest;

TEST_F(LogConsoleTest, ShowsTheNewestLinesMaskedWhileOpenAndLetsTapsThrough) {
    LoadScene(R"(
- name: Console
  LogConsole: {window: Canvas, text: Canvas/Lines, lines: 2}
  children:
    - name: Canvas
      active: false
      Canvas: {order: 900}
      children:
        - {name: Lines, rect: {anchor: fill}, Image: {color: black, blocksTaps: false}, Label: {rich: false}}
- name: Under
  Canvas: {}
  children: [{name: Button, rect: {anchor: fill}, Image: {}, Button: {}}]
)");
    const Ref<LogConsole> console = FindObject("Console")->Get<LogConsole>();
    const Ref<Label> lines = console->text;
    Log::Mask("secret-id");
    Log::Info("first");
    Log::Info("second <b>");
    Log::Info("third for secret-id");
    // Opening fills the label at once, with no frame played. Of the three lines logged while it
    // was closed, the limit of 2 drops "first".
    console->Toggle();
    EXPECT_TRUE(console->IsShown());
    EXPECT_EQ(lines->text, "second <b>\nthird for ***");

    Log::Warning("fourth");
    PlayFrames();
    EXPECT_EQ(lines->text, "third for ***\nfourth");
    // What the game shows, as the test driver reads it, leaves the log's echo out.
    EXPECT_THAT(UiProbe::VisibleTexts(), Not(Contains(HasSubstr("fourth"))));

    int taps = 0;
    FindObject("Button")->Get<Button>()->clicked.Add(console, [&taps] { ++taps; });
    Input::FeedPointerDown({10, 10});
    PlayFrames();
    Input::FeedPointerUp({10, 10});
    PlayFrames();
    EXPECT_EQ(taps, 1);

    // While closed, the label takes up no new line; the next opening brings it up to date.
    console->Toggle();
    Log::Info("fifth");
    PlayFrames();
    EXPECT_FALSE(console->IsShown());
    EXPECT_THAT(lines->text, Not(HasSubstr("fifth")));
    console->Toggle();
    EXPECT_THAT(lines->text, EndsWith("fifth"));
}

}  // namespace
