/*
 * Turns the end of a run into saved progress, mission counts and analytics. RecordWin branches on
 * the mode: a map stage updates its status and milestones, a challenge sends its milestones, and
 * the remaining case is booked as a courage run. Time and kills are read from live run objects and
 * the stage from the WorldModeCarrier, so the calls have to come while StageTime and GameManager
 * still exist.
 */
#include "run/stage/stage_outcome.h"

#include "core/analytics_manager.h"
#include "core/common/utility_tools.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "menu/comics/comic_manager.h"
#include "missions/board/mission_manager.h"
#include "missions/launch/launch_mission_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/run_prefs.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "shop/piggy_bank/piggy_bank_manager.h"
#include "stages/courage/courage_test_data.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"

using GlobalEnum::MissionTaskTypes;
using GlobalEnum::StageMode;

namespace StageOutcome {
namespace {

// The stage after which each chapter of the story opens.
constexpr int kChapterAfterStage[] = {0, 19, 24, 29};
constexpr int kHardestCourage = 2;
// With 4, kills are added from a playCount of 5 on.
constexpr int kPlaysBeforePiggyFills = 4;

StageMode Mode() { return MapModeManager::instance->stageMode; }

bool IsOnMap() { return Mode() == StageMode::NormalMode || Mode() == StageMode::ExtremeMode; }

int Kills() { return static_cast<int>(GameManager::instance->gameplayUIManager->currKill); }

// The clock stands still while a boss holds it, so those seconds count towards no milestone.
int CheckTimeProgressForStageReward() {
    const Shared<WorldModeData> stage = Find<WorldModeCarrier>()->worldModeDataCarrier;
    return Milestones(Find<StageTime>()->GetTime(), UtilityTools::TimeToSeconds(stage->timerDuration));
}

void RecordMapWin(const WorldModeCarrier& carrier) {
    MapModeManager& map = *MapModeManager::instance;
    const int stageNumber = carrier.stageStatus->stageNumber;
    LogEvent("Cleared_Stage", carrier.stageLevel);
    // An extreme stage counts as cleared only with at least exMode_Kill kills, a normal one with
    // any number. The milestones below are stored either way.
    if (Mode() == StageMode::NormalMode || Kills() >= carrier.stageStatus->exMode_Kill) {
        map.UpdateAndSaveStageStatus(stageNumber, Kills(), StageStatus::kCleared);
    }
    // Filed by zero-based index, so stage 1 goes to index 0, while the status call above takes the
    // number itself.
    map.UpdateStageThreshold(stageNumber - 1, CheckTimeProgressForStageReward(), Mode());
    PlayerInfo::instance->CallAnalytics(Mode(), ToText(stageNumber));
}

void RecordCourageWin(const WorldModeCarrier& carrier) {
    CourageStatus& status = *carrier.courageStatus;
    status.diffStatus = std::min(status.diffStatus + 1, kHardestCourage);
    CourageDataOnStages& played = *status.courageDataOnStage.at(carrier.difficultyIndex);
    played.threshold = CheckTimeProgressForStageReward();
    played.kill = std::max(played.kill, Kills());
    Find<CourageTestData>()->ParsingToCourageDataString();
}

void ReportToMissions() {
    LaunchMissionManager::instance->LaunchMissionCheck(MissionTaskTypes::UseCharacter, 1);
    LaunchMissionManager::instance->LaunchMissionCheck(MissionTaskTypes::Stage, 1);
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Stage, 1);
}

// Has the menu select the stage after the one that was cleared.
void CheckNextStageAvailability(int stagePlayed) {
    MapModeManager& map = *MapModeManager::instance;
    // Stage numbers start at 1, so stagePlayed is also the index of the following stage: after
    // stage 3, index 3 holds stage 4. After the last stage it equals the size, and the selection
    // stays.
    if (stagePlayed >= std::ssize(map.stageStatus)) return;
    if (map.stageStatus.at(stagePlayed)->status == StageStatus::kNew) Prefs::SetInt(RunPrefs::kNewStageUnlocked, 1);
    map.modeIndex = Prefs::GetInt(RunPrefs::kStageIndex) + 1;
    Prefs::SetInt(RunPrefs::kStageIndex, map.modeIndex);
}

}  // namespace

int Milestones(float secondsPlayed, float duration) {
    int reached = 0;
    for (const float share : {0.35f, 0.7f, 1.f}) {
        // A tie counts. With a duration of 600 the marks are 210, 420 and 600, so 500 seconds give
        // 2.
        if (secondsPlayed >= share * duration) ++reached;
    }
    return reached;
}

void RecordWin() {
    const WorldModeCarrier& carrier = *Find<WorldModeCarrier>();
    if (IsOnMap()) {
        RecordMapWin(carrier);
    } else if (Mode() == StageMode::ChallengeMode) {
        MapModeManager::instance->UpdateChallengeRewardAPI(CheckTimeProgressForStageReward());
    } else {
        RecordCourageWin(carrier);
    }
    DebugLogger::Log("GAME COMPLETE AND SAVING");
    ReportToMissions();
    if (Mode() == StageMode::NormalMode) CheckNextStageAvailability(carrier.stageStatus->stageNumber);
}

void RecordLoss() {
    const WorldModeCarrier& carrier = *Find<WorldModeCarrier>();
    LogEvent("Died_Stage", carrier.stageLevel);
    if (GameManager::instance->isChallengeMode) return;
    const int index = carrier.stageStatus->stageNumber - 1;
    MapModeManager::instance->UpdateStageThreshold(index, CheckTimeProgressForStageReward(), Mode());
}

void CountForPiggyBank() {
    PiggyBankManager& bank = *PiggyBankManager::Instance();
    // Only map runs raise the count, but once it is past the limit the kills of the other modes
    // are added too.
    if (IsOnMap()) bank.AddPiggyPlayCount();
    if (bank.playCount <= kPlaysBeforePiggyFills) return;
    bank.AddPiggyKill(Kills());
    MissionManager::instance->SaveKillDataAPI();
}

void LogEvent(const std::string& what, int stageLevel) {
    if (!IsOnMap()) return;
    const char* event = Mode() == StageMode::NormalMode ? "Normal_Stage" : "Extreme_Stage";
    AnalyticsManager::Instance()->CustomLog(event, what, ToText(stageLevel));
}

std::string UnlockComic(int stageNumber) {
    const int next = Prefs::GetInt(RunPrefs::kComic, 1);
    // Chapters open strictly in order: with next at 1 only stage 19 matches, and stage 24 gives
    // "". The range check has to come first, as it guards the array index. The step forward below
    // makes a second call for the same stage give "".
    if (next < 0 || next >= std::ssize(kChapterAfterStage) || stageNumber != kChapterAfterStage[next]) return "";
    Prefs::SetInt(RunPrefs::kComic, next + 1);
    return Parameter::GetSceneComicName(next);
}

}  // namespace StageOutcome
