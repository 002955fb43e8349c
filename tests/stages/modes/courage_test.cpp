/*
 * Checks how the courage stages keep their kills, claimed boxes and milestones across failed
 * loads, lost saves and restarts, and how the screen shows them. A test seeds the server and the
 * device's Prefs in the setup passed to Boot, because the load at the start reads them. It then
 * changes records or plays a run, sets a network fault where needed, and starts the game again to
 * see what was really stored. The screen fixture builds on the data fixture and shares its
 * helpers, where stages count from 1 and difficulties from 0.
 */
#include <algorithm>

#include "engine/net/network.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/menu_test.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/courage/courage_test_data.h"
#include "stages/courage/courage_test_manager.h"
#include "stages/courage/ct_header_currency.h"
#include "stages/progress/world_mode_carrier.h"
#include "support/run_start.h"

namespace {

CourageTestData& Courage() { return *Find<CourageTestData>(); }

// Four stages, the account's own.
void StoreOnServer(AccountSetup& account, const std::string& sts, const std::string& kil, const std::string& rwd) {
    // Entries are split by commas, one for each stage; in kil and rwd each entry holds three
    // numbers joined by dashes, one for each difficulty. So "150-0-0" in first place means 150
    // kills on stage 1's first level.
    account.PostSigned("courage/save", {{"sts", sts}, {"kil", kil}, {"rwd", rwd}}, sts);
}

class CourageDataTest : public MenuTest {
protected:
    // Of the first four stages; those after them are never touched here and stay closed.
    static std::vector<int> Difficulties() {
        std::vector<int> open;
        for (const auto& stage : Courage().courageStatus) open.push_back(stage->diffStatus);
        for (std::size_t i = 4; i < open.size(); ++i) EXPECT_EQ(open[i], 0) << "stage " << i + 1;
        // Never grows the list: with fewer than four stages a plain resize(4) would fill up with
        // zeros, and a missing stage would pass for a closed one.
        open.resize(std::min<std::size_t>(open.size(), 4));
        return open;
    }
    static const CourageDataOnStages& Entry(int stage, int difficulty) {
        return *Courage().courageStatus.at(stage - 1)->courageDataOnStage.at(difficulty);
    }
    // The server has 150 kills on stage 1's first level, whose three boxes are claimed on the device under the fault.
    void ClaimTheFirstBoxWhile(NetworkFault fault) {
        Boot(Account::Free, [](AccountSetup& account) {
            StoreOnServer(account, "1,0,0,0", "150-0-0,0-0-0,0-0-0,0-0-0", "0-0-0,0-0-0,0-0-0,0-0-0");
            Prefs::SetString("CourageThresholdData", "3-0-0,0-0-0,0-0-0,0-0-0");
        });
        // Set only after Boot, so that the start's load is over and the fault meets the save.
        Network::SetFault(fault);
        Courage().courageStatus.at(0)->courageDataOnStage.at(0)->rewardCount = 3;
        Courage().ParsingToCourageDataString();
        // The save must have met the fault before a caller lifts it.
        WaitForServer();
    }
};

TEST_F(CourageDataTest, TheServersBoxesMeetTheDevicesMilestones) {
    Boot(Account::Free, [](AccountSetup& account) {
        StoreOnServer(account, "1,0,0,0", "150-0-0,0-0-0,0-0-0,0-0-0", "3-0-0,0-0-0,0-0-0,0-0-0");
        Prefs::SetString("CourageThresholdData", "2-0-0");  // from before stages were added
    });
    EXPECT_TRUE(Courage().HasLoaded());
    EXPECT_EQ(Difficulties(), (std::vector{1, 0, 0, 0}));
    EXPECT_EQ(Entry(1, 0).kill, 150);
    EXPECT_EQ(Entry(1, 0).rewardCount, 3);
    // Claimed boxes come from the server and milestones from Prefs, so 3 and 2 stand side by side
    // and neither is fitted to the other.
    EXPECT_EQ(Entry(1, 0).threshold, 2);
    EXPECT_EQ(Entry(4, 2).threshold, 0);
}

// A failed load used to zero what an earlier one brought, and the next save wiped the server's copy.
TEST_F(CourageDataTest, AFailedOrMalformedLoadKeepsTheRecordsAndSendsNothingBeforeAGoodOne) {
    Boot(Account::Free, [](AccountSetup& account) {
        StoreOnServer(account, "2,1,0,0", "310-120-0,88-0-0,0-0-0,0-0-0", "3-1-0,0-0-0,0-0-0,0-0-0");
    });
    EXPECT_EQ(Difficulties(), (std::vector{2, 1, 0, 0}));

    for (const NetworkFault fault : {NetworkFault::Down, NetworkFault::Error, NetworkFault::Garbage}) {
        Network::SetFault(fault);
        Courage().GetCourageTestStatus(Player().uid, Player().player_id);
        WaitForServer();
        EXPECT_EQ(Difficulties(), (std::vector{2, 1, 0, 0}));
    }
    Network::SetFault(NetworkFault::None);
    // Handed over directly, with no request: a refusal, a status list that is not numbers, and one
    // without kil and rwd. Taking the last would have closed what is open on stages 1 and 2.
    for (const char* reply :
         {R"({"msg":"500"})", R"({"msg":"200","sts":"a,b","kil":"0","rwd":"0"})", R"({"msg":"200","sts":"0,0,0,0"})"}) {
        EXPECT_FALSE(Courage().GetCourageTestStatusResult(Json::Parse(reply))) << reply;
    }
    EXPECT_EQ(Entry(1, 0).kill, 310);

    // A start with the server down: the test opens from zeros, and what is played stays on the device.
    Restart();
    Network::SetFault(NetworkFault::Down);
    Launch();
    WaitForFirstScreen();
    EXPECT_FALSE(Courage().HasLoaded());
    EXPECT_EQ(Difficulties(), (std::vector{0, 0, 0, 0}));
    Courage().courageStatus.at(0)->diffStatus = 1;
    // The network works again before the save, so only the missing good load can hold it back.
    Network::SetFault(NetworkFault::None);
    Courage().ParsingToCourageDataString();
    WaitForServer();
    EXPECT_TRUE(Logged("kept on the device only"));
    Courage().GetCourageTestStatus(Player().uid, Player().player_id);
    WaitForServer();
    // Had the save gone out, the server would now answer with 1,0,0,0.
    EXPECT_EQ(Difficulties(), (std::vector{2, 1, 0, 0}));
}

// Boxes claimed while the server was out of reach used to be zeroed again by the next start, and paid once more.
TEST_F(CourageDataTest, BoxesClaimedWhileTheServerIsDownStayClaimedAndReachItLater) {
    ClaimTheFirstBoxWhile(NetworkFault::Down);

    Restart();
    Network::SetFault(NetworkFault::Down);
    Launch();
    WaitForFirstScreen();
    EXPECT_FALSE(Courage().HasLoaded());
    EXPECT_EQ(Entry(1, 0).rewardCount, 3);
    EXPECT_EQ(Difficulties(), (std::vector{1, 0, 0, 0}));

    Network::SetFault(NetworkFault::None);
    Reboot();  // the server's copy is older: the device's claim stands and is sent
    EXPECT_EQ(Entry(1, 0).rewardCount, 3);
    WaitForServer();
    // The wait above lets the claim reach the server first; with the device's copy gone, a lost
    // claim would show as 0.
    Prefs::DeleteKey("courage_device_copy");
    Reboot();  // now from the server alone
    EXPECT_EQ(Entry(1, 0).rewardCount, 3);
    EXPECT_EQ(Entry(1, 0).kill, 150);
}

// A 200 that is not the server's word may come from a server that never saw the save.
TEST_F(CourageDataTest, ABoxWhoseSaveIsAnsweredWithWhatIsNotTheServersWordReachesItLater) {
    ClaimTheFirstBoxWhile(NetworkFault::Garbage);
    Network::SetFault(NetworkFault::None);
    // If the garbage reply had counted as a receipt, nothing would be sent at this start and the
    // last check would find the server's old 0.
    Reboot();
    EXPECT_EQ(Entry(1, 0).rewardCount, 3);
    WaitForServer();
    Prefs::DeleteKey("courage_device_copy");
    Reboot();
    EXPECT_EQ(Entry(1, 0).rewardCount, 3);
}

TEST_F(CourageDataTest, AClearOpensOneMoreDifficultyAndKeepsTheBestKillsOnTheServerToo) {
    // Wins a run without playing it through: the carrier, the debuff index and the mode are set
    // before BeginRun, then time and kills are written in just before the game-over call that
    // records them. The wait for the menu comes first because the clear before it ended in a
    // Reboot, and the Reboot at the end makes the checks read stored values.
    const auto clear = [&](int stage, int difficulty, int kills, float seconds) {
        WaitFor([] { return Scenes::IsLoaded("_MainMenu") && !Courage().courageStatus.empty(); }, "the menu");
        Find<WorldModeCarrier>()->SetupCourageTestCarrierData(difficulty, Courage().courageStatus.at(stage - 1));
        Find<ChallengeModeManager>()->diffDebuffIndex = difficulty;
        Map().stageMode = GlobalEnum::StageMode::CourageMode;
        GameManager::instance->isChallengeMode = true;
        BeginRun(stage, StageWithTimeline(stage), [this] { PlayFrames(); });
        Find<StageTime>()->time = seconds;
        GameManager::instance->gameplayUIManager->currKill = static_cast<float>(kills);
        GameManager::instance->gameplayUIManager->OpenGameOver(true);
        WaitForScene("GameplayResult");
        WaitForServer();
        Reboot();
    };
    Boot();
    clear(2, 0, 150, 300);
    EXPECT_EQ(Difficulties(), (std::vector{0, 1, 0, 0}));
    EXPECT_EQ(Entry(2, 0).kill, 150);
    EXPECT_EQ(Entry(2, 0).threshold, 3);

    clear(2, 0, 90, 120);  // Easy again: Medium was open, so Hard opens
    EXPECT_EQ(Difficulties(), (std::vector{0, 2, 0, 0}));
    // Kills keep the higher of 150 and 90, while the milestones are those of the last run: 300
    // seconds gave 3, and 120 seconds give 1.
    EXPECT_EQ(Entry(2, 0).kill, 150);
    EXPECT_EQ(Entry(2, 0).threshold, 1);

    clear(2, 2, 40, 300);
    EXPECT_EQ(Difficulties(), (std::vector{0, 2, 0, 0}));
    EXPECT_EQ(Entry(2, 2).kill, 40);
    // Stage 2 stands second: 1 from Easy's last run, 0 for Medium, which was not played, and 3
    // from Hard. The closing comma shows that more stages follow the four.
    EXPECT_TRUE(Prefs::GetString("CourageThresholdData").starts_with("0-0-0,1-0-3,0-0-0,0-0-0,"));
}

TEST_F(CourageDataTest, TheHeaderShortensItsNumbers) {
    // Thousands are cut, not rounded: 15400 gives 15K, and 999999 stays 999K instead of turning
    // into 1000K. Millions keep two decimals.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {15400, "15K"}, {999999, "999K"}, {2500000, "2.50M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(CTHeaderCurrency::SetNumber(number), text);
}

// ---- The screen

class CourageScreenTest : public CourageDataTest {
protected:
    void OpenScreen() {
        Tap("Button - Courage - Mm Tutor");
        WaitForScene("Courage Test");
        Play(1);
    }
    static CourageTestManager& Screen() { return *Find<CourageTestManager>(); }
    static CTStageInfo& Stage(int number) { return *Screen().stages.at(number - 1); }
    static bool Open(int stage, int difficulty) {
        return Stage(stage).difficultyButtons.at(difficulty)->buttonObj->interactable;
    }
};

TEST_F(CourageScreenTest, DifficultiesOpenOneByOneOnStagesTheMapHasReached) {
    BootMenu(Account::Free, [](AccountSetup& account) {
        // Stage 4 is stored with difficulty 2 open, yet the map has come only to stage 3, so the
        // screen must keep it locked.
        account.lastStage = 3;
        StoreOnServer(account, "1,2,0,2", "0-0-0,0-0-0,0-0-0,0-0-0", "0-0-0,0-0-0,0-0-0,0-0-0");
    });
    OpenScreen();
    // A status is the highest open difficulty: 1 on stage 1 opens indexes 0 and 1 but not 2.
    EXPECT_TRUE(Open(1, 0));
    EXPECT_TRUE(Open(1, 1));
    EXPECT_FALSE(Open(1, 2));
    EXPECT_FALSE(Stage(1).tagObject->IsActiveSelf());
    EXPECT_TRUE(Stage(3).tagObject->IsActiveSelf());
    EXPECT_FALSE(Stage(4).stagePanel->IsActiveSelf());
    EXPECT_TRUE(Stage(4).stageLocked->IsActiveSelf());
    EXPECT_EQ(Stage(2).stageNumberText->text, "STAGE 2");

    Stage(2).difficultyButtons.at(2)->SelectDifficulty();
    Play(0.5f);
    EXPECT_EQ(Screen().preGameInfo->headerText->text, "Hard");
    EXPECT_EQ(Screen().DifficultyMultiplier(), 2.5f);
    EXPECT_EQ(Find<ChallengeModeManager>()->diffDebuffIndex, 2);
    EXPECT_EQ(Find<WorldModeCarrier>()->difficultyIndex, 2);
    EXPECT_EQ(Find<WorldModeCarrier>()->courageStatus, Courage().courageStatus.at(1));
    const auto& hard = Find<ChallengeModeManager>()->courageDebuffList.at(2).courageDebuffEffect;
    for (int i = 0; i < std::ssize(hard); ++i) {
        EXPECT_EQ(Screen().preGameInfo->stageChallenges.at(i)->text, hard[i]->effectDescription);
    }

    Tap("Start");
    WaitForRun();
    EXPECT_FALSE(Scenes::IsLoaded("Courage Test"));
    EXPECT_EQ(Find<WorldModeCarrier>()->extraMultiplier, 2.5f);
    EXPECT_EQ(Map().stageMode, GlobalEnum::StageMode::CourageMode);
}

TEST_F(CourageScreenTest, ABoxClaimsTheOpenOnesBeforeItWithOneSaveEach) {
    BootMenu(Account::Free, [](AccountSetup& account) {
        // Box 1 is claimed and three milestones are reached, which leaves boxes 2 and 3 open.
        StoreOnServer(account, "1,0,0,0", "50-0-0,0-0-0,0-0-0,0-0-0", "1-0-0,0-0-0,0-0-0,0-0-0");
        Prefs::SetString("CourageThresholdData", "3-0-0,0-0-0,0-0-0,0-0-0");
    });
    OpenScreen();
    EXPECT_EQ(Entry(1, 0).threshold, 3);
    EXPECT_TRUE(Stage(1).rewardBox->IsActiveSelf());
    Stage(1).ClickReward();
    Play(1);
    CTRewardPanel& easy = *Screen().courageTestRewardPanel.at(0);
    ASSERT_EQ(easy.courageRewardStatus, Courage().courageStatus.at(0)->courageDataOnStage.at(0));
    // A box can be pressed from index rewardCount up to, but not including, threshold: with 1 and
    // 3 that is indexes 1 and 2.
    EXPECT_FALSE(easy.progressPins.at(0)->rewardBox->object->Get<Button>()->interactable);
    EXPECT_TRUE(easy.progressPins.at(1)->rewardBox->object->Get<Button>()->interactable);
    EXPECT_TRUE(easy.progressPins.at(2)->rewardBox->object->Get<Button>()->interactable);
    EXPECT_FLOAT_EQ(easy.progressSlider->Size().x, easy.maxSliderWidth);
    EXPECT_FALSE(
        Screen().courageTestRewardPanel.at(1)->progressPins.at(0)->rewardBox->object->Get<Button>()->interactable);

    const PlayerData before = Player();
    // Claiming the third box must also take the second, so the gains below are the sum of the two.
    easy.courageRewardList.at(2)->ClaimStageReward();
    WaitForText("Tap to close");
    EXPECT_EQ(Player().playerGems, before.playerGems + 30);
    EXPECT_EQ(Player().silverKey, before.silverKey + 1);
    EXPECT_EQ(Player().playerEnergy, before.playerEnergy + 10);
    EXPECT_EQ(Player().playerCoins, before.playerCoins);  // box 1 was claimed before
    EXPECT_EQ(Entry(1, 0).rewardCount, 3);
    EXPECT_TRUE(Courage().CT_RewardStatus.starts_with("3-0-0,0-0-0,0-0-0,0-0-0,"));

    WaitForServer();
    Reboot();
    EXPECT_EQ(Entry(1, 0).rewardCount, 3);
}

}  // namespace
