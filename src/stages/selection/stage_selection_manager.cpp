/*
 * Runs the stage carousel: it builds a card for each stage, keeps one centred, and shows that
 * stage's reward boxes and progress bar. Drags, arrow buttons and the remembered stage all end in
 * Centre, which sets `selectedIndex` and `currentStage` together; the rest reads these two.
 * OnFrame then eases the scroll bar and card sizes towards the selection. Claimed items wait in
 * `stageRewardItemList` until ClaimStageReward pays them.
 */
#include "stages/selection/stage_selection_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "engine/base/clock.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/run_prefs.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/selection/stage_reward.h"
#include "stages/selection/stages.h"

REGISTER(StageSelectionManager)

namespace {

constexpr float kSnapShare = 0.1f;  // of the gap, each frame
constexpr float kSwipeTime = 1;     // seconds
constexpr float kCentredScale = 1.3f, kSideScale = 0.8f;
constexpr float kBarTime = 0.5f;  // seconds

bool IsTeachingSelection() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial->onTutorial && tutorial->tutorialIndex == TutorialStep::kStageSelection;
}

}  // namespace

void StageSelectionManager::OnStart() {
    background->sprite = Find<MainMenuManager>()->bgImage->sprite;
    for (int i = 0; i < MapModeManager::instance->StageCount(); ++i) {
        stages.push_back(Instantiate(cardPrefab, content));
        stages.back()->SetupFirstTime(i);
    }
    // The cards must exist by now, because centring looks the card up in `stages`.
    CheckingPrevStage();
    if (!IsTeachingSelection()) return;
    TutorialManager::Instance()->StagePlay(0);
    handObj->SetActive(true);
}

void StageSelectionManager::OnFrame() {
    Scroll();
    btnLeft->interactable = selectedIndex > 0;
    btnRight->interactable = selectedIndex < LastIndex();
    for (const Ref<Stages>& card : stages) {
        const float target = card == currentStage ? kCentredScale : kSideScale;
        // Each frame covers a tenth of the remaining gap: a card at 0.8 that becomes centred goes
        // to 0.85, then 0.895, towards 1.3.
        card->object->SetScale(Lerp(card->object->Scale().x, target, kSnapShare));
    }
}

void StageSelectionManager::Scroll() {
    // At least one step, so that a single stage does not divide by zero below.
    const float steps = static_cast<float>(std::max(LastIndex(), 1));
    if (scrollbar->view->IsDragging()) {
        swipeTimeLeft = 0;
        // The nearest card is selected while the finger still drags. With four steps, a bar at 0.6
        // gives 2.4 and so index 2; on release the bar settles there.
        return Centre(static_cast<int>(std::lround(scrollbar->Value() * steps)));
    }
    const float target = static_cast<float>(selectedIndex) / steps;
    float position = scrollbar->Value();
    // For a second after a swipe the bar gets this extra pull, on top of the snap below.
    if (swipeTimeLeft > 0) position = Lerp(position, target, Time::Delta());
    swipeTimeLeft -= Time::Delta();
    scrollbar->SetValue(Lerp(position, target, kSnapShare));
}

void StageSelectionManager::Swipe(bool isRight) {
    PlayEffect("SFXButton");
    SwipeTo(selectedIndex + (isRight ? 1 : -1));
}

void StageSelectionManager::CheckingPrevStage() { SwipeTo(Prefs::GetInt(RunPrefs::kStageIndex)); }

void StageSelectionManager::SwipeTo(int index) {
    swipeTimeLeft = kSwipeTime;
    Centre(index);
}

void StageSelectionManager::Centre(int index) {
    // Swiping past either end, or a remembered index beyond the list, lands on the nearest card.
    // There must be at least one card.
    selectedIndex = std::clamp(index, 0, LastIndex());
    // A drag calls this each frame; without the early return the boxes would be redrawn and the
    // bar's tween restarted each time.
    if (currentStage == stages.at(selectedIndex)) return;
    currentStage = stages.at(selectedIndex);
    CheckStageReward();

    const ModeProgress progress = currentStage->Progress();
    // SelectStage takes the index as it stands, so hiding the button keeps a locked stage from
    // being chosen.
    if (selectButton) selectButton->SetActive(progress.status != StageStatus::kLocked);
    if (progress.status == StageStatus::kNew) {
        // Centring a new stage counts as seeing it. The status is then no longer kNew, so later
        // visits save nothing.
        MapModeManager::instance->UpdateAndSaveStageStatus(selectedIndex + 1, progress.kill, StageStatus::kSeen);
    }
}

void StageSelectionManager::SelectStage() {
    if (IsTeachingSelection()) {
        TutorialManager::Instance()->StagePlay(1);
        handObj->SetActive(false);
    }
    PlayEffect("SFXButton");
    Stages::Select(selectedIndex);
    Find<MainMenuManager>()->CheckPlayButtonFromSwitchingMode();
}

void StageSelectionManager::CheckStageReward() {
    const ModeProgress progress = currentStage->Progress();
    DebugLogger::Log(fmt::format("THRESHOLD : {} - {}", progress.threshold, progress.rewardCount));
    // A locked stage opens no box, whatever threshold it holds.
    const int threshold = progress.status == StageStatus::kLocked ? 0 : progress.threshold;
    for (int i = 0; i < std::ssize(rewardBoxList); ++i) {
        using State = StageReward::State;
        // With one box claimed and threshold 2, the first box shows Claimed, the second Open and
        // the third Locked.
        rewardBoxList[i]->Show(i < progress.rewardCount ? State::Claimed : i < threshold ? State::Open : State::Locked);
    }
    // The threshold belongs to the latest run and may be lower than the claims from a better one,
    // so the bar takes the larger.
    CheckStageSliderProgress(100, std::max(threshold, progress.rewardCount));
}

void StageSelectionManager::CheckStageSliderProgress(float maxDuration, int progress) {
    progressSlider->maxValue = maxDuration;
    // `progress` is a number of boxes: 2 puts the mark at the second box's percentage, and 0 puts
    // it at the start.
    const int mark = progress > 0 ? rewardBoxList.at(progress - 1)->unlockPercentage : 0;
    Tween::Value(progressSlider, progressSlider->value, static_cast<float>(mark), kBarTime,
                 [bar = progressSlider](float value) { bar->SetValue(value); });
}

void StageSelectionManager::ClaimStageReward() {
    DebugLogger::Log("Open Reward Panel");
    // The list is emptied as it is handed over, so the next claim does not pay these items again.
    StageRewardItem::CreditAndShow(std::exchange(stageRewardItemList, {}));
    Find<MainMenuManager>()->UpdateInventoryBar();
    // The player may leave by the back button, which selects nothing.
    MapModeManager::instance->stage->CheckRewardToClaim();
}
