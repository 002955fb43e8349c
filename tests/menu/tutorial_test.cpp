#include <fmt/core.h>

#include <algorithm>

#include "engine/dialogue/say_box.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_probe.h"
#include "equipment/tutorial_cues.h"
#include "menu/menu_test.h"
#include "menu/tutorial/dialog_controller.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/expedition/expedition_system.h"
#include "run/game_manager.h"
#include "shop/daily/daily_shop_manager.h"
#include "shop/piggy_bank/piggy_bank_manager.h"
#include "skills/offers/skill_level_up.h"
#include "stages/courage/courage_test_manager.h"

namespace {

class TutorialTest : public MenuTest {
protected:
    // The menu at that step, with what the step needs.
    void BootAt(int step, const std::function<void(AccountSetup&)>& adjust = {}) {
        BootMenu(Account::Free, [step, adjust](AccountSetup& account) {
            account.record.tutorial = step;
            if (adjust) adjust(account);
        });
        Play(1);
    }
    // The same from a fresh start with that fault between the game and the server, up to a menu that can be played.
    void LaunchAt(int step, NetworkFault fault) {
        Prepare(Account::Free, [step](AccountSetup& account) { account.record.tutorial = step; });
        Network::SetFault(fault);
        Launch();
        WaitForFirstScreen();
        WaitFor([] { return Menu().playButton->interactable; }, "the play button");
    }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static bool IsLifted(std::string_view name) {
        const Ref<Object> item = FindObject(name);
        return item && item->Parent() == Tutorial().blackOverlay;
    }
    static bool PanelShows(int number) { return Tutorial().panelLists.at(number)->IsActive(); }
    // Opens a screen by its lifted button and reads its first hint on to the next.
    void OpenAndReadOn(std::string_view button, int firstHint, int nextHint) {
        Tap(button);
        WaitFor([firstHint] { return PanelShows(firstHint) && !Menu().panelLoading->IsActive(); }, "the screen's hint");
        Tap(fmt::format("Panel - Tutorial {}/Bubble/Next", firstHint));
        WaitFor([nextHint] { return PanelShows(nextHint); }, "the next hint");
    }
    void SkipTheDialogue() {
        WaitFor(
            [] {
                const Ref<Object> skip = FindObject("Button - Skip Dialog");
                return skip && skip->IsActive();
            },
            "the dialogue's skip");
        Play(0.5f);
        Tap("Button - Skip Dialog");
    }
};

TEST_F(TutorialTest, TheEquipmentStepTopsUpOnlyWhatIsShort) {
    BootAt(TutorialStep::kEquipment, [](AccountSetup& account) {
        account.record.playerCoins = 9999;
        account.record.playerGems = 150;
        account.record.essence = 300;
        account.record.weaponScroll = 9;
    });
    EXPECT_EQ(Player().playerCoins, 19999);
    EXPECT_EQ(Player().playerGems, 150);
    EXPECT_EQ(Player().essence, 300);
    EXPECT_EQ(Player().weaponScroll, 19);
    EXPECT_EQ(Player().equipmentInventory.size(), 5u);  // two and three new bats
    EXPECT_TRUE(IsLifted("Equip - Button - Mm Tutor"));
    // The menu's counters show what the player now holds.
    EXPECT_EQ(Menu().coinsText->text, MainMenuManager::SetNumber(19999));
    EXPECT_EQ(Menu().gemsText->text, MainMenuManager::SetNumber(150));

    Tutorial().CheckTutorialProgress();
    Play(0.5f);
    EXPECT_EQ(Player().playerCoins, 19999);
    EXPECT_EQ(Player().weaponScroll, 19);
    EXPECT_EQ(Player().equipmentInventory.size(), 5u);
}

// Which the dispatcher cannot tell from the index alone: 7 was saved by the first stage's reveal.
TEST_F(TutorialTest, IndexSevenGoesOnToTheCourageTest) {
    BootAt(TutorialStep::kChallenge);
    EXPECT_EQ(Tutorial().tutorialIndex, TutorialStep::kCourage);
    EXPECT_EQ(Player().tutorial, TutorialStep::kChallenge);
    EXPECT_TRUE(IsLifted("Button - Courage - Mm Tutor"));
    EXPECT_TRUE(PanelShows(29));
}

// The Skip used to lie over the menu's Events button, whatever the step showed, and to float alone with no hint.
TEST_F(TutorialTest, TheSkipSitsInTheHintsBubbleAndGoesWithIt) {
    BootAt(TutorialStep::kChallenge);
    ASSERT_TRUE(PanelShows(29));  // a hint with no button of its own
    const Ref<Object> skip = Tutorial().skipBtn->object;
    const Ref<Object> bubble = Tutorial().panelLists.at(29)->FindChild("Bubble");
    ASSERT_TRUE(skip->IsActive());
    const auto clearOfTheMenu = [&] {
        for (const char* name : {"Button - Events", "Button - Watch", "Button - Courage - Mm Tutor"}) {
            if (FindObject(name)->WorldBounds().Overlaps(skip->WorldBounds())) return false;
        }
        return true;
    };
    const Rect place = skip->WorldBounds(), inside = bubble->WorldBounds();
    EXPECT_TRUE(inside.Contains(place.min) && inside.Contains(place.max));
    EXPECT_FALSE(bubble->FindChild("Text")->WorldBounds().Overlaps(place));
    EXPECT_TRUE(clearOfTheMenu());

    const float grown = bubble->GetRect().size.y;
    Tutorial().panelLists.at(29)->SetActive(false);
    PlayFrames(2);
    EXPECT_NE(skip->Parent(), bubble);
    EXPECT_LT(bubble->GetRect().size.y, grown);  // back to its own size
    // Still the step's, out of sight with nothing to say what it skips.
    EXPECT_TRUE(skip->IsActive());
    EXPECT_FALSE(UiProbe::Check(skip).IsReachable());
}

// A talk takes the taps of the whole screen, so the tutorial's Skip under it could only be seen: the talk's own shows
// alone, in its box and clear of the menu's buttons. Once the talk is done only a hand shows the way, and the
// tutorial's Skip, which used to float there alone, waits for a hint.
TEST_F(TutorialTest, UnderATalkOnlyTheTalksSkipShows) {
    BootAt(TutorialStep::kExpedition);
    WaitFor([] { return UiProbe::Find("Button - Skip Dialog").IsReachable(); }, "the dialogue's skip");
    const Ref<Object> tutorialSkip = Tutorial().skipBtn->object;
    ASSERT_TRUE(tutorialSkip->IsActive());
    EXPECT_EQ(std::ranges::count(UiProbe::VisibleTexts(), std::string("Skip")), 1);
    const Ref<Object> talkSkip = FindObject("Button - Skip Dialog");
    EXPECT_TRUE(FindObject("Dialog Canvas/SayBox/Content/Box")->WorldBounds().Contains(talkSkip->WorldBounds().min));
    EXPECT_FALSE(FindObject("Button - Events")->WorldBounds().Overlaps(talkSkip->WorldBounds()));

    Find<SayBox>()->content->SetActive(false);
    PlayFrames(2);
    EXPECT_FALSE(UiProbe::Check(tutorialSkip).IsReachable());
}

// Offline the courage step waits with nothing lit. Its Skip used to float alone over the menu, the screens opened over
// it and the run's display.
TEST_F(TutorialTest, OfflineTheCourageStepWaitsWithNoLoneSkip) {
    LaunchAt(TutorialStep::kCourage, NetworkFault::Down);
    Menu().panelOffline->SetActive(false);
    Play(1);
    EXPECT_FALSE(IsLifted("Button - Courage - Mm Tutor"));
    EXPECT_FALSE(Tutorial().blackOverlay->IsActive());
    const Ref<Object> skip = Tutorial().skipBtn->object;
    EXPECT_TRUE(skip->IsActive());  // the step has begun
    EXPECT_FALSE(UiProbe::Check(skip).IsReachable());

    Tap("Play - Button - Mm Tutor");
    WaitFor([] { return GameManager::instance && !GameManager::instance->onPause; }, "the run");
    Play(4);
    EXPECT_FALSE(UiProbe::Check(skip).IsReachable());
    EXPECT_EQ(std::ranges::count(UiProbe::VisibleTexts(), std::string("Skip")), 0);
}

// The reveal shows after the first real stage whether it was won or lost; it used to say "Stage cleared!" either way.
TEST_F(TutorialTest, TheRevealAfterTheFirstStageHoldsWonOrLost) {
    BootAt(TutorialStep::kFirstStage);
    WaitFor([] { return PanelShows(19); }, "the reveal");
    for (const std::string& text : UiProbe::VisibleTexts()) {
        EXPECT_EQ(text.find("cleared"), std::string::npos) << text;
        EXPECT_EQ(text.find("Vorgan"), std::string::npos) << text;
    }
}

// The courage card shown in the hint is a copy of the screen's first card; its buttons used to reach no screen.
TEST_F(TutorialTest, TheCourageCardInTheHintWorksAsTheScreensOwn) {
    BootAt(TutorialStep::kCourage);
    OpenAndReadOn("Button - Courage - Mm Tutor", 30, 31);
    Tap("Panel - Tutorial 31/Stage Place/Stage 1(Clone)/Panel/Rewards");
    PlayFrames(2);
    EXPECT_TRUE(Find<CourageTestManager>()->rewardPanel->IsActive());
}

// The lit card used to lie below the hint, which covered the dimmed card itself: one first stage showed twice.
TEST_F(TutorialTest, TheCourageCardIsLitInItsOwnPlaceAndTheHintKeepsClearOfIt) {
    BootAt(TutorialStep::kCourage);
    OpenAndReadOn("Button - Courage - Mm Tutor", 30, 31);
    const Rect card = Find<CourageTestManager>()->stages.front()->object->WorldBounds();
    const Rect copy = FindObject("Panel - Tutorial 31/Stage Place/Stage 1(Clone)")->WorldBounds();
    EXPECT_NEAR(copy.min.x, card.min.x, 1);
    EXPECT_NEAR(copy.min.y, card.min.y, 1);
    EXPECT_NEAR(copy.max.y, card.max.y, 1);
    for (const int hint : {31, 32}) {
        Tutorial().panelLists.at(hint)->SetActive(true);
        EXPECT_FALSE(Tutorial().panelLists.at(hint)->FindChild("Bubble")->WorldBounds().Overlaps(card)) << hint;
    }
}

// Started again after the day's quick claims were used, offline where no video can play, the guided claim is still
// free: the expedition starts afresh at this step, so the step needs no skip while it points at the claim.
TEST_F(TutorialTest, TheGuidedQuickClaimIsFreeWithNoSkip) {
    Prepare(Account::Free, [](AccountSetup& account) {
        account.record.tutorial = TutorialStep::kExpedition;
        Prefs::SetInt("Save_QuickClaim_Count", ExpeditionSystem::maxQuickClaimNormal);
    });
    Network::SetFault(NetworkFault::Down);
    Launch();
    WaitForFirstScreen();
    ExpeditionSystem& expedition = *ExpeditionSystem::instance;
    WaitFor([&] { return expedition.QuickClaimCount() == ExpeditionSystem::maxQuickClaimNormal; }, "the used claims");
    SkipTheDialogue();
    WaitFor([] { return IsLifted("Button - Expedition"); }, "the expedition's button");
    Tap("Button - Expedition");
    WaitForScene("Expedition");
    SkipTheDialogue();
    WaitFor([] { return IsLifted("Button - QuickClaim"); }, "the quick claim");
    EXPECT_FALSE(Tutorial().skipBtn->object->IsActive());
    Tap("Button - QuickClaim");
    Play(1);
    EXPECT_EQ(expedition.QuickClaimCount(), 1);
}

// Leaving the expedition while the quick claim waits to be shown used to raise the overlay over nothing, for good.
TEST_F(TutorialTest, LeavingTheExpeditionBeforeItsClaimShowsLeadsBackToIt) {
    Boot(Account::Free, [](AccountSetup& account) { account.record.tutorial = TutorialStep::kExpedition; });
    SkipTheDialogue();
    WaitFor([] { return IsLifted("Button - Expedition"); }, "the expedition's button");
    Tap("Button - Expedition");
    WaitForScene("Expedition");
    SkipTheDialogue();
    Tap("Expedition/Back");
    WaitFor([] { return !Scenes::IsLoaded("Expedition"); }, "the expedition to close");
    WaitFor([] { return IsLifted("Button - Expedition"); }, "the expedition's button again");
    Tap("Button - Expedition");
    WaitForScene("Expedition");
}

// A skip used to raise its flag half a second late: a step begun meanwhile, from a screen closed at once, then lost
// its own hooks, and the gacha step skipped itself.
TEST_F(TutorialTest, AStepBegunRightAfterASkipHearsItsScreens) {
    BootAt(TutorialStep::kCharacter);
    Tap("Equip - Button - Mm Tutor");
    WaitFor([] { return IsLifted("Switch Character Button - ChUp"); }, "the pointer at the heroes");
    Tutorial().SkipTutorial();
    PlayFrames(3);
    EXPECT_EQ(Player().tutorial, TutorialStep::kGacha);
    Tap("Equipment/Back");
    WaitFor([] { return IsLifted("Shop - Button - Mm Tutor"); }, "the shop's button");
    Play(1);
    EXPECT_FALSE(Tutorial().onSkip);

    OpenAndReadOn("Shop - Button - Mm Tutor", 12, 13);
    EXPECT_EQ(Player().tutorial, TutorialStep::kGacha);
}

// The equipment screen shows its first hero hint half a second after it opens; one that came while a skip was running
// used to stay up over the screen after the step was over, and nothing under the overlay could be reached.
TEST_F(TutorialTest, AHintThatComesDuringASkipStaysAway) {
    BootAt(TutorialStep::kCharacter);
    Tap("Equip - Button - Mm Tutor");
    WaitForScene("Equipment");
    Tutorial().SkipTutorial();
    PlayFrames(1);
    Tutorial().TutorialCharacter(CharacterCue::kPointAtScreen);
    Play(1);
    EXPECT_EQ(Player().tutorial, TutorialStep::kGacha);
    EXPECT_FALSE(Tutorial().blackOverlay->IsActive());
    EXPECT_FALSE(IsLifted("Switch Character Button - ChUp"));
    Tap("Equipment/Back");
    WaitFor([] { return IsLifted("Shop - Button - Mm Tutor"); }, "the shop's button");
}

// A skip just before the play button used to begin the next step as the menu left for the run: the shop's button,
// lifted out of the menu onto the tutorial's shade, stayed over the run, and nothing else could be tapped.
TEST_F(TutorialTest, AStepThatComesAsARunStartsWaitsForTheMenu) {
    BootAt(TutorialStep::kCharacter);
    Tap("Button - Skip Tutorial");
    Play(0.2f);
    Tap(kPlay);
    WaitForRun();
    Play(1);
    EXPECT_EQ(Player().tutorial, TutorialStep::kGacha);
    EXPECT_FALSE(Tutorial().blackOverlay->IsActive());
    EXPECT_FALSE(IsLifted("Shop - Button - Mm Tutor"));
}

// A run started from a screen over the menu, as a mission's Go does, while the expedition's button was lit, used to
// leave the button on the shade over the run, where tapping it did nothing. The step begins again in the next menu.
TEST_F(TutorialTest, WhatAStepLitOnTheMenuGoesWithTheMenu) {
    BootAt(TutorialStep::kExpedition);
    Tutorial().ToExpeditionDial01(true);
    WaitFor([] { return IsLifted("Button - Expedition"); }, "the expedition's button");
    Menu().StartGame();
    WaitForRun();
    Play(1);
    EXPECT_FALSE(Tutorial().blackOverlay->IsActive());
    EXPECT_FALSE(IsLifted("Button - Expedition"));
    EXPECT_FALSE(Tutorial().onTutorial);
}

// The shop's list used to leave its flag up, so that a later skip advanced the step on a closed shop.
TEST_F(TutorialTest, OneSkipEndsTheGachaStepOnceTheListIsBack) {
    BootAt(TutorialStep::kGacha);
    OpenAndReadOn("Shop - Button - Mm Tutor", 12, 13);
    EXPECT_FALSE(Tutorial().onGacha);

    Tap("Button - Skip Tutorial");
    Play(1);
    EXPECT_EQ(Player().tutorial, TutorialStep::kStageSelection);
    EXPECT_FALSE(PanelShows(13));
}

// The chest step opens the shop with its other sections hidden, which used to stop the daily section's load: it showed
// its template's stars and "Next Reset in: 00m 00s" once the sections were back.
TEST_F(TutorialTest, TheShopsDailySectionLoadsDuringTheChestStep) {
    BootAt(TutorialStep::kGacha);
    OpenAndReadOn("Shop - Button - Mm Tutor", 12, 13);
    const Ref<DailyShopManager> daily = Find<DailyShopManager>();
    WaitFor([&] { return !daily->dsProductList.empty(); }, "the daily shop");
    Play(0.5f);
    EXPECT_TRUE(daily->remainingResetTime->text.starts_with("Next Reset in: ")) << daily->remainingResetTime->text;
    EXPECT_NE(daily->remainingResetTime->text, "Next Reset in: 00m 00s");
}

// Without the server's offers above the chests, the list used to slide the chest under the shop's header.
class GachaStepTest : public TutorialTest, public testing::WithParamInterface<NetworkFault> {};

TEST_P(GachaStepTest, ShowsItsChestBelowTheHeaderWithOrWithoutTheServer) {
    LaunchAt(TutorialStep::kGacha, GetParam());
    Play(1);
    // As when the step began in a session that had reached the server once: the shop opens, with none of its offers.
    Menu().panelOffline->SetActive(false);
    Player().onOffline = false;
    Tutorial().CheckTutorialProgress();
    Play(0.5f);
    Menu().btnShop->onOffline = false;
    OpenAndReadOn("Shop - Button - Mm Tutor", 12, 13);
    WaitFor([] { return static_cast<bool>(FindObject("Elite - Gc Tutor(Clone)")); }, "the chest in the hint");
    Play(0.5f);

    const Rect header = FindObject("Canvas - Gc Tutor/Back")->WorldBounds();
    const Rect copy = FindObject("Elite - Gc Tutor(Clone)")->WorldBounds();
    const Rect chest = FindObject("Gacha/Elite - Gc Tutor")->WorldBounds();
    EXPECT_LT(copy.max.y, header.min.y);
    EXPECT_NEAR(copy.max.y, chest.max.y, 1);
    EXPECT_TRUE(UiProbe::Find("Elite - Gc Tutor(Clone)/One").IsReachable());
}

INSTANTIATE_TEST_SUITE_P(Server, GachaStepTest, testing::Values(NetworkFault::None, NetworkFault::Down));

// Back at the hero step after a quit, with the level already paid once, the lesson used to let coins go negative.
TEST_F(TutorialTest, AHeroLevelThatCannotBePaidIsPassedOver) {
    BootAt(TutorialStep::kCharacter, [](AccountSetup& account) { account.record.playerCoins = 100; });
    Tap("Equip - Button - Mm Tutor");
    WaitFor([] { return IsLifted("Switch Character Button - ChUp"); }, "the pointer at the heroes");
    Tap("Switch Character Button - ChUp");
    WaitFor([] { return PanelShows(9); }, "the hero's hint");
    Tap("Panel - Tutorial 9/Bubble/Next");
    PlayFrames(2);
    EXPECT_FALSE(PanelShows(10));
    EXPECT_FALSE(FindObject("Button - Level Up - ChUp")->Get<Button>()->interactable);
    EXPECT_TRUE(IsLifted("Button - Back - ChUp"));

    Tap("Button - Back - ChUp");
    Play(1);
    EXPECT_EQ(Player().tutorial, TutorialStep::kGacha);
    EXPECT_EQ(Player().playerCoins, 100);
}

// The piggy bank's button used to open only at the next step, so that the step waited, and every run with it.
TEST_F(TutorialTest, ThePiggyBankStepOpensAndShowsItsButton) {
    BootAt(TutorialStep::kPiggyBank, [](AccountSetup& account) { account.record.acc_lvl = "5,0"; });
    EXPECT_FALSE(Tutorial().onTutorial);
    PiggyBankManager::Instance()->playCount = TutorialStep::kPiggyBankRuns;
    Tutorial().CheckTutorialProgress();
    Play(0.5f);
    EXPECT_FALSE(Menu().btnPiggy->onRequire);
    EXPECT_TRUE(IsLifted("Panel - Piggy Bank"));

    Tap("Panel - Piggy Bank");
    WaitFor([] { return PanelShows(40); }, "the piggy bank's hint");
    EXPECT_FALSE(IsLifted("Panel - Piggy Bank"));
}

// The talk steps aside for the unlocking of extreme mode on the stage card, and dims the menu again for the rest.
TEST_F(TutorialTest, TheTalkOfExtremeModeDimsTheMenuAgainAfterTheUnlock) {
    BootAt(TutorialStep::kExtreme, [](AccountSetup& account) { account.lastStage = 16; });
    WaitForText("boiling over");
    const auto dimmed = [] {
        const Ref<Object> background = Find<DialogController>()->panelBG;
        return background->IsActive() && background->Get<Image>()->IsEnabled();
    };
    EXPECT_TRUE(dimmed());
    Play(3);
    Tap("Next");
    Play(0.5f);
    EXPECT_FALSE(dimmed());
    WaitForText("meaner fish");
    Play(1);
    EXPECT_TRUE(dimmed());
}

TEST_F(TutorialTest, BelowLevelFiveTheOffersWait) {
    BootAt(TutorialStep::kGrowthFund);
    EXPECT_FALSE(Tutorial().onTutorial);
    EXPECT_FALSE(Scenes::IsLoaded("Dialog"));

    Player().acc_lvl = "5,0";
    Tutorial().CheckTutorialProgress();
    WaitForScene("Dialog");
    EXPECT_TRUE(Tutorial().onTutorial);
}

TEST_F(TutorialTest, TheGrowthFundStepWaitsForTheOffersToLoadOrFail) {
    Prepare(Account::Free, [](AccountSetup& account) {
        account.record.tutorial = TutorialStep::kGrowthFund;
        account.record.acc_lvl = "5,0";
    });
    Network::SetFault(NetworkFault::Hang);
    Launch();
    WaitForFirstScreen();
    Play(2);
    EXPECT_FALSE(Scenes::IsLoaded("Dialog"));
    WaitForScene("Dialog");
    EXPECT_TRUE(Tutorial().onTutorial);
}

// Started again at any step, online or not, the player can always go on: by the Skip of a hint, which saves the next,
// or else by what the hand points at, or by the talk's own Skip.
// The expedition's step has talks and hands alone, and the journeys play it.
class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TutorialRestartTest, EveryStepCanBeLeft) {
    const auto [step, offline] = GetParam();
    LaunchAt(step, offline ? NetworkFault::Down : NetworkFault::None);
    Play(1.5f);
    // Offline the shop's and the courage test's buttons stay shut: their steps wait, with the menu free.
    if ((step == TutorialStep::kGacha || step == TutorialStep::kCourage) && offline) {
        Menu().panelOffline->SetActive(false);
        PlayFrames(2);
        EXPECT_FALSE(Tutorial().blackOverlay->IsActive());
        EXPECT_TRUE(UiProbe::Find("Play - Button - Mm Tutor").IsReachable());
        return;
    }
    const auto goOn = [this] {
        for (const char* name : {"Button - Skip Tutorial", "Button - Skip Dialog"}) {
            if (UiProbe::Find(name).IsReachable()) return Tap(name);
        }
        for (Object* lifted : Tutorial().blackOverlay->ChildSpan()) {
            if (UiProbe::Check(lifted).IsReachable()) return Tap("Black Overlay/" + lifted->Name());
        }
    };
    for (int tries = 0; tries < 8 && Player().tutorial == step; ++tries) {
        goOn();
        Play(1.5f);
    }
    EXPECT_EQ(Player().tutorial, step + 1);
}

INSTANTIATE_TEST_SUITE_P(All, TutorialRestartTest,
                         testing::Combine(testing::Values(2, 3, 4, 5, 6, 8), testing::Bool()));

}  // namespace
