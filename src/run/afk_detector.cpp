/*
 * Counts frame time up to the limit, then waits a second and compares the hero's position with the
 * one noted when counting began. A hero who has moved starts a new count; otherwise the panel
 * opens and the run stays paused until ResumeGame.
 */
#include "run/afk_detector.h"

#include "core/debug_logger.h"
#include "engine/base/clock.h"
#include "run/game_manager.h"

REGISTER(AfkDetector)

void AfkDetector::OnStart() {
    lastPos = player->Position();
    Start(BeginWithRun());
}

Routine AfkDetector::BeginWithRun() {
    while (GameManager::IsPaused()) co_await NextFrame();
    onCheck = true;
}

void AfkDetector::OnFrame() {
    if (!onCheck) return;
    if (timer > currTimer) {
        currTimer += Time::Delta();
    } else {
        PauseGame();
    }
}

void AfkDetector::PauseGame() {
    // Keeps OnFrame from starting another scan on every frame while this one waits.
    onCheck = false;
    Start(Scan());
}

Routine AfkDetector::Scan() {
    co_await Seconds(1);
    if (GameManager::IsPaused()) co_return;
    DebugLogger::Log("Check AFK");
    if (Distance(player->Position(), lastPos) >= kTinyLength) {
        CountAgain();
        co_return;
    }
    panelAFK->SetActive(true);
    GameManager::instance->onPause = true;
}

void AfkDetector::ResumeGame() {
    panelAFK->SetActive(false);
    GameManager::instance->onPause = false;
    CountAgain();
}

void AfkDetector::CountAgain() {
    lastPos = player->Position();
    currTimer = 0;
    onCheck = true;
}
