// The result screen: shows how the run went, gives out its rewards, and leads back to the menu.
#pragma once

#include <string>

#include "engine/scene/object.h"

class Animator;
class Image;
class Label;
class NumberCounter;

class PanelGameplayResult : public Component {
public:
    Ref<NumberCounter> numberCounter;
    Ref<Label> titleText;
    Ref<Object> doubleCoinAdsButton, buttonTapToContinue;
    Ref<Image> bgPanel;
    Ref<Object> stageResultPanel, stageResultWinPanel, stageResultDefeatPanel;
    Ref<Animator> spriteRendererAnimator;
    Ref<Object> winDressing, loseDressing;  // around the hero and behind the title
    Ref<Label> defeatTimeText, defeatKillText;
    Ref<Object> rewardsTitle, rewardsWell;  // folded away after a run that gives no cards
    Ref<Label> coinsCaption;
    std::string coinsNotKeptText;  // the caption after a run whose coins are not the player's to keep

    void BacktoMainMenu();
    void GetDoubleCoin();
    Routine ToMainMenu();

    DESCRIBE(PanelGameplayResult, Component,
             FIELDS(numberCounter, titleText, doubleCoinAdsButton, buttonTapToContinue, bgPanel, stageResultPanel,
                    stageResultWinPanel, stageResultDefeatPanel, spriteRendererAnimator, winDressing, loseDressing,
                    defeatTimeText, defeatKillText, rewardsTitle, rewardsWell, coinsCaption, coinsNotKeptText),
             ACTIONS(BacktoMainMenu, GetDoubleCoin))

private:
    void OnStart() override;
    void DressHero();
    void GetAllData();
    void ShowOutcome(const std::string& title, bool won);
    Routine AnimateResultPanel(bool winCondition);
    Routine ShowRewards();
    void FoldRewards();
    void DoubleCoinAds(bool completed);

    bool leaving = false;
};
