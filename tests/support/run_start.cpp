/*
 * Begins a run from the main menu by filling in the objects that carry the chosen stage and then
 * asking for the change of scene. MapStage gives the map's own stage and StageWithTimeline an
 * altered copy; BeginRun takes either. Its waits are measured on the engine's clock, which the
 * caller's `playFrame` must move on.
 */
#include "support/run_start.h"

#include <stdexcept>

#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/run_prefs.h"
#include "run/stage/world_mode_data.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"

namespace {

constexpr float kPatience = 30;     // seconds
constexpr float kHeroSetUp = 1.3f;  // from the load of "_Essential"
constexpr float kArming = 0.6f;     // from the end of the count-down

void HandOver(int number, Shared<WorldModeData> stage) {
    MapModeManager& map = *MapModeManager::instance;
    // Stage numbers count from 1 and indexes from 0, so stage 3 has index 2.
    map.modeIndex = number - 1;
    Prefs::SetInt(RunPrefs::kStageIndex, map.modeIndex);

    WorldModeCarrier& carrier = *Find<WorldModeCarrier>();
    carrier.worldModeDataCarrier = std::move(stage);
    carrier.stageStatus = map.stageStatus.at(map.modeIndex);
    carrier.stageLevel = number;

    GameManager::instance->onGameplay = true;
    GameManager::instance->gameplayUIManager->FirstKillAndCoinSetup();
}

}  // namespace

// The result is shared with the map, so changing it would change the map's stage too.
Shared<WorldModeData> MapStage(int number) { return MapModeManager::instance->listOfScene.at(number - 1); }

Shared<WorldModeData> StageWithTimeline(int number, std::vector<std::string> timeline) {
    if (timeline.empty()) timeline.emplace_back("60:00 win");
    // Copies the stage itself, not the pointer. Both event lists are then replaced by new ones,
    // which leaves the map's lists untouched.
    const Shared<WorldModeData> stage = MakeShared<WorldModeData>(*MapStage(number));
    stage->eventData = MakeShared<EventData>();
    stage->objectData = MakeShared<EventData>();
    for (const std::string& line : timeline) stage->eventData->stageEvents.push_back(StageEvent::FromText(line));
    return stage;
}

void BeginRun(int number, Shared<WorldModeData> stage, const std::function<void()>& playFrame) {
    const auto play = [&](float seconds) {
        for (const float end = Time::Now() + seconds; Time::Now() < end;) playFrame();
    };
    const auto playUntil = [&](const char* what, const std::function<bool()>& condition) {
        for (const float end = Time::Now() + kPatience; !condition(); playFrame()) {
            // The condition is tested first, so the error comes only when it still fails after 30
            // seconds.
            if (Time::Now() > end) throw std::runtime_error(std::string("the run never began: no ") + what);
        }
    };

    playUntil("menu", [] {
        return Scenes::IsLoaded(SceneName::_mainMenu) && !Scenes::IsLoaded(SceneName::sceneTransition) &&
               !MapModeManager::instance->stageStatus.empty();
    });
    play(kHeroSetUp);
    // Must precede the transition, so that the stage is in place when its scene loads. `stage` is
    // not moved, as the next line still reads it.
    HandOver(number, stage);
    SceneController::instance->SceneTransition(SceneName::_mainMenu, stage->sceneName);
    playUntil("end of the count-down", [] { return !GameManager::instance->onPause; });
    play(kArming);
}
