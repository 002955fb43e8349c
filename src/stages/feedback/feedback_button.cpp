/*
 * Takes the player's like or dislike after a run on a map stage, hands it to the
 * StageFeedbackManager with the run's result, and hides itself after other runs.
 */
#include "stages/feedback/feedback_button.h"

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "stages/feedback/stage_feedback_manager.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"

REGISTER(FeedbackButton)

namespace {

constexpr float kChosenScale = 1.15f, kOtherScale = 0.75f;
constexpr float kChoiceTime = 0.25f;  // seconds

// Other runs leave the record of the previous stage in the carrier.
std::optional<int> PlayedMapStage() {
    const Ref<WorldModeCarrier> carrier = Find<WorldModeCarrier>();
    const Ref<GameManager> game = GameManager::instance;
    // Without a stage record there is no number to vote for, so this test must come before the
    // record is read.
    if (!carrier->stageStatus || game->isChallengeMode || game->weaponTrialMode) return std::nullopt;
    const int stage = carrier->stageStatus->stageNumber;
    // Stage numbers start at 1, so stage 5 is entry 4 of the list. A carrier whose world data is
    // not that entry holds a record left from another run.
    if (carrier->worldModeDataCarrier != MapModeManager::instance->listOfScene.at(stage - 1)) return std::nullopt;
    return stage;
}

}  // namespace

void FeedbackButton::OnStart() {
    PlayerInfo::instance->stageFeedbackManager = Find<StageFeedbackManager>();
    if (!PlayedMapStage()) object->SetActive(false);
}

void FeedbackButton::SetStageFeedback(bool isLike) {
    const std::optional<int> stage = PlayedMapStage();
    // Checked again at the click, as the tutorial can be on while the buttons are visible.
    if (!stage || TutorialManager::Instance()->onTutorial) return;
    const bool won = GameManager::instance->gameplayUIManager->GetGameFinish();
    Find<StageFeedbackManager>()->UpdateFeedback(*stage, isLike, !isLike, won);

    PlayEffect("SFXButton");
    Tween::Scale(isLike ? likeButton : dislikeButton, kChosenScale, kChoiceTime).SetEase(Ease::OutBack);
    Tween::Scale(isLike ? dislikeButton : likeButton, kOtherScale, kChoiceTime);
}
