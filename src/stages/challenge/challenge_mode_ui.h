// The daily challenge's screen, "_ChallengeMainMenu": the day's stage and effects, the time left, and the boxes that
// the day's best cleared run opens.
#pragma once

#include <vector>

#include "core/rewards/reward_object.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// Handles and references need only these names here; the source file includes the full types.
class Animator;
class Button;
class ChallengeModeManager;
class ChallengeReward;
class Image;
class Label;
class MainMenuManager;
class PlayerInfo;
class Slider;
class StageRewardItem;
class TutorialManager;
struct WorldModeData;

// Holds no counts itself: ClaimedCount and Progress read PlayerInfo on each call, so a redraw
// follows the player's record. The screen lists its boxes, and a box points back to it.
class ChallengeModeUI : public Component {
public:
    // Found by OnCreate; OnStart and OnFrame use it without a test, so the scene must have a
    // manager.
    Ref<ChallengeModeManager> challengeModeManager;
    Ref<MainMenuManager> mainMenuManager;
    Ref<PlayerInfo> playerInfo;
    Ref<Label> countdownText;
    Ref<Object> iconParent;
    Ref<Image> bgImage;
    // timerText is the stage's own duration, not the time left in the day, which countdownText
    // shows.
    Ref<Label> modeText, timerText;
    Ref<Label> buffTitle, debuffTitle;
    Ref<Label> buffTitleOnDesc, debuffTitleOnDesc, buffDescText, debuffDescText;
    Ref<Object> descObject, descPanel;
    // Comes to rest at the unlockPercentage of the last box reached, on a scale of 100.
    Ref<Slider> progressSlider;
    Ref<Object> rewardViewPanel, showRewardParent;
    std::vector<Ref<Image>> pin;  // one a box
    // Must follow the order of rewardIndex: the box with rewardIndex 1 stands at position 0, since
    // a claim walks the positions below its rewardIndex.
    std::vector<Ref<ChallengeReward>> rewardBoxList;
    // Filled by a box's claim and emptied by ClaimChallengeRewardAndUpdateInventory.
    std::vector<Ref<StageRewardItem>> stageRewardItemList;  // waiting to be granted
    std::vector<Ref<Object>> rewardViewList;
    Ref<TutorialManager> tutorialManager;
    // What the tutorial's challenge steps lift out, and where they belong.
    Ref<Object> canvasMain, buffDebuffMain, rewardMain, refreshTimeMain, stageMain, plyBtnMain;
    Ref<Object> buffDebuffObj, buffDebuffArrow, buffDebuffTapTo, rewardObj, rewardBlocker, stageObj, refreshTimeObj,
        plyBtnObj, plyBtnArrow;

    void StartChallengeMode();
    void ShowBuffAndDebuffDescription();
    void OpenEquipment(const std::string& eq);
    void CloseChallengeMode();
    void CloseStageReward();
    // The threshold is the number of boxes reached, not a percentage.
    void CheckChallengeReward(int threshold);
    // Here progress also counts boxes, while maxDuration is the end of the bar's scale.
    void CheckChallengeSliderProgress(float maxDuration, int progress);
    void ClaimChallengeRewardAndUpdateInventory();
    void GetReward(RewardType rewardType, int rewardAmount);
    static bool CheckingIndexProgress(int index) { return index != 0; }
    int ClaimedCount() const;
    int Progress() const;

    DESCRIBE(ChallengeModeUI, Component,
             FIELDS(countdownText, iconParent, bgImage, modeText, timerText, buffTitle, debuffTitle, buffTitleOnDesc,
                    debuffTitleOnDesc, buffDescText, debuffDescText, descObject, descPanel, progressSlider,
                    rewardViewPanel, showRewardParent, pin, rewardBoxList, canvasMain, buffDebuffMain, rewardMain,
                    refreshTimeMain, stageMain, plyBtnMain, buffDebuffObj, buffDebuffArrow, buffDebuffTapTo, rewardObj,
                    rewardBlocker, stageObj, refreshTimeObj, plyBtnObj, plyBtnArrow),
             STATE(challengeModeManager, mainMenuManager, stageRewardItemList),
             ACTIONS(StartChallengeMode, ShowBuffAndDebuffDescription, OpenEquipment, CloseChallengeMode,
                     CloseStageReward))

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ShowStage(const WorldModeData& stage);
    void ShowEffects();
};

// One of the day's boxes.
class ChallengeReward : public Component {
public:
    // Places the bar and the time label only; whether the box opens goes by its place in the row
    // against Progress().
    int unlockPercentage = 0;  // of the stage's timer, as shown
    std::vector<Ref<StageRewardItem>> rewardBox;
    int rewardIndex = 0;  // from 1
    // Gives the box the screen's counts, its queue and the earlier boxes, whose items a claim may
    // have to pay too.
    Ref<ChallengeModeUI> challengeModeUI;
    std::vector<Sprite> rewardIcon;  // closed, opened
    Ref<Object> glow;
    Ref<Label> minuteText;
    Ref<Image> boxImage;
    Ref<Animator> boxAnimator;  // the chest's pulse while it waits to be claimed

    // CheckChallengeReward picks one: Claimed wins over the others, then Locked for a box beyond
    // the progress, else Claimable.
    enum class State { Locked, Claimable, Claimed };
    void Show(State state);
    void ClaimChallengeReward();
    void CheckTimeProgressForChallengeReward(const WorldModeData& stage);

    DESCRIBE(ChallengeReward, Component,
             FIELDS(unlockPercentage, rewardBox, rewardIndex, challengeModeUI, rewardIcon, glow, minuteText, boxImage,
                    boxAnimator),
             ACTIONS(ClaimChallengeReward))
};
