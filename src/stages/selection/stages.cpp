/*
 * Fills a stage card from two lists of MapModeManager, the stage data and the stage status, both
 * read at the same index. SetToMainMenu and SetupFirstTime go through ShowStage, which keeps the
 * pair that Progress, the state methods and GetStageDuration read later, so one of the two must
 * run before them. The reward alert and its redirect share one search, and Select stores the index
 * that SetToMainMenu reads back.
 */
#include "stages/selection/stages.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/actions.h"
#include "core/common/utility_tools.h"
#include "core/debug_logger.h"
#include "engine/motion/animator.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/run_prefs.h"
#include "run/stage/world_mode_data.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/stage_status.h"

REGISTER(Stages)

namespace {

bool ShowsExtreme() { return MapModeManager::instance->stageMode != GlobalEnum::StageMode::NormalMode; }

// Looks at the normal-mode fields, whatever mode the menu shows. A count of 1 against a threshold
// of 2 is a match; equal numbers are not, and locked stages are passed over.
std::optional<int> FirstStageWithReward() {
    const auto& stages = MapModeManager::instance->stageStatus;
    const auto found = std::ranges::find_if(stages, [](const Shared<StageStatus>& stage) {
        return stage->status != StageStatus::kLocked && stage->rewardCount < stage->threshold;
    });
    if (found == stages.end()) return std::nullopt;
    return static_cast<int>(found - stages.begin());
}

}  // namespace

void Stages::SetToMainMenu() {
    const Ref<MapModeManager> map = MapModeManager::instance;
    DebugLogger::Log(fmt::format("List of Scene on SetToMainMenu : {}", map->listOfScene.size()));
    DebugLogger::Log(fmt::format("Stage Status on SetToMainMenu : {}", map->stageStatus.size()));
    ShowStage(Prefs::GetInt(RunPrefs::kStageIndex));
    CheckRewardToClaim();
}

void Stages::SetupFirstTime(int index) {
    ShowStage(index);
    if (stageStats->status == StageStatus::kLocked) stageIconMainMenu->Get<Group>()->color = lockedColor;
    // Needs the stage status that ShowStage has just stored.
    EnableDisableFire(ShowsExtreme() && stageStats->exMode_Status != StageStatus::kLocked);
}

// An index outside either list throws in at(). The face takes a number counted from one, so index
// 0 shows as 1.
void Stages::ShowStage(int index) {
    stageMode = MapModeManager::instance->listOfScene.at(index);
    stageStats = MapModeManager::instance->stageStatus.at(index);
    ShowFace(index + 1);
    modeIcon->sprite = compassIcons.at(static_cast<int>(stageMode->worldMode));
    ShowStateOfCurrentMode();
}

ModeProgress Stages::Progress() const {
    const StageStatus& stats = *stageStats;
    if (ShowsExtreme())
        return {stats.exMode_Kill, stats.exMode_Status, stats.exMode_RewardCount, stats.exMode_Threshold};
    return {stats.kill, stats.status, stats.rewardCount, stats.threshold};
}

void Stages::CheckStageStatus() { ShowState(stageStats->status); }

void Stages::CheckStageStatusExtremeMode() { ShowState(stageStats->exMode_Status); }

void Stages::ShowStateOfCurrentMode() { ShowsExtreme() ? CheckStageStatusExtremeMode() : CheckStageStatus(); }

// A stage that is open but not cleared hides its duration behind question marks. The animator is
// optional, hence the check.
void Stages::ShowState(int status) {
    const bool locked = status == StageStatus::kLocked;
    const bool cleared = status == StageStatus::kCleared;
    lockedPanel->SetActive(locked);
    timerBG->SetActive(!locked);
    timerText->SetText(cleared ? stageMode->timerDuration : "??:??");
    newLabel->SetActive(status == StageStatus::kNew);
    clearPanel->SetActive(cleared);
    if (animator) animator->SetEnabled(!locked);
}

void Stages::EnableDisableFire(bool value) { fire->SetActive(value); }

void Stages::CheckRewardToClaim() { rewardNotif->SetActive(FirstStageWithReward().has_value()); }

void Stages::RedirectToReward() {
    if (const std::optional<int> index = FirstStageWithReward()) Select(*index);
}

// The index is stored before the menu is notified, so that a listener that reads the preference
// finds the new stage.
void Stages::Select(int index) {
    Prefs::SetInt(RunPrefs::kStageIndex, index);
    MapModeManager::instance->modeIndex = index;
    GameManager::instance->gameplayUIManager->FirstKillAndCoinSetup();
    Actions::SetupStageViewOnMainMenu();
}

// The division drops the rest: 510 seconds give 8.
int Stages::GetStageDuration() const {
    const int minutes = static_cast<int>(UtilityTools::TimeToSeconds(stageMode->timerDuration)) / 60;
    DebugLogger::Log(std::to_string(minutes));
    return minutes;
}
