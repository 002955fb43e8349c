/*
 * Adds up the frame time of the run and mirrors it on the display's time bar.
 */
#include "run/stage/stage_time.h"

#include "engine/base/clock.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

REGISTER(StageTime)

void StageTime::SetTimer() {
    gameplayUiManager = GameManager::instance->gameplayUIManager;
    SetupBossTimerBar();
}

void StageTime::SetupBossTimerBar() {
    // The stage's own timeline, whichever component plays it.
    const std::vector<StageEvent>& events = object->Get<WorldManager>()->mode->eventData->stageEvents;
    // Takes the last entry as the end, so the timeline must not be empty and has to be in time
    // order.
    endTime = events.at(events.size() - 1).Time();
    gameplayUiManager->SetMaxValueBossTimerBar(endTime);
    gameplayUiManager->SetValueBossTimerBar(0);
}

void StageTime::OnFrame() {
    if (GameManager::IsPaused() || isEventTime) return;
    time += Time::Delta();
    // Until SetTimer has run there is no display here, and the clock runs without one.
    if (gameplayUiManager) gameplayUiManager->SetValueBossTimerBar(time);
}
