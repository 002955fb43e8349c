/*
 * Checks what follows the hero's death: a free revive, the offer with its tokens and gems, giving
 * up, and a victory that comes due meanwhile. Die and DieAndSeeOffer bring the hero to that point,
 * and WaitForRevive takes the end of the pause as the sign that he is back. The revives left, the
 * currencies and the music carry over from one death to the next within a test.
 */
#include "core/audio/audio_manager.h"
#include "core/scene_names.h"
#include "engine/platform/ads.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "run/hero/player_detail.h"
#include "run/stage/stage_time.h"
#include "support/run_test.h"

namespace {

class ReviveTest : public RunTest {
protected:
    void Die() {
        // A hit during the immunity, such as that after an earlier revive, would be lost and the
        // hero would live on.
        WaitFor([] { return Hero().playerCanTakeDamage; }, "the end of the immunity");
        Hero().PlayerTakeDamage(1e7f, false);
    }
    void DieAndSeeOffer() {
        Die();
        WaitForText("Revives left");
        Play(0.6f);
    }
    void WaitForRevive() {
        WaitFor([] { return !Game().onPause; }, "the revive");
        EXPECT_FALSE(Hero().playerIsDeath);
    }
    void StartWith(int gems, int tokens) {
        Boot();
        // Spends whatever the account holds first, so that the balance is exactly the amount asked
        // for.
        Player().SetCurrencyUsed(GlobalEnum::CurrencyType::Gems, Gems());
        Player().SetCurrencyAdd(GlobalEnum::CurrencyType::Gems, gems);
        Player().revivalToken = tokens;
        StartQuietRun();
    }
    // The account keeps its currencies as one text of numbers, with the gems second.
    static int Gems() { return SplitInts(Player().GetCurrency()).at(1); }
    static float& Music() { return AudioManager::instance->bgmValue; }
};

TEST_F(ReviveTest, AFreeReviveShowsNoOfferAndLeavesTheMusicAlone) {
    StartQuietRun();
    Music() = 0.8f;
    Game().freeRevive = 1;
    Die();
    WaitForRevive();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("bgmVolume"), 0.8f);

    DieAndSeeOffer();
    // The free revive has not been taken from the three of the run.
    EXPECT_TRUE(Shows("(3/3)"));
    EXPECT_FLOAT_EQ(Music(), 0.3f);
    // What a kill of the game now would leave for the next start.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("bgmVolume"), 0.8f);
    Tap("SkipRevive");
    WaitForText("STAGE FAILED");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("bgmVolume"), 0.8f);
}

TEST_F(ReviveTest, TheOfferDoesNotTurnMutedMusicOn) {
    StartQuietRun();
    // The offer turns the music down to 0.3, which would be louder than a muted 0.
    Music() = 0;
    DieAndSeeOffer();
    EXPECT_EQ(Music(), 0);
}

TEST_F(ReviveTest, OneTokenAndThenGemsUntilNoReviveIsLeft) {
    StartWith(100, 2);
    for (const char* button : {"ReviveByToken", "ReviveByGems", "ReviveByGems"}) {
        DieAndSeeOffer();
        Tap(button);
        WaitForRevive();
    }
    EXPECT_EQ(Player().revivalToken, 1);
    // Two revives at 30 gems each leave 40 of the 100. With a token and enough gems still in hand,
    // the buttons below are disabled by the count of revives alone.
    EXPECT_EQ(Gems(), 40);

    DieAndSeeOffer();
    EXPECT_TRUE(Shows("(0/3)"));
    for (const Ref<Button> button : Display().reviveButton) EXPECT_FALSE(button->interactable);
}

TEST_F(ReviveTest, TooFewGemsCostNothingAndTheOfferComesBack) {
    // One gem short of the price of 30.
    StartWith(29, 0);
    DieAndSeeOffer();
    Tap("ReviveByGems");
    WaitForText("Not Enough");
    Play(0.5f);
    Tap("CloseMessage");
    WaitForText("(3/3)");
    EXPECT_EQ(Gems(), 29);
}

TEST_F(ReviveTest, GivingUpDoesNothingOnceTheReviveIsPaid) {
    StartWith(30, 0);
    DieAndSeeOffer();
    Tap("ReviveByGems");
    // Comes while the paid revive is still under way, when the run is still paused.
    Tap("SkipRevive");
    WaitForRevive();
    EXPECT_FALSE(Display().IsGameOver());
}

TEST_F(ReviveTest, AVictoryWaitsForTheOfferAndTheRunStaysEnded) {
    Boot(Account::Veteran);
    StartRun(kOpenStage, {"01:00 win"});
    DieAndSeeOffer();
    // Puts the clock past the win at 01:00 while the offer is open.
    Game().stageTime->time = 61;
    Play(3);
    EXPECT_FALSE(Display().IsGameOver());

    Display().ReviveUsingDiamond();
    WaitForText("STAGE CLEAR");
    Play(5);
    // The revive ends a pause of its own, but must not set a finished run going again.
    EXPECT_TRUE(Game().onPause);
}

}  // namespace
