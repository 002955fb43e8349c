/*
 * Runs the courage test screen: it builds one entry per stage, opens the pre-game panel for a
 * chosen difficulty, and shows the reward tracks whose boxes the player claims. Entries and tracks
 * hold the same shared records as CourageTestData, so a claim changes the list that the next save
 * writes out. A difficulty click passes from the button through its stage entry to the manager,
 * which must have a selected stage before a run can start. A reward click fills the tracks with a
 * stage's records first, since the sliders, boxes and claims all read them.
 */
#include "stages/courage/courage_test_manager.h"

#include <fmt/core.h>

#include "core/common/utility_tools.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/stage/world_mode_data.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/courage/courage_test_data.h"
#include "stages/courage/ct_header_currency.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"
#include "stages/selection/stage_reward.h"
#include "stages/selection/stage_selection_manager.h"

REGISTER(CourageTestManager)
REGISTER(CTStageInfo)
REGISTER(CTDifficultyButton)
REGISTER(CTPreGameInfo)
REGISTER(CTRewardPanel)
REGISTER(CTRewardPin)
REGISTER(CourageStageReward)

namespace {

constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
constexpr float kPinFadeTime = 0.15f, kBarTime = 0.5f, kBarHeight = 25;
// World modes with a value below this have their own place in the sprite lists; for the others the
// sprite steps are skipped.
constexpr int kLayouts = 4;

bool IsLayout(const WorldModeData& stage) { return static_cast<int>(stage.worldMode) < kLayouts; }

// An index outside the list gives an empty value instead of failing. The sprite setters below take
// an empty sprite as "keep the present image", so a list that is too short is harmless there.
template <typename T>
T At(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

}  // namespace

// Picks the tier with the highest fromStage that is not above the stage, so the list needs no
// order. With tiers from 1, 11 and 21, stage 15 gets the one from 11. The result is null when
// every tier starts later, and it points into the list, which keeps ownership.
const CourageRewardTier* CourageRewardTier::Of(const std::vector<Shared<CourageRewardTier>>& tiers, int stageNumber) {
    const CourageRewardTier* found = nullptr;
    for (const Shared<CourageRewardTier>& tier : tiers) {
        if (tier->fromStage <= stageNumber && (!found || tier->fromStage > found->fromStage)) found = tier.get();
    }
    return found;
}

// ---- The screen

void CourageTestManager::OnStart() {
    mainMenuManager = Find<MainMenuManager>();
    challengeModeManager = Find<ChallengeModeManager>();
    mapModeManager = MapModeManager::instance;
    courageTestData = Find<CourageTestData>();
    tutorialManager = TutorialManager::Instance();

    // Record i belongs to stage i of the map's list, both counted from 0, while the numbers shown
    // and stored count from 1.
    const std::vector<Shared<CourageStatus>>& records = courageTestData->courageStatus;
    for (int i = 0; i < mapModeManager->StageCount(); ++i) {
        const Ref<CTStageInfo> entry = Instantiate(stagePrefab, stageParent);
        entry->object->SetName(fmt::format("Stage {}", i + 1));
        stages.push_back(entry);
        const Shared<WorldModeData>& stage = mapModeManager->listOfScene.at(i);
        // The entry passes its clicks on through this pointer.
        entry->SetCTManager(this);
        entry->SetStageInfoText(i, stage);
        // The records come with the loading screen; a stage that they do not reach yet stays locked.
        if (i < std::ssize(records)) {
            // The entry shares the record instead of copying it, so later claims and loads show up
            // in it.
            entry->SetCourageStatus(records[i]);
        } else {
            // This entry has no courageStatus, which is why CloseStageReward tests for one before
            // it refreshes an entry.
            entry->stagePanel->SetActive(false);
            entry->stageLocked->SetActive(true);
        }
        if (IsLayout(*stage)) {
            const int layout = static_cast<int>(stage->worldMode);
            entry->SetStageInfoImage(At(bgSpriteMode, layout), At(footerSpriteMode, layout), At(compassIcon, layout),
                                     stage->worldIcon);
        }
    }
    if (tutorialManager->onTutorial && tutorialManager->tutorialIndex == TutorialStep::kCourage) {
        TutorialManager::Instance()->CourageTutorial(0);
    }
}

// Prepares a run without starting it: the selected stage, the multiplier and the debuff index are
// kept until StartGameplayFromCourage. The difficulty counts from 0, the stage number from 1.
void CourageTestManager::SetupPreGameInfo(Shared<WorldModeData> worldData, int stageNumber, Sprite compass,
                                          int diffIndex, Shared<CourageStatus> stats) {
    worldDataSelected = worldData;
    Find<WorldModeCarrier>()->SetupCourageTestCarrierData(diffIndex, stats);
    if (diffIndex >= 0 && diffIndex < std::ssize(kDifficulties)) {
        difficultyMultiplier = kDifficulties[diffIndex].multiplier;
        challengeModeManager->diffDebuffIndex = diffIndex;
        preGameInfo->SetPreGameInfoHeader(At(preGameInfoHeader, diffIndex), kDifficulties[diffIndex].header);
        if (diffIndex < std::ssize(challengeModeManager->courageDebuffList)) {
            preGameInfo->SetChallenges(challengeModeManager->courageDebuffList[diffIndex].courageDebuffEffect);
        }
    }
    if (IsLayout(*worldData)) {
        preGameInfo->SetPreGameStageInfo(worldData, stageNumber,
                                         At(preGameInfoBG, static_cast<int>(worldData->worldMode)), compass);
    }
    // Shown last, once the texts and images are filled in.
    preGameInfo->object->Child(0)->SetActive(true);
}

void CourageTestManager::StartGameplayFromCourage() {
    // Without an earlier SetupPreGameInfo there is no stage to run.
    if (!worldDataSelected) return;
    mainMenuManager->StartGameplayCourageTest(worldDataSelected, difficultyMultiplier);
    // The run waits for the menu to close, and this screen goes with it.
    Scenes::Close(SceneName::courageTest);
}

void CourageTestManager::SetRewardPanelData(const std::vector<Shared<CourageDataOnStages>>& stats,
                                            const WorldModeData& worldData, int stageIndex) {
    // Tiers count stages from 1, but the index passed in counts from 0.
    const CourageRewardTier* tier = CourageRewardTier::Of(rewardTiers, stageIndex + 1);
    for (int i = 0; i < std::ssize(stats) && i < std::ssize(courageTestRewardPanel); ++i) {
        CTRewardPanel& track = *courageTestRewardPanel[i];
        // The track writes claims straight into this record, and it must be set before SetSlider
        // and SetBox, which read it.
        track.courageRewardStatus = stats[i];
        if (tier && i < std::ssize(tier->difficulties)) {
            const std::vector<CourageBox>& boxes = tier->difficulties[i].boxes;
            for (int box = 0; box < std::ssize(track.courageRewardList) && box < std::ssize(boxes); ++box) {
                track.courageRewardList[box]->Fill(boxes[box]);
            }
        }
        track.SetSlider();
        track.SetBox();
        for (const Ref<CTRewardPin>& pin : track.progressPins) pin->SetTimeStamp(worldData);
    }
    rewardPanel->SetActive(true);
}

void CourageTestManager::CloseStageReward() {
    for (const Ref<CTRewardPanel>& track : courageTestRewardPanel) {
        // The list is emptied as its views are taken out, so closing twice does not destroy a view
        // twice.
        for (const Ref<Object>& view : std::exchange(track->rewardViewList, {})) view->Destroy();
        if (track->rewardViewPanel) track->rewardViewPanel->SetActive(false);
    }
    // Boxes claimed meanwhile take the alert off their stage.
    for (const Ref<CTStageInfo>& stage : stages) {
        if (stage->courageStatus) stage->SetReward();
    }
}

// Rebuilds the strings of all stages from the shared records and stores them on the device; they
// go to the server only once a load has succeeded.
void CourageTestManager::SavingData() { courageTestData->ParsingToCourageDataString(); }

// ---- A stage

void CTStageInfo::SetStageInfoText(int index, const Shared<WorldModeData>& stageMode) {
    stageIndex = index;
    worldModeData = stageMode;
    stageNumberText->SetText(fmt::format("STAGE {}", index + 1));
    stageNameText->SetText(stageMode->worldName);
    stageModeText->SetText(UtilityTools::GetPrettyName(stageMode->worldMode));
}

void CTStageInfo::SetStageInfoImage(Sprite background, Sprite footer, Sprite compass, Ref<Object> worldIcon) {
    if (background) stageBackground->sprite = background;
    if (footer) stageBackgroundInfo->sprite = footer;
    if (compass) compassIcon->sprite = compass;
    // Adds an icon without removing an earlier one, which suits the single call OnStart makes for
    // each entry.
    if (worldIcon) Instantiate(worldIcon, iconParent);
}

void CTStageInfo::SetCourageStatus(Shared<CourageStatus> stats) {
    // Stored first, because the four steps after it read it.
    courageStatus = std::move(stats);
    SetDifficultiButton();
    SetReward();
    CheckLockStatus();
    SetTag();
}

void CTStageInfo::SetDifficultiButton() {
    for (int i = 0; i < std::ssize(difficultyButtons); ++i) {
        // diffStatus is the highest open index: with 1, buttons 0 and 1 open and button 2 stays
        // locked.
        if (i > courageStatus->diffStatus) {
            difficultyButtons[i]->LockButton();
        } else {
            difficultyButtons[i]->UnlockButton();
        }
    }
}

void CTStageInfo::SetReward() {
    // One difficulty with an unclaimed box is enough for the alert. A threshold of 2 with 1 box
    // claimed lights it; 2 of 2 does not.
    const bool waiting = std::ranges::any_of(courageStatus->courageDataOnStage, [](const auto& entry) {
        return entry->threshold != 0 && entry->rewardCount < entry->threshold;
    });
    rewardBox->SetActive(waiting);
}

void CTStageInfo::CheckLockStatus() {
    // With lastStage at 5, stages 1 to 5 are open and stage 6 is locked.
    const bool locked = MapModeManager::instance->lastStage < courageStatus->stageNumber;
    stagePanel->SetActive(!locked);
    stageLocked->SetActive(locked);
}

void CTStageInfo::SetTag() { tagObject->SetActive(courageStatus->diffStatus == 0); }

void CTStageInfo::ClickDifficulty(int diffIndex) {
    // Hands over the compass this entry is showing, so the panel needs no lookup of its own.
    courageTestManager->SetupPreGameInfo(worldModeData, stageIndex + 1, compassIcon->sprite, diffIndex, courageStatus);
}

void CTStageInfo::ClickReward() {
    courageTestManager->SetRewardPanelData(courageStatus->courageDataOnStage, *worldModeData, stageIndex);
}

void CTStageInfo::SetArrow() {
    constexpr int kNotShown = 3;
    for (int i = 0; i < std::ssize(arrowList); ++i) {
        // The arrow at index 3 keeps whatever scale it has.
        if (i != kNotShown) arrowList[i]->SetScale(1);
    }
}

// ---- A difficulty's button

void CTDifficultyButton::SelectDifficulty() { ctStageInfo->ClickDifficulty(index); }

// The lock and the difficulty's text take turns: locking hides the text, unlocking brings it back.
void CTDifficultyButton::LockButton() {
    buttonObj->interactable = false;
    lockObj->SetActive(true);
    difficultyText->object->SetActive(false);
}

void CTDifficultyButton::UnlockButton() {
    buttonObj->interactable = true;
    lockObj->SetActive(false);
    difficultyText->object->SetActive(true);
}

// ---- The pre-game panel

void CTPreGameInfo::SetPreGameInfoHeader(Sprite bg, const std::string& difficulty) {
    if (bg) headerBackground->sprite = bg;
    headerText->SetText(difficulty);
}

// The scene has at least as many texts as the longest list; any beyond them are left out.
void CTPreGameInfo::SetChallenges(const std::vector<Shared<ChallengeModeEffectData>>& effects) {
    // The panel is reused, so lines from a longer list shown before must be hidden first.
    for (const Ref<Label>& text : stageChallenges) text->object->SetActive(false);
    for (int i = 0; i < std::ssize(effects) && i < std::ssize(stageChallenges); ++i) {
        stageChallenges[i]->object->SetActive(true);
        stageChallenges[i]->SetText(effects[i]->effectDescription);
    }
}

void CTPreGameInfo::SetPreGameStageInfo(const Shared<WorldModeData>& worldData, int stageNumber, Sprite iconBg,
                                        Sprite compass) {
    worldModeData = worldData;
    stageNumberText->SetText(fmt::format("STAGE {}", stageNumber));
    stageNameText->SetText(worldData->worldName);
    stageDurationText->SetText(worldData->timerDuration);
    if (iconBg) mapIconBackground->sprite = iconBg;
    // Each call adds at most one icon, so removing the first child clears the previous stage's,
    // even when the new stage has none.
    if (mapIconParent->ChildCount() > 0) mapIconParent->Child(0)->Destroy();
    if (worldData->worldIcon) Instantiate(worldData->worldIcon, mapIconParent);
    if (compass) compassIcon->sprite = compass;
    stageModeText->SetText(UtilityTools::GetPrettyName(worldData->worldMode));
}

void CTPreGameInfo::SetCleared(bool isCleared) { clearedTag->SetActive(isCleared); }

// Drops the fraction and has no hours: 125.9 gives 02:05 and 3600 gives 60:00.
std::string CTPreGameInfo::ConvertToMinutesSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// ---- A difficulty's reward track

void CTRewardPanel::SetSlider() {
    const int claimed = courageRewardStatus->rewardCount, reached = courageRewardStatus->threshold;
    float width = 0;
    if (claimed != 0 || reached != 0) {
        // The bar ends at the furthest box either claimed or reached. With 1 claimed and 2 reached
        // it is pin 1; with 3 claimed and 2 reached it is pin 2. Both at zero never gets here, as
        // the index would be -1.
        const int mark = claimed < reached ? reached - 1 : claimed - 1;
        if (const Ref<CTRewardPin> pin = At(progressPins, mark)) width = pin->percentage / 100 * maxSliderWidth;
    }
    Tween::SizeDelta(progressSlider, {width, kBarHeight}, kBarTime);
}

void CTRewardPanel::SetBox() {
    const int claimed = courageRewardStatus->rewardCount, reached = courageRewardStatus->threshold;
    for (int i = 0; i < std::ssize(progressPins); ++i) {
        CTRewardPin& pin = *progressPins[i];
        // Claimed is tested first, because the threshold lives on the device only and may be lower
        // than the count from the server. With 1 claimed and 2 reached, pin 0 is claimed, pin 1
        // can be claimed and the rest are closed.
        if (i < claimed) {
            pin.SetBoxClaimed();
            pin.SetPinReached();
        } else if (i < reached) {
            pin.SetBoxCanBeClaimed();
            pin.SetPinReached();
        } else {
            pin.SetBoxUnClaimed();
            pin.SetPinUnreached();
        }
    }
}

void CTRewardPanel::UpdateCourageStageReward(int value) {
    // The value is the new total, not an increase. It must be in the record before the boxes, the
    // slider and the save read it.
    courageRewardStatus->rewardCount = value;
    DebugLogger::Log(fmt::format("Reward Count Increase : {}", value));
    SetBox();
    SetSlider();
    courageTestManager->SavingData();
}

void CTRewardPanel::ClaimStageReward() {
    DebugLogger::Log("Open Reward Panel");
    // Emptying the list while handing it over keeps these items from being credited again by the
    // next claim.
    StageRewardItem::CreditAndShow(std::exchange(claimedRewardItemList, {}));
    // The displays are refreshed only after the credit.
    if (const Ref<MainMenuManager> menu = courageTestManager->mainMenuManager) menu->UpdateInventoryBar();
    for (const Ref<CTHeaderCurrency>& header : FindAll<CTHeaderCurrency>()) header->UpdateData();
}

void CTRewardPanel::GetReward(RewardType rewardType, int rewardAmount) {
    // Skill gems go straight to the player's record; the other types take the route shared with
    // stage selection.
    if (rewardType == RewardType::SkillGem) return PlayerInfo::instance->AddSkillGem(rewardAmount);
    StageSelectionManager::GetReward(rewardType, rewardAmount);
}

void CTRewardPanel::SetRewardPanelHeader(Sprite headerBackground, const std::string& difficulty) {
    if (headerBackground) rewardBoxHeader->sprite = headerBackground;
    rewardBoxDifficultyText->SetText(difficulty);
}

// ---- A box's marker

void CTRewardPin::SetTimeStamp(const WorldModeData& worldModeData) {
    // The pins serve every stage, so their times are worked out anew from each stage's duration.
    const float seconds = UtilityTools::TimeToSeconds(worldModeData.timerDuration);
    timeStampProgress->SetText(StageReward::SecondsToTimeString(StageReward::CalculatePercentage(seconds, percentage)));
}

void CTRewardPin::SetBoxClaimed() {
    newNotif->SetActive(false);
    rewardBox->sprite = claimedSprite;
    rewardBox->object->Get<Button>()->interactable = false;
}

void CTRewardPin::SetBoxCanBeClaimed() {
    newNotif->SetActive(true);
    rewardBox->sprite = unclaimedSprite;
    rewardBox->object->Get<Button>()->interactable = true;
}

// Uses the same sprite as a box that can be claimed; only the alert and the button differ.
void CTRewardPin::SetBoxUnClaimed() {
    newNotif->SetActive(false);
    rewardBox->sprite = unclaimedSprite;
    rewardBox->object->Get<Button>()->interactable = false;
}

void CTRewardPin::SetPinReached() { Tween::Tint(pinCircle, kWhite, kPinFadeTime); }

void CTRewardPin::SetPinUnreached() { Tween::Tint(pinCircle, kBlack, kPinFadeTime); }

// ---- A box

void CourageStageReward::ClaimStageReward() {
    CTRewardPanel& track = *ctRewardPanel;
    // Only boxes that the latest clear reached are open.
    if (rewardIndex > track.courageRewardStatus->threshold) return;
    // rewardIndex counts from 1, so a click also claims the earlier open boxes. With none claimed
    // and rewardIndex 2, boxes 0 and 1 are queued and the count becomes 2. For a box already
    // claimed the loop does not run.
    for (int box = track.courageRewardStatus->rewardCount; box < rewardIndex; ++box) {
        DebugLogger::Log(fmt::format("Claiming Reward Index: {}", box));
        // The first pass already raises the count to its final value; the loop is unaffected, as
        // it took its start beforehand. The count is saved before any item is credited.
        track.UpdateCourageStageReward(rewardIndex);
        track.courageRewardList.at(box)->AddToRewardClaim();
    }
    // Credits everything queued by the loop in one go.
    track.ClaimStageReward();
}

void CourageStageReward::AddToRewardClaim() {
    DebugLogger::Log("Adding Reward");
    // A box of a tier with fewer items keeps the rest hidden, and they pay nothing.
    std::ranges::copy_if(rewardBox, std::back_inserter(ctRewardPanel->claimedRewardItemList),
                         [](const Ref<StageRewardItem>& item) { return item->object->IsActiveSelf(); });
}

// The items are redrawn when they are shown again.
void CourageStageReward::Fill(const CourageBox& box) {
    for (int i = 0; i < std::ssize(rewardBox); ++i) {
        StageRewardItem& item = *rewardBox[i];
        // With 2 items for 3 places, places 0 and 1 are filled and place 2 is hidden. That active
        // flag later decides what AddToRewardClaim queues.
        const bool used = i < std::ssize(box.items);
        if (used) {
            item.rewardType = box.items[i].rewardType;
            item.rarityType = box.items[i].rarityType;
            item.qty = box.items[i].qty;
        }
        // Switched off first so that an item already active is shown afresh, and only after its
        // values are set.
        item.object->SetActive(false);
        item.object->SetActive(used);
    }
}
