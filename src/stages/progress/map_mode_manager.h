// The store of the player's progress over the stage map: on the device, and as a summary on the server.
// A `stage` counts from 1 and an `index` from 0. Every mode but NormalMode is recorded as extreme play.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "stages/progress/stage_status.h"

class Json;
class Stages;
struct WorldModeData;

namespace StagePrefs {

inline constexpr const char* kLastStage = "LastStage";
inline constexpr const char* kLastStatus = "LastStatus";
inline constexpr const char* kKillData = "KillData";
inline constexpr const char* kLastStageExtreme = "LastStage_Extreme";
inline constexpr const char* kLastStatusExtreme = "LastStatus_Extreme";
inline constexpr const char* kKillDataExtreme = "KillData_Extreme";
// The player id while a mode has a save that the server has not confirmed.
inline constexpr const char* kUnsent = "stage_unsent";
inline constexpr const char* kUnsentExtreme = "stage_unsent_extreme";

}  // namespace StagePrefs

class MapModeManager : public Component {
public:
    static inline Ref<MapModeManager> instance;

    int unlockExtremeMode = 15;                      // the stage whose clear opens extreme play
    std::vector<Sprite> bgSpriteMode;                // card backgrounds by GlobalEnum::WorldMode
    std::vector<Shared<WorldModeData>> listOfScene;  // the stages, in order

    Ref<Stages> stage;  // the main menu's card
    GlobalEnum::StageMode stageMode{};
    std::vector<Shared<StageStatus>> stageStatus;  // empty until the load ends; then one for each stage
    int modeIndex = 0;                             // the selected stage
    std::string generatedLink;                     // the selected stage's leaderboard page

    // The summary of each mode. A string holds one number for each stage: "3,0,0".
    int lastStage = 0, lastStatus = 0;
    std::string killDataString, stageRewardString, thresholdRewardLocal;
    int ex_lastStage = 0, ex_lastStatus = 0;
    std::string ex_killDataString, ex_stageRewardString, ex_thresholdRewardLocal;

    // PlayerInfo's stage text, "3-1", and its two numbers.
    std::string inputString;
    int stageLevel = 0, statusStage = 0;

    int UnlockExtremeMode() const { return unlockExtremeMode; }
    int StageCount() const { return static_cast<int>(listOfScene.size()); }

    // Asks the server for the progress, and falls back on the device's file.
    void StartLoadMapMode(std::string uid, std::string playerId);
    bool IsLoading() const { return load.IsRunning(); }
    // The player keeps the device's save: rebuilds the list around the last stages and kills that the caller has set.
    void SetStageStatusAfterConflict();
    // The server's summary, now in the list, becomes the device's: its files, last stages and kills.
    void KeepServerSummary();
    void NewLocalStage();

    // Records a stage in the current `stageMode`, saves and sends it. A cleared stage opens the next.
    void UpdateAndSaveStageStatus(int stage, int killValue, int statusValue);
    void UpdateStageThreshold(int index, int threshold, GlobalEnum::StageMode mode);
    // In memory only: the caller records the stage afterwards.
    void UpdateStageReward(int index, int reward, GlobalEnum::StageMode mode);
    void UpdateChallengeRewardAPI(int progressStatus);
    void UpdateChallengeRewardLocal(int localStatus);

    // Shows the selected stage on the main menu's card.
    void SetStage();
    void GenerateLeaderboardLink();
    void ResetStageMode() { stageMode = GlobalEnum::StageMode::NormalMode; }

    void LoadStageStatusJSON();
    void SaveStageStatusJSON();
    void LoadThresholdRewardStageJSON();
    void SaveThresholdRewardStageJSON();
    static std::string GenerateZerosString(int count);

    DESCRIBE(MapModeManager, Component, FIELDS(unlockExtremeMode, bgSpriteMode, listOfScene),
             STATE(stageMode, stageStatus, modeIndex, generatedLink, lastStage, lastStatus, killDataString,
                   stageRewardString, thresholdRewardLocal, ex_lastStage, ex_lastStatus, ex_killDataString,
                   ex_stageRewardString, ex_thresholdRewardLocal, stageLevel, statusStage))

private:
    struct Track;
    static const Track& TrackOf(GlobalEnum::StageMode mode);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SaveStageStatus(int stage, int status, GlobalEnum::StageMode mode);
    void CheckNextStageAvailability(int stagePlayed, GlobalEnum::StageMode mode);
    void GenerateFieldString();
    void BuildKillStrings();  // without the preferences
    void GenerateThresholdFieldString();
    void GenerateStageRewardFieldString();
    void RebuildFromSummary(int stagesThatMayOpen);
    void ApplySummary(const Track& track, int stagesThatMayOpen);
    void ReadStageText();
    void FallBackOnDevice();
    void MarkUnsent(GlobalEnum::StageMode mode);
    bool CatchUpWithUnsent(GlobalEnum::StageMode mode);

    // In map_mode_manager_sync.cpp.
    Routine GetStageStatus(std::string uid, std::string playerId);
    void GetStageStatusResult(const Json& reply);
    Routine SaveStageStatusAPI(int stage, int status);
    Routine SaveExtremeStageStatusAPI(int stage, int status);
    void ConfirmSent(GlobalEnum::StageMode mode, int ticket);

    RoutineHandle load;
    std::vector<Shared<StageStatus>> deviceStatus;  // the file as it was before the server's summary replaced it
    bool hasServerSummary = false;
    bool startedBlind = false;   // fresh, with the server unheard: sending it could wipe out real progress
    std::string loadingPlayer;   // whose progress the load asked for
    int latestSave[2] = {0, 0};  // of each mode, the ticket of the save started last
};
