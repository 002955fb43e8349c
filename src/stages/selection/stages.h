// A stage card: the one in the main menu, or one of the carousel's.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "stages/selection/stage_face.h"

struct StageStatus;

// A stage's progress in one mode.
struct ModeProgress {
    int kill = 0, status = 0, rewardCount = 0, threshold = 0;
};

class Stages : public StageFace {
public:
    std::vector<Sprite> compassIcons;  // by GlobalEnum::WorldMode
    Ref<Image> modeIcon;
    Ref<Object> fire, timerBG;
    Ref<Label> timerText;
    Ref<Object> newLabel, clearPanel, lockedPanel;
    Color lockedColor;        // of a locked stage's world icon
    Ref<Object> rewardNotif;  // only the main menu's card has one

    Shared<StageStatus> stageStats;

    // Shows the selected stage.
    void SetToMainMenu();
    // Shows a stage in the carousel, by its index.
    void SetupFirstTime(int index);
    // In the mode that the menu shows.
    ModeProgress Progress() const;

    void CheckStageStatus();
    void CheckStageStatusExtremeMode();
    void ShowStateOfCurrentMode();
    void EnableDisableFire(bool value);
    // Shows the alert while any stage has a box to claim in normal mode.
    void CheckRewardToClaim();
    // Selects the first such stage.
    void RedirectToReward();
    // In whole minutes.
    int GetStageDuration() const;

    // Makes a stage the one that the menu shows and the play button starts.
    static void Select(int index);

    DESCRIBE(Stages, StageFace,
             FIELDS(compassIcons, modeIcon, fire, timerBG, timerText, newLabel, clearPanel, lockedPanel, lockedColor,
                    rewardNotif),
             STATE(stageStats), ACTIONS(RedirectToReward))

private:
    void ShowStage(int index);
    void ShowState(int status);
};
