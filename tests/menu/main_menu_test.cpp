/*
 * Drives the main menu through taps and direct calls and checks its gates, its server checks, its
 * mail dot, the ways into a run and the profile banner. Tests boot an account, change the player,
 * map or network state, then let frames or game time pass before looking at the result. Network
 * faults, latency and responders stand in for the server's behaviour. Launch tests end in
 * WaitForRun, after which the menu is gone and the checks read the run's own objects instead.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/actions.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/net/network.h"
#include "engine/platform/services.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "menu/hub/network_button_checker.h"
#include "menu/menu_test.h"
#include "menu/profile/profile_banner.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/game_manager.h"
#include "run/stage/world_mode_data.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"
#include "stages/selection/stages.h"

namespace {

using GlobalEnum::StageMode;

TEST_F(MenuTest, GatesOpenWithTheTutorialAndTheAccountLevel) {
    BootMenu();
    // Returns one character per gate in the order of the list, 'x' for locked and '.' for open.
    // The index is the tutorial's progress, and the number before the comma in the level text is
    // the account level.
    const auto lockedAt = [](int index, const std::string& level) {
        const std::vector gates{Menu().btnEquipment, Menu().btnShop, Menu().btnMission, Menu().btnExpedition,
                                Menu().btnFund,      Menu().btnMSub, Menu().btnPiggy};
        // Locking every gate first keeps one call's result from leaking into the next, so an open
        // gate was opened by this TutorialCheck.
        for (const Ref<ButtonChecking>& gate : gates) gate->onRequire = true;
        TutorialManager::Instance()->tutorialIndex = index;
        Player().acc_lvl = level;
        Menu().TutorialCheck();
        std::string locks;
        for (const Ref<ButtonChecking>& gate : gates) locks += gate->onRequire ? 'x' : '.';
        return locks;
    };
    EXPECT_EQ(lockedAt(1, "9,0"), "xxxxxxx");
    EXPECT_EQ(lockedAt(2, "9,0"), ".xxxxxx");
    EXPECT_EQ(lockedAt(6, "9,0"), "..xxxxx");
    EXPECT_EQ(lockedAt(8, "9,0"), "...xxxx");
    EXPECT_EQ(lockedAt(10, "9,0"), "....xxx");
    // The fund and subscription gates open here at level 5. The last row repeats tutorial index 13
    // at level 4 and finds them shut again, with the piggy bank, so the level counts as well as
    // the tutorial.
    EXPECT_EQ(lockedAt(12, "5,0"), "......x");
    EXPECT_EQ(lockedAt(13, "5,0"), ".......");
    EXPECT_EQ(lockedAt(13, "4,0"), "....xxx");

    // The last lockedAt call left the piggy bank locked, which this refusal relies on.
    Menu().OpenMenuAdditive("piggybank");
    PlayFrames(2);
    EXPECT_TRUE(Shows("Still locked"));
    EXPECT_FALSE(Scenes::IsLoaded("PiggyBank"));
}

TEST_F(MenuTest, WithoutTheServerOneCheckRunsEveryThirtySecondsUntilItAnswers) {
    BootMenu();
    const auto checks = [this] {
        return std::ranges::count_if(log, [](auto& line) { return Contains(line, "Checking Connection"); });
    };
    Network::SetFault(NetworkFault::Down);
    // Drops the lines written during boot, so that the count starts with the reloaded menu.
    log.clear();
    ReloadMenu();
    // Checks fall at about 0, 30, 60 and 90 s, which makes four in 95 s. Two loops running side by
    // side would log more.
    Play(95);
    EXPECT_EQ(checks(), 4);
    EXPECT_TRUE(Menu().panelOffline->IsActive());

    Network::SetFault(NetworkFault::None);
    // The fifth check, at about 120 s, gets its answer. The wait runs on to 165 s, past the 150 s
    // at which a sixth would have come had the loop not stopped.
    Play(70);
    EXPECT_EQ(checks(), 5);
    EXPECT_FALSE(Menu().panelOffline->IsActive());
    EXPECT_FALSE(Player().onOffline);
}

// Each return to the menu checks the server again for the shop's button. A tap a moment before the answer is not
// offline, but a server that does not answer holds the player no longer than that moment.
TEST_F(MenuTest, AShopTapWhileItsButtonIsCheckedWaitsForTheAnswerAMomentOnly) {
    BootMenu();
    // Starts a check and taps the button two frames later, while the answer is still on its way.
    const auto tapWhileChecking = [this] {
        Find<NetworkButtonChecker>()->ShopChecking();
        PlayFrames(2);
        Tap("Shop - Button - Mm Tutor");
        PlayFrames(2);
    };
    // With one second of latency the answer comes after the tap, so the shop has to open from the
    // waiting tap, without the offline panel showing.
    Network::SetLatency(1);
    tapWhileChecking();
    EXPECT_FALSE(Menu().panelOffline->IsActive());
    EXPECT_FALSE(Menu().btnShop->offlineLook && Menu().btnShop->offlineLook->IsActive());
    EXPECT_TRUE(PlayUntil([] { return Scenes::IsLoaded("Shop"); }, 2));
    EXPECT_FALSE(Menu().panelOffline->IsActive());
    SceneController::instance->CloseScene("Shop");
    Play(2);

    Network::SetFault(NetworkFault::Hang);
    tapWhileChecking();
    // No answer ever comes under this fault, so the wait has to end by itself: within 2.5 s the
    // loading panel gives way to the offline one.
    Play(2.5f);
    EXPECT_TRUE(Menu().panelOffline->IsActive());
    EXPECT_FALSE(Menu().panelLoading->IsActive());
    EXPECT_FALSE(Scenes::IsLoaded("Shop"));
    // The check goes on, and once the server is back the button opens the shop.
    Network::SetFault(NetworkFault::None);
    Network::SetLatency(Network::kWindowlessLatency);
    Tap("OK");
    EXPECT_TRUE(PlayUntil([] { return !Menu().btnShop->onOffline; }, 40));
    Tap("Shop - Button - Mm Tutor");
    EXPECT_TRUE(PlayUntil([] { return Scenes::IsLoaded("Shop"); }, 2));
}

TEST_F(MenuTest, TheMailDotFollowsTheReplyAndIgnoresABadRequest) {
    BootMenu();
    // Closing the mail makes the menu ask the server again. The pair holds whether the dot is lit
    // and whether the mail button is marked offline.
    const auto answer = [this](int status, const std::string& body) {
        Network::SetResponder([=](const WebRequest&) { return WebReply::WithStatus(status, body); });
        Menu().CloseMail();
        WaitForServer();
        return std::pair(Menu().mailNotif->IsActive(), Menu().buttonAPI[0]->onOffline);
    };
    EXPECT_EQ(answer(200, R"({"bst":false})"), std::pair(false, false));
    EXPECT_EQ(answer(200, R"({"bst":true})"), std::pair(true, false));
    // The order of these calls matters: the dot lit by the reply before has to survive a 400, and
    // only then can the 500 be seen to put it out and mark the button offline.
    EXPECT_EQ(answer(400, ""), std::pair(true, false));
    EXPECT_EQ(answer(500, ""), std::pair(false, true));
}

TEST_F(MenuTest, ASecondLaunchIsIgnored) {
    BootMenu();
    Tap(kPlay);
    // These calls come while the first launch is still under way. Each would leave its own trace:
    // a second energy charge, the resume flag, challenge mode or another gameplay scene.
    Menu().StartGame();
    Menu().ResumeGame();
    Menu().StartGameplayCourageTest(Map().listOfScene.at(1), 3);
    WaitForRun();
    Play(4);
    // One charge of 15 from the full 100.
    EXPECT_EQ(Player().GetEnergy(), 85);
    EXPECT_EQ(Prefs::GetInt("from_resume"), 0);
    EXPECT_FALSE(GameManager::instance->isChallengeMode);
    EXPECT_EQ(std::ranges::count_if(Scenes::Loaded(), [](auto& name) { return name.starts_with("Gameplay"); }), 1);
}

TEST_F(MenuTest, ExtremeModeRaisesTheMultiplierAndRefusesItsLockedStages) {
    BootMenu(Account::Free, [](AccountSetup& account) { account.lastStage = 4; });
    EXPECT_FALSE(Menu().btn_ParentExtremeMode->object->IsActive());
    // Extreme mode is unlocked after boot, so the menu has to be told through UnlockExtremeMode
    // before its mode switch can be tapped.
    Map().unlockExtremeMode = 3;
    Menu().UnlockExtremeMode();
    Stages::Select(1);
    PlayFrames();
    Tap("Button - Mode Switch");
    EXPECT_FALSE(Menu().playButton->interactable);

    Stages::Select(0);
    // The button was disabled for the stage at index 1, so it is evaluated again for index 0
    // before the tap.
    Menu().CheckPlayButtonFromSwitchingMode();
    Tap(kPlay);
    WaitForRun();
    EXPECT_EQ(Find<WorldModeCarrier>()->extraMultiplier, 2.5f);
    // Stages are indexed from 0 but reported from 1, and the start is reported once.
    EXPECT_EQ(std::ranges::count(Analytics::Events(), AnalyticsEvent{"Extreme_Stage", "Start_Stage", "1"}), 1);
}

TEST_F(MenuTest, AChallengeRunIsFree) {
    BootMenu();
    // The launch takes its stage from this field, so it has to be set before the call.
    Menu().challengeModeManager->challengeWorldData = Map().listOfScene.at(3);
    Menu().StartGameplayChallengeMode();
    WaitForRun();
    EXPECT_TRUE(Scenes::IsLoaded(Map().listOfScene.at(3)->sceneName));
    EXPECT_EQ(Map().stageMode, StageMode::ChallengeMode);
    EXPECT_TRUE(GameManager::instance->isChallengeMode);
    EXPECT_EQ(Player().GetEnergy(), 100);
}

// The menu's buttons stay until the challenge screen, held back a few frames while its pictures are rasterised, shows
// over the menu: no frame shows the bare backdrop.
TEST_F(MenuTest, TheMenuHidesUnderTheChallengeScreenOnlyAsItShows) {
    BootMenu(Account::Veteran);
    Renderer::BuildFrame();
    const Ref<Object> stageArea = FindObject("Stage Area");
    Tap("Button - Challenge - Mm Tutor");
    // The screen is read over as many frames as the machine needs, then held back for its pictures: the menu stays
    // whole under it until it shows.
    bool held = false;
    // The limit is in real time, not game time, because reading the screen depends on the machine.
    // The short sleep leaves it room to progress between frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Scenes::IsShown(SceneName::_challengeMainMenu) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        PlayFrames();
        Renderer::BuildFrame();
        // Stays true once any frame has found the screen loaded but not yet shown. Without such a
        // frame the test would pass without having met the case it is about.
        held = held ||
               (Scenes::IsLoaded(SceneName::_challengeMainMenu) && !Scenes::IsShown(SceneName::_challengeMainMenu));
        // Exactly one of the two is visible in each frame: never both, and never neither.
        EXPECT_NE(stageArea->IsActive(), Scenes::IsShown(SceneName::_challengeMainMenu));
    }
    EXPECT_TRUE(held);
    EXPECT_FALSE(stageArea->IsActive());
    EXPECT_EQ(Menu().bgImage->sprite, Menu().bgSprite.at(1));
}

TEST_F(MenuTest, ATrialIsPlayedByTheFirstHeroWithTheLentWeapon) {
    BootMenu(Account::Veteran, [](AccountSetup& account) { account.record.playerCharacter = 2; });
    // A copy, so that the trial's code and weapon do not end up in the map's own entry for the
    // stage.
    const auto trial = std::make_shared<WorldModeData>(*Map().listOfScene.at(0));
    trial->trialCode = "whip";
    trial->equipmentInfo = Player().GetEquipmentInfo("eq_weapon_whip");
    Menu().StartGameplayTrialMode(trial);
    WaitForRun();
    // The account plays hero 2, but the trial has to start with hero 0.
    EXPECT_EQ(Player().GetPlayerCharacter(), 0);
    EXPECT_TRUE(GameManager::instance->weaponTrialMode);
    EXPECT_EQ(GameManager::instance->trialCode, "whip");
    WaitForText("Trial Stage");
}

TEST_F(MenuTest, TheBannerFollowsTheProfile) {
    BootMenu();
    const Ref<ProfileBanner> banner = Find<ProfileBanner>();
    Actions::ChangeNickname("Twelve_chars");
    EXPECT_EQ(banner->profileNickname->text, "Twelve_chars");
    // Twelve characters fit. A thirteenth cuts the name to its first nine plus three dots, which
    // is twelve again.
    Actions::ChangeNickname("Thirteen_char");
    EXPECT_EQ(banner->profileNickname->text, "Thirteen_...");

    // Level 1 with 51.2 experience fills half the bar, so the level takes about 102.4. The text is
    // set directly, and the action then tells the banner to read it.
    Player().acc_lvl = "1,51.2";
    Actions::ChangeAccountLevel();
    EXPECT_EQ(banner->accountLevel->text, "1");
    EXPECT_NEAR(banner->expBar->fillAmount, 0.5f, 0.001f);
}

}  // namespace
