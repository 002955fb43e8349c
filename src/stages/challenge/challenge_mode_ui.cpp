/*
 * Runs the daily challenge's screen: stage, two effects, countdown and reward boxes. OnCreate
 * gathers the managers, OnStart draws the screen from them, and OnFrame only refreshes the
 * countdown. The boxes' states come from two counts in PlayerInfo, the boxes reached and the boxes
 * claimed. A claim starts in ChallengeReward, which queues the items on the screen and reports the
 * claim to MapModeManager; the screen then grants the queue, and the boxes are drawn again from
 * the counts.
 */
#include "stages/challenge/challenge_mode_ui.h"

#include <fmt/core.h>

#include "core/common/utility_tools.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_manager.h"
#include "core/scene_names.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/stage/world_mode_data.h"
#include "stages/challenge/challenge_mode_effect_data.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/selection/stage_reward.h"
#include "stages/selection/stage_selection_manager.h"

REGISTER(ChallengeModeUI)
REGISTER(ChallengeReward)

using GlobalEnum::RewardTypes;

namespace {

constexpr float kPinTime = 0.3f, kBarTime = 0.5f, kDescriptionTime = 0.5f;  // seconds
constexpr int kBuffPosition = 0, kDebuffPosition = 1;

bool AtChallengeStep() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial->onTutorial && tutorial->tutorialIndex == TutorialStep::kChallenge;
}

// The challenge pays what the stage boxes pay, but a kind beyond the scrolls as coins.
RewardItems LineOf(const StageRewardItem& item) {
    // Relies on the order of RewardType: a kind declared after AccScroll is paid as the same
    // quantity of coins.
    return item.rewardType > RewardType::AccScroll ? RewardItems::Of(RewardTypes::COIN, item.qty) : item.Line();
}

const ChallengeModeEffectData* EffectAt(const ChallengeModeManager& challenge, int position) {
    // Null past the end of the list, so callers must test it; activeEffect still owns the effect.
    return position < std::ssize(challenge.activeEffect) ? challenge.activeEffect[position].get() : nullptr;
}

}  // namespace

void ChallengeModeUI::OnCreate() {
    playerInfo = PlayerInfo::instance;
    challengeModeManager = Find<ChallengeModeManager>();
    mainMenuManager = Find<MainMenuManager>();
    tutorialManager = TutorialManager::Instance();
}

void ChallengeModeUI::OnStart() {
    // A day without a stage leaves the icon, background and stage texts as the scene has them;
    // effects and boxes are still drawn.
    if (challengeModeManager->challengeWorldData) ShowStage(*challengeModeManager->challengeWorldData);
    ShowEffects();
    CheckChallengeReward(Progress());
    if (AtChallengeStep()) TutorialManager::Instance()->ChallengeTutorial(0);
}

// PlayerInfo keeps both counts as text; text that is not a number counts as 0, here meaning that
// no box is claimed.
int ChallengeModeUI::ClaimedCount() const { return TryParseInt(playerInfo->localChallengeReward).value_or(0); }

int ChallengeModeUI::Progress() const { return TryParseInt(playerInfo->progressChallengeReward).value_or(0); }

void ChallengeModeUI::ShowStage(const WorldModeData& stage) {
    if (stage.worldIcon) Instantiate(stage.worldIcon, iconParent);
    const int layout = static_cast<int>(stage.worldMode);
    const std::vector<Sprite>& backgrounds = MapModeManager::instance->bgSpriteMode;
    // The mode's enum value is the index, so the sprites must follow the enum's order. A mode past
    // the list keeps the present background.
    if (layout < std::ssize(backgrounds)) bgImage->sprite = backgrounds[layout];
    timerText->SetText(stage.timerDuration);
    modeText->SetText(UtilityTools::GetPrettyName(stage.worldMode));
}

// The screen names the first two of the day's effects as its buff and its debuff.
void ChallengeModeUI::ShowEffects() {
    const ChallengeModeEffectData* buff = EffectAt(*challengeModeManager, kBuffPosition);
    const ChallengeModeEffectData* debuff = EffectAt(*challengeModeManager, kDebuffPosition);
    buffTitle->SetText(buff ? buff->effectTitle : "");
    debuffTitle->SetText(debuff ? debuff->effectTitle : "");
}

void ChallengeModeUI::OnFrame() {
    const ChallengeModeManager& challenge = *challengeModeManager;
    // The manager does not renew formattedText at zero or below, so it is shown only while time
    // remains.
    countdownText->SetText(challenge.remainingTime > 0 ? "Refresh in " + challenge.formattedText : "");
}

void ChallengeModeUI::StartChallengeMode() {
    if (AtChallengeStep()) TutorialManager::Instance()->CloseChallengeTutorial();
    if (!challengeModeManager->challengeWorldData) return;
    mainMenuManager->StartGameplayChallengeMode();
    // The run waits for the menu to close, and this screen goes with it.
    Scenes::Close(SceneName::_challengeMainMenu);
}

void ChallengeModeUI::ShowBuffAndDebuffDescription() {
    const ChallengeModeEffectData* buff = EffectAt(*challengeModeManager, kBuffPosition);
    const ChallengeModeEffectData* debuff = EffectAt(*challengeModeManager, kDebuffPosition);
    buffTitleOnDesc->SetText(buff ? buff->effectTitle : "");
    buffDescText->SetText(buff ? buff->effectDescription : "");
    debuffTitleOnDesc->SetText(debuff ? debuff->effectTitle : "");
    debuffDescText->SetText(debuff ? debuff->effectDescription : "");
    descObject->SetActive(true);
    // Shrunk to nothing first, so each opening plays in full; OutBack swells a little past 1
    // before settling.
    descPanel->SetScale(0);
    Tween::Scale(descPanel, 1, kDescriptionTime).SetEase(Ease::OutBack);
    if (AtChallengeStep()) TutorialManager::Instance()->ChallengeTutorial(2);
}

void ChallengeModeUI::OpenEquipment(const std::string& eq) { mainMenuManager->OpenMenuAdditive(eq); }

void ChallengeModeUI::CloseChallengeMode() { mainMenuManager->ShowMainMenuUI(); }

void ChallengeModeUI::CloseStageReward() {
    // The exchange empties the member before the views are destroyed, so no destroyed view stays
    // listed.
    for (const Ref<Object>& view : std::exchange(rewardViewList, {})) view->Destroy();
    if (rewardViewPanel) rewardViewPanel->SetActive(false);
}

void ChallengeModeUI::CheckChallengeReward(int threshold) {
    const int claimed = ClaimedCount();
    for (int i = 0; i < std::ssize(rewardBoxList); ++i) {
        ChallengeReward& box = *rewardBoxList[i];
        // Claimed is tested first, so a claimed box stays so even if the threshold is lower. With
        // 1 claimed and a threshold of 2, three boxes show Claimed, Claimable, Locked.
        box.Show(i < claimed      ? ChallengeReward::State::Claimed
                 : i >= threshold ? ChallengeReward::State::Locked
                                  : ChallengeReward::State::Claimable);
        if (i < std::ssize(pin)) {
            // A tint still running would paint over the black set below.
            Tween::KillAll(pin[i]);
            if (i >= claimed && i >= threshold) {
                pin[i]->color = Palette::black;
            } else {
                Tween::Tint(pin[i], Palette::white, kPinTime);
            }
        }
        if (challengeModeManager->challengeWorldData) {
            box.CheckTimeProgressForChallengeReward(*challengeModeManager->challengeWorldData);
        }
    }
    // The larger count keeps the bar from falling behind the claimed boxes; the scale is 100
    // because the boxes' marks are percentages.
    CheckChallengeSliderProgress(100, std::max(threshold, claimed));
}

void ChallengeModeUI::CheckChallengeSliderProgress(float maxDuration, int progress) {
    progressSlider->maxValue = maxDuration;
    // The cap keeps at() in range. With marks of 30, 60 and 100, progress 2 moves the bar to 60,
    // and progress 0 to the start.
    const int box = std::min(progress, static_cast<int>(rewardBoxList.size()));
    const float mark = box > 0 ? static_cast<float>(rewardBoxList.at(box - 1)->unlockPercentage) : 0;
    Tween::Value(progressSlider, progressSlider->value, mark, kBarTime,
                 [bar = progressSlider](float value) { bar->SetValue(value); });
}

void ChallengeModeUI::ClaimChallengeRewardAndUpdateInventory() {
    DebugLogger::Log("Open Reward Panel");
    const Ref<RewardManager> rewards = RewardManager::Instance();
    rewards->ClearList();
    PopUpController::Lines lines;
    // Taking the queue out of the member means a second call has nothing left to pay.
    for (const Ref<StageRewardItem>& item : std::exchange(stageRewardItemList, {})) {
        lines.push_back(LineOf(*item));
        rewards->AddCurrencyReward(lines.back().rewardTypes, lines.back().rewardValue);
    }
    const Ref<PopUpController> popUps = PopUpController::Instance();
    popUps->ShowAllReward(lines, {}, false);
    popUps->AddInvent2(lines, "mainmenu");
    mainMenuManager->UpdateInventoryBar();
}

void ChallengeModeUI::GetReward(RewardType rewardType, int rewardAmount) {
    StageSelectionManager::GetReward(rewardType, rewardAmount);
}

// ---- A box

void ChallengeReward::Show(State state) {
    const bool claimable = state == State::Claimable;
    object->Get<Button>()->interactable = claimable;
    boxImage->color = state == State::Locked ? kLockedBoxTint : Palette::white;
    boxImage->sprite = rewardIcon.at(state == State::Claimed ? 1 : 0);
    glow->SetActive(claimable);
    boxAnimator->SetEnabled(claimable);
    // A stopped animator can leave the box in mid-pulse, so its size is put back after the switch
    // above.
    if (!claimable) boxImage->object->SetScale(1);
}

void ChallengeReward::ClaimChallengeReward() {
    ChallengeModeUI& screen = *challengeModeUI;
    // A box beyond the day's progress is locked: its button is off, and a call by other means pays nothing either.
    if (rewardIndex > screen.Progress()) return;
    // Claiming a box also pays the unclaimed ones before it: with 1 claimed and rewardIndex 3,
    // positions 1 and 2 are queued. The count is read once, before the loop, so recording the
    // claim inside does not cut it short.
    for (int box = screen.ClaimedCount(); box < rewardIndex; ++box) {
        DebugLogger::Log("Adding Reward");
        const ChallengeReward& earlier = *screen.rewardBoxList.at(box);
        screen.stageRewardItemList.insert(screen.stageRewardItemList.end(), earlier.rewardBox.begin(),
                                          earlier.rewardBox.end());
        MapModeManager::instance->UpdateChallengeRewardLocal(rewardIndex);
    }
    screen.ClaimChallengeRewardAndUpdateInventory();
    screen.CheckChallengeReward(screen.Progress());
}

void ChallengeReward::CheckTimeProgressForChallengeReward(const WorldModeData& stage) {
    // The label shows the box's share of the stage's timer as a time, so it has to be set from the
    // day's stage.
    const float seconds = UtilityTools::TimeToSeconds(stage.timerDuration);
    minuteText->SetText(StageReward::SecondsToTimeString(
        StageReward::CalculatePercentage(seconds, static_cast<float>(unlockPercentage))));
}
