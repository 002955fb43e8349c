// The real game in the middle of a run.
//
//     TEST_F(BombTest, ClearsTheField) {
//         StartQuietRun();   // or StartRun(3), or StartRun(1, {"00:01 spawn 5 basic_tadpole", "09:00 win"})
//         ...
//
// Each boots the free account first, unless the test has already called Boot.
#pragma once

#include <string>
#include <vector>

#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "support/game_test.h"

class RunTest : public GameTest {
protected:
    // The first stages of the map have one layout each.
    static constexpr int kOpenStage = 1, kHorizontalStage = 2, kVerticalStage = 3, kSquareStage = 4;

    // These return with the hero armed at the origin, and the clock at about 0.6 s.
    void StartRun(int stage = kOpenStage);
    void StartRun(int stage, std::vector<std::string> timeline);
    // In that stage's world, with no enemies, drops or idle check.
    void StartQuietRun(int stage = kOpenStage);

    static GameManager& Game() { return *GameManager::instance; }
    static GameplayUIManager& Display() { return *Game().gameplayUIManager; }
    static PlayerStatus& Hero() { return *Game().playerStatus; }

private:
    void BootOnce();
};
