// The screen "_StageSelection": a carousel of all stages, and the time rewards of the one in its middle.
#pragma once

#include <vector>

#include "engine/scene/object.h"

class Button;
class Image;
class Scrollbar;
class Slider;
class StageReward;
class StageRewardItem;
class Stages;
enum class RewardType;

class StageSelectionManager : public Component {
public:
    // ---- The carousel

    Ref<Image> background;
    Ref<Stages> cardPrefab;
    Ref<Object> content;
    Ref<Scrollbar> scrollbar;  // 0 at the first card, 1 at the last
    Ref<Button> btnRight, btnLeft;
    Ref<Object> selectButton;
    Ref<Object> footerObj, footerMain, handObj;  // for the tutorial, which destroys the footer after the choice

    std::vector<Ref<Stages>> stages;
    int selectedIndex = 0;  // the card in the middle, or on its way there
    Ref<Stages> currentStage;

    void Swipe(bool isRight);
    void SelectStage();
    // Scrolls back to the stage that is selected in the menu.
    void CheckingPrevStage();

    // ---- The time rewards

    std::vector<Ref<StageReward>> rewardBoxList;
    Ref<Slider> progressSlider;
    std::vector<Ref<StageRewardItem>> stageRewardItemList;  // of the claim being made

    // Shows the boxes of the card in the middle.
    void CheckStageReward();
    // Credits and shows the items of the claim.
    void ClaimStageReward();

    // ---- Unused, in stages/legacy

    Ref<Object> rewardViewPanel;
    std::vector<Ref<Object>> rewardViewList;

    void CloseStageReward();
    // Credits it with no pop-up. Energy is set, not added.
    static void GetReward(RewardType rewardType, int rewardAmount);

    DESCRIBE(StageSelectionManager, Component,
             FIELDS(background, cardPrefab, content, scrollbar, btnRight, btnLeft, selectButton, footerObj, footerMain,
                    handObj, rewardBoxList, progressSlider),
             STATE(stages, selectedIndex, currentStage), ACTIONS(Swipe, SelectStage, CheckingPrevStage))

private:
    void OnStart() override;
    void OnFrame() override;
    void SwipeTo(int index);
    void Centre(int index);
    void Scroll();
    void CheckStageSliderProgress(float maxDuration, int progress);
    int LastIndex() const { return static_cast<int>(stages.size()) - 1; }

    float swipeTimeLeft = 0;  // seconds in which the carousel is pushed a little harder
};
