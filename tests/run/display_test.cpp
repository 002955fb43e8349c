/*
 * Checks what a player sees during a run: numbers, the pause menu, the pause for an idle hero, the
 * boss banner and the floating texts, together with the object pool. Tests on DisplayTest play in
 * a real run, while those on EngineTest load a tiny scene with just the part they need. Timed
 * effects are checked by playing on for a set time, so changing a duration in the game can break a
 * test here.
 */
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "run/afk_detector.h"
#include "run/display/message_system.h"
#include "run/display/short_number.h"
#include "run/pools/pools.h"
#include "support/run_test.h"

namespace {

using DisplayTest = RunTest;

// Numbers are cut and not rounded: 999 999 stays "999K" instead of becoming a thousand K, and 1
// 234 567 gives "1.23M".
TEST(ShortNumber, SwitchesAtAThousandAndAMillion) {
    EXPECT_EQ(ShortNumber(999), "999");
    EXPECT_EQ(ShortNumber(1000), "1K");
    EXPECT_EQ(ShortNumber(999'999), "999K");
    EXPECT_EQ(ShortNumber(1'234'567), "1.23M");
}

// The run's display shortens the damage to "99K", while the pause menu writes it out in full.
TEST_F(DisplayTest, ThePauseMenuShowsTheRunAndCannotOpenOverAnotherPause) {
    StartQuietRun();
    Display().SetPlayerDMGCount(99'999);
    EXPECT_TRUE(Shows("99K"));
    Tap("Pause");
    WaitForText("Biker Bat");
    EXPECT_TRUE(Shows("99 999"));
    Play(0.5f);
    Tap("Resume");
    EXPECT_FALSE(Game().onPause);

    Game().Death();
    PlayFrames();
    // The button is clicked directly after the death, when the game is already paused for another
    // reason; the panel must stay closed.
    Display().pauseButton->Click();
    EXPECT_FALSE(Display().pausePanel->IsActive());
}

TEST_F(DisplayTest, OnlyAHeroWhoStandsStillIsPaused) {
    StartRun(kOpenStage, {});
    // Shortens the idle limit, so five seconds of walking exceed it and prove that movement holds
    // the pause off.
    Find<AfkDetector>()->timer = 3;
    HoldStick({1, 0});
    Play(5);
    ReleaseStick();
    EXPECT_FALSE(Game().onPause);

    WaitForText("Still there?");
    EXPECT_TRUE(Game().onPause);
    Play(0.5f);
    Tap("KeepPlaying");
    // The idle time starts anew after the button: no pause yet after 3.5 seconds, but one by 4.5.
    Play(3.5f);
    EXPECT_FALSE(Game().onPause);
    Play(1);
    EXPECT_TRUE(Game().onPause);
}

// The wave's banner ends hidden and shrunk to scale 0. Showing the panel again is not enough for
// the boss, because the label would stay invisible without its scale being restored.
TEST_F(DisplayTest, TheBossBarBringsBackTheBannerThatAWaveShrankAway) {
    StartQuietRun();
    Display().PrepareForBossOrWaveBattle(false);
    Play(4.5f);
    EXPECT_FALSE(Display().warningPanel->IsActiveSelf());
    EXPECT_FLOAT_EQ(Display().warningLabel->Scale().x, 0);

    Display().ShowBossUI("King Tadpole");
    Play(0.6f);
    EXPECT_FLOAT_EQ(Display().warningLabel->Scale().x, 1);
}

TEST_F(EngineTest, FloatingTextsAreReusedAndDropsStandInAColumn) {
    LoadScene("- {name: Messages, use: run/messages/system}");
    MessageSystem& messages = *MessageSystem::instance;
    // One message more than the ten texts there may be, so the eleventh has to take over a text
    // already in use.
    for (int i = 1; i <= 11; ++i) messages.PostMessage(i * 1000, {}, false);
    EXPECT_EQ(FindAll<WorldText>().size(), 10u);
    EXPECT_EQ(Find<WorldText>()->text, "11K");
    Play(2);

    // Switching the messages off silences the damage number 5 but not the bonuses, so only those
    // appear below.
    messages.CanShowMessageToggle(false);
    messages.PostMessage(5, {}, true);
    messages.PostBonusMessage(0, "+5", {0, 2, 0});
    messages.PostBonusMessage(1, "+1", {0, 2, 0});
    messages.ShowPostBonus();
    ASSERT_EQ(FindAll<WorldText>().size(), 1u);
    // Both bonuses were posted at height 2. The first stands at 2.5 and the second, shown a moment
    // later, at 3, so they do not cover each other.
    EXPECT_FLOAT_EQ(Find<WorldText>()->object->Position().y, 2.5f);
    Play(0.6f);
    ASSERT_EQ(FindAll<WorldText>().size(), 2u);
    EXPECT_FLOAT_EQ(FindAll<WorldText>()[1]->object->Position().y, 3);
}

TEST_F(EngineTest, ANumberAtTheEdgeOfTheViewMovesInUntilAllOfItShows) {
    LoadScene("- {name: Camera, Camera: {size: 5}}\n- {name: Messages, use: run/messages/system}");
    const Rect view = Camera::Main()->WorldBounds();
    // Places just inside the right edge, slightly outside the top left corner, and just above the
    // bottom edge.
    const Vec3 edges[] = {{view.max.x - 0.05f, 0, 0}, {view.min.x - 0.1f, view.max.y, 0}, {0, view.min.y + 0.01f, 0}};
    for (const Vec3 place : edges) {
        MessageSystem::instance->PostMessage(12'345, place, false);
        const WorldText& text = *FindAll<WorldText>().back();
        // The text is measured 15 percent larger than its preferred size, so that size alone
        // fitting into the view is not enough.
        const Rect drawn = Rect::Around(text.object->Position().XY(), text.PreferredSize() * 1.15f);
        EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max)) << place.x << ", " << place.y;
        EXPECT_NE(text.object->Position(), place);
    }
    // A text that fits where it was posted must not be moved.
    MessageSystem::instance->PostMessage(7, {1, 1, 0}, false);
    EXPECT_EQ(FindAll<WorldText>().back()->object->Position(), Vec3(1, 1, 0));
    // Far out of sight: the camera would bring it in cut.
    const int shown = std::ssize(FindAll<WorldText>());
    MessageSystem::instance->PostMessage(7, {view.max.x + 1, 0, 0}, false);
    EXPECT_EQ(std::ssize(FindAll<WorldText>()), shown);
}

TEST_F(EngineTest, DamageTextsStayOffInTheNextRun) {
    // A stored 1 means that the texts are off. It is written before the scene loads, as if left by
    // an earlier run.
    Prefs::SetInt("DMGMessageToggle", 1);
    LoadScene("- {name: Messages, use: run/messages/system}");
    MessageSystem::instance->PostMessage(5, {}, false);
    EXPECT_FALSE(Find<WorldText>());
}

TEST_F(EngineTest, APoolNeverHandsOneObjectOutTwice) {
    LoadScene("- {name: Pool, ItemPool: {prefab: templates/run/messages/text}}");
    ItemPool& pool = *Find<ItemPool>();
    const Ref<Object> first = pool.GetObject();
    // The second return must change nothing. If the object entered the pool twice, the two
    // requests below would both get it, and two users would share one object.
    ReturnToPool(first);
    ReturnToPool(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_NE(pool.GetObject(), first);
}

}  // namespace
