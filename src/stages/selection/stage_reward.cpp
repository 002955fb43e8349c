/*
 * Draws the time-reward boxes and pays out what the player claims. A claim gathers the items of
 * the boxes due into the carousel's `stageRewardItemList`, records the new count through
 * MapModeManager, and then has the carousel pass the items to StageRewardItem::CreditAndShow. The
 * carousel, found among a box's parents, supplies the selected stage and its progress.
 */
#include "stages/selection/stage_reward.h"

#include <fmt/core.h>

#include "core/common/utility_tools.h"
#include "core/debug_logger.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "core/rewards/reward_manager.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/stage/world_mode_data.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/selection/stage_selection_manager.h"
#include "stages/selection/stages.h"

REGISTER(StageRewardItem)
REGISTER(StageReward)

using GlobalEnum::RewardTypes;

namespace {

constexpr float kPinFadeTime = 0.3f;  // seconds

// Any kind that a box cannot pay is paid as coins.
RewardTypes CreditedAs(RewardType type) {
    if (type == RewardType::SkillGem) return RewardTypes::SKILLGEM;
    return CurrencyKindOf(type).value_or(RewardTypes::COIN);
}

}  // namespace

// The pictures are set on enabling, so kind, rarity and quantity must be filled in before the
// object becomes active.
void StageRewardItem::OnEnable() {
    rewardImage->sprite = Line().Icon();
    rarityImage->sprite = raritySprite.at(static_cast<int>(rarityType));
    rewardQty->SetText(RewardAmountText(qty));
}

RewardItems StageRewardItem::Line() const { return RewardItems::Of(CreditedAs(rewardType), qty); }

void StageRewardItem::CreditAndShow(const std::vector<Ref<StageRewardItem>>& items) {
    const Ref<RewardManager> rewards = RewardManager::Instance();
    rewards->ClearList();
    PopUpController::Lines lines;
    for (const Ref<StageRewardItem>& item : items) {
        lines.push_back(item->Line());
        // The kind is read back from the line, so an item paid as coins is also shown as coins.
        rewards->AddCurrencyReward(lines.back().rewardTypes, item->qty);
    }
    const Ref<PopUpController> popUps = PopUpController::Instance();
    popUps->ShowAllReward(lines, {}, false);
    popUps->AddInvent2(lines, "courageTest");
    popUps->isNeedHeader = true;
}

Ref<StageSelectionManager> StageReward::Carousel() const { return object->GetInParents<StageSelectionManager>(); }

void StageReward::Show(State state) {
    const bool open = state == State::Open, locked = state == State::Locked;
    object->Get<Button>()->interactable = open;
    boxImage->color = locked ? kLockedBoxTint : Palette::white;
    boxImage->sprite = rewardIcon.at(state == State::Claimed ? 1 : 0);
    glow->SetActive(open);
    boxAnimator->SetEnabled(open);
    // A stopped animation may leave the box at some in-between size.
    if (!open) boxImage->object->SetScale(1);
    CheckTimeProgressForStageReward(!locked);

    // A fade still running from an earlier state would otherwise paint over the black set below.
    Tween::KillAll(pin);
    if (locked) {
        pin->color = Palette::black;
    } else {
        Tween::Tint(pin, Palette::white, kPinFadeTime);
    }
}

void StageReward::ClaimStageReward() {
    const Ref<StageSelectionManager> carousel = Carousel();
    const ModeProgress progress = carousel->currentStage->Progress();
    // Recording a locked stage would make it the last one reached, and all before it cleared.
    if (progress.status == StageStatus::kLocked) return;
    // Boxes count from 1. With threshold 3 and one box claimed, boxes 2 and 3 pass, while box 1 is
    // already paid.
    if (rewardIndex > progress.threshold || rewardIndex <= progress.rewardCount) return;

    // `box` counts from 0, so claiming box 3 after box 1 visits places 1 and 2, the second and
    // third boxes.
    for (int box = progress.rewardCount; box < rewardIndex; ++box) {
        DebugLogger::Log(fmt::format("Claiming Reward Index: {}", box));
        carousel->rewardBoxList.at(box)->AddToRewardClaim();
    }
    const Ref<MapModeManager> map = MapModeManager::instance;
    // This changes the count in memory, so it precedes the redraw, which reads the progress again,
    // and the recording, which saves it.
    map->UpdateStageReward(carousel->selectedIndex, rewardIndex, map->stageMode);
    carousel->CheckStageReward();
    // Kills and status go back as they were, since a claim is not a new run.
    map->UpdateAndSaveStageStatus(carousel->selectedIndex + 1, progress.kill, progress.status);
    carousel->ClaimStageReward();
}

void StageReward::AddToRewardClaim() {
    DebugLogger::Log("Adding Reward");
    auto& claim = Carousel()->stageRewardItemList;
    // Items are appended, not assigned, because one claim may gather several boxes.
    claim.insert(claim.end(), rewardBox.begin(), rewardBox.end());
}

void StageReward::CheckTimeProgressForStageReward(bool isUnlock) {
    if (!isUnlock) return minuteText->SetText("???");
    CheckTimeProgressForChallengeReward(*Carousel()->currentStage->stageMode);
}

// A timer of 900 seconds and a box at 50 percent give 450 seconds, shown as "7 min".
void StageReward::CheckTimeProgressForChallengeReward(const WorldModeData& worldModeData) {
    const float duration = UtilityTools::TimeToSeconds(worldModeData.timerDuration);
    minuteText->SetText(SecondsToTimeString(CalculatePercentage(duration, static_cast<float>(unlockPercentage))));
}

std::string StageReward::SecondsToTimeString(float seconds) {
    return fmt::format("{} min", static_cast<int>(seconds) / 60);
}
