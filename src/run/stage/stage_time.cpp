#include "run/stage/stage_time.h"

#include "engine/base/clock.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/stage/stage_event_manager.h"

REGISTER(StageTime)

void StageTime::SetTimer() {
    gameplayUiManager = GameManager::instance->gameplayUIManager;
    SetupBossTimerBar();
}

void StageTime::SetupBossTimerBar() {
    const std::vector<StageEvent>& events = object->Get<StageEventManager>()->stageData->stageEvents;
    endTime = events.at(events.size() - 1).Time();
    gameplayUiManager->SetMaxValueBossTimerBar(endTime);
    gameplayUiManager->SetValueBossTimerBar(0);
}

void StageTime::OnFrame() {
    if (GameManager::IsPaused() || isEventTime) return;
    time += Time::Delta();
    if (gameplayUiManager) gameplayUiManager->SetValueBossTimerBar(time);
}
