/*
 * Drives the tower mode both ways: from the menu through the lobby, and straight onto a floor
 * whose events and drops the test writes itself. Those lines run on the game clock, so a test
 * plays until the clock has passed an entry and then counts what stands in the scene. The checks
 * cover the hero and the trial settings on entry, spawns, crates, the reward screen and the
 * transition mask.
 */
#include <fmt/core.h>

#include "combat/enemies/enemies_manager.h"
#include "core/scene_names.h"
#include "menu/menu_test.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/stage/stage_event_manager.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "stages/progress/world_mode_carrier.h"
#include "stages/tower/tower_mode.h"
#include "support/run_start.h"

using Wildmarch::TowerMode::TM_GamePlayFloor;

namespace {

class TowerTest : public MenuTest {
protected:
    void Enter() {
        Tap("Button - Tower");
        WaitForScene("TowerMode_Lobby");
        Tap("Enter");
        // The loaded scene alone is not enough, as the run may still be on pause.
        WaitFor([] { return Scenes::IsLoaded("TowerMode_GameplaySquare") && !GameManager::instance->onPause; },
                "the floor");
    }
    // The tower's floor scene, with another floor.
    void PlayFloor(std::vector<std::string> events, std::vector<std::string> drops = {}) {
        const Shared<WorldModeData> floor = StageWithTimeline(4, std::move(events));
        floor->sceneName = "TowerMode_GameplaySquare";
        // Drops live in a list of their own on objectData, and are added to what StageWithTimeline
        // has put there.
        for (const std::string& line : drops) floor->objectData->stageEvents.push_back(StageEvent::FromText(line));
        BeginRun(4, floor, [this] { PlayFrames(); });
    }
    static int Enemies() { return static_cast<int>(FindAllWithTag("Enemy").size()); }
    static float Clock() { return Find<StageTime>()->time; }
};

TEST_F(TowerTest, EnteringPlaysTheFloorAsTheFirstHeroWithTheMenuGone) {
    BootMenu(Account::Veteran, [](AccountSetup& account) { account.record.playerCharacter = 2; });
    Enter();
    EXPECT_FALSE(Scenes::IsLoaded("_MainMenu"));
    EXPECT_FALSE(Scenes::IsLoaded("TowerMode_Lobby"));
    EXPECT_EQ(Player().GetPlayerCharacter(), 0);
    EXPECT_TRUE(GameManager::instance->weaponTrialMode);
    EXPECT_EQ(GameManager::instance->trialCode, "tower");
    EXPECT_FALSE(Find<StageEventManager>());
    EXPECT_TRUE(Shows("TOWER MODE"));
    WaitForServer();
    Reboot();
    // Entering writes hero 0 over the account's hero 2 for good, as this second start shows.
    EXPECT_EQ(Player().GetPlayerCharacter(), 0);
}

TEST_F(TowerTest, AFloorChosenAtAnEarlierVisitStays) {
    BootMenu();
    const Shared<WorldModeData> earlier = StageWithTimeline(4, {"60:00 win"});
    earlier->sceneName = "TowerMode_GameplaySquare";
    // The floor is a static, so it can still be there from a visit before; Enter must not replace
    // it.
    TM_GamePlayFloor::worldModeData = earlier;
    Enter();
    EXPECT_EQ(Find<WorldModeCarrier>()->worldModeDataCarrier, earlier);
    EXPECT_EQ(Find<TM_FloorEventManager>()->GetMaxIndex(), 1);
}

TEST_F(TowerTest, TheFloorsEventsTwinEliteSpawnsAndHoldTheBossThreeSeconds) {
    BootMenu();
    PlayFloor({"00:01 spawn 1 basic_tadpole", "00:02 spawn 2 basic_tadpole", "00:03 boss king_tadpole"},
              {"00:00 drop 2 coin", "00:10 drop 1 magnet"});
    Find<EnemiesManager>()->doubleElite = true;
    // With doubleElite, a spawn of 1 gives two enemies, while the spawn of 2 a second later adds
    // just two, making 4.
    ASSERT_TRUE(PlayUntil([] { return Clock() > 1.1f; }));
    EXPECT_EQ(Enemies(), 2);
    ASSERT_TRUE(PlayUntil([] { return Clock() > 2.1f; }));
    EXPECT_EQ(Enemies(), 4);
    ASSERT_TRUE(PlayUntil([] { return Find<StageTime>()->isEventTime; }));
    // Brackets the three seconds: at 2.8 the boss is still out, at 3.2 it is the fifth enemy.
    Play(2.8f);
    EXPECT_EQ(Enemies(), 4);
    Play(0.4f);
    EXPECT_EQ(Enemies(), 5);
    // The drop timeline stopped with the events: the magnet's entry never comes.
    EXPECT_EQ(Find<TM_FloorEventManager>()->objectIndexer, 1);
}

TEST_F(TowerTest, ACrateEventBringsBackHalfOfTheCratesButNeverALoneOne) {
    BootMenu();
    for (const int crates : {5, 1}) {
        // Drops stop with the events, so the far-off win keeps the timeline alive until the pots
        // entry at two seconds.
        PlayFloor({"00:00 add 1 basic_tadpole", "60:00 win"}, {"00:00 drop 1 coin", "00:00 drop 1 coin", "00:02 pots"});
        // The floor's own crates are put away, so that the event works on the test's group.
        for (const Ref<Object>& group : FindAllWithTag("Crates")) group->SetActive(false);
        LoadScene(fmt::format("- {{name: Group, tag: Crates, children: [{{name: Crate, repeat: {}, active: false}}]}}",
                              crates));
        const Ref<Object> group = FindObject("Group");
        ASSERT_TRUE(PlayUntil([] { return Clock() > 2.2f; }));
        const auto children = group->Children();
        ASSERT_EQ(std::ssize(children), crates);
        // Whole division: 5 / 2 brings 2 crates back, and 1 / 2 brings 0.
        EXPECT_EQ(std::ranges::count_if(children, [](const Ref<Object>& crate) { return crate->IsActiveSelf(); }),
                  crates / 2 * (crates >= 2));
        Reboot();
    }
}

TEST_F(TowerTest, TheFloorsRewardPausesTheRunAndLeavingEndsItAsAWin) {
    BootMenu();
    PlayFloor({"00:01 next-floor", "00:01 floor-reward"});
    WaitForScene("TowerMode_Reward_Basic");
    EXPECT_TRUE(GameManager::instance->onPause);
    Tap("Leave");
    WaitForText("STAGE CLEAR");
    EXPECT_FALSE(Scenes::IsLoaded("TowerMode_Reward_Basic"));
}

TEST_F(TowerTest, TheTransitionShutsTheMaskAndOpensItAgain) {
    BootMenu();
    PlayFloor({});
    const auto tops = Scenes::TopObjects();
    const auto found =
        std::ranges::find_if(tops, [](const Ref<Object>& top) { return top->Name() == "Floor Transition"; });
    ASSERT_NE(found, tops.end());
    const Ref<Object> transition = *found;
    const Ref<Object> mask = transition->Get<TM_FloorTransition>()->iconMask;
    transition->SetActive(true);
    Play(0.55f);
    // Shut by 0.55 seconds and fully open by 1.25, when the object has also switched itself off.
    EXPECT_FLOAT_EQ(mask->Scale().x, 0);
    Play(0.7f);
    EXPECT_FLOAT_EQ(mask->Scale().x, 30);
    EXPECT_FALSE(transition->IsActive());
}

}  // namespace
