// The scene "LevelUp": shows the hero's skills, deals the cards of one offer, and sells refreshes of them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "skills/offers/skill_offer.h"

class Animator;
class Button;
class Label;
class PlayerStatus;
class SkillLevelUp;
class SkillLevelUpObject;
class SkillSlotCurrent;

class PanelLevelUp : public Component {
public:
    static constexpr int kRefreshesPerRun = 3;  // the first is free
    static constexpr int kRefreshCost = 50;     // gems
    enum RefreshButton { kFree, kForAd, kForGems };

    bool onDev = false;  // refreshes are free and endless
    Ref<Label> levelText, characterNameText, currencyText, headerText;
    Ref<Animator> characterAnim;
    std::vector<Ref<SkillSlotCurrent>> slotCurrentActive, slotCurrentPassive;

    // ---- The cards

    std::vector<Ref<SkillLevelUpObject>> skillSlots;
    std::vector<SkillRateDrop> skillRate;  // one rule for each

    // A card has settled on its skill.
    void ShowButtonRandom();
    // A card was tapped: from now on nothing changes the cards, and no other can be picked.
    void SetOnPick();
    const SkillSlots& GetPlayerSkill() const;

    // ---- Refreshes

    std::vector<Ref<Button>> buttonRefresh;  // by RefreshButton
    Ref<Label> buttonRefreshCountText;
    Ref<Object> popUpGems;  // says that they do not suffice
    int refreshCount = 0;   // left in this run

    // The count is spent on the tap, even when the payment then fails.
    void ButtonRandomSkill(int num);
    void ClosePopUp();

    // ---- The walk-through of the tutorial run

    std::vector<Ref<Object>> skillHands;   // one over each card
    std::vector<Ref<Object>> tutorialObj;  // four highlights, then four notes
    Shared<SkillInfo> tutorialSkill;       // kept for the tutorial's chest
    bool onTutorial = false;

    bool GetOnTutorial() const { return onTutorial; }

    DESCRIBE(PanelLevelUp, Component,
             FIELDS(onDev, levelText, characterNameText, currencyText, headerText, characterAnim, slotCurrentActive,
                    slotCurrentPassive, skillSlots, skillRate, buttonRefresh, buttonRefreshCountText, popUpGems,
                    skillHands, tutorialObj, tutorialSkill),
             STATE(refreshCount, onTutorial, slotNumber, onSkilRandom), ACTIONS(ButtonRandomSkill, ClosePopUp))

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowHero();
    void ShowHeldSkills(SkillType type, const std::vector<Ref<SkillSlotCurrent>>& widgets);
    void SetUpOffer();
    void StartRandom();
    Routine SkillRandomizer();
    Routine RandomCoinAndFood(Ref<SkillLevelUpObject> card);

    void HideRefreshButtons();
    Routine CheckButton();
    void ShowGems();
    void ShowRefreshCount();
    void RefreshForGems();
    void RefreshForAd();
    void OnRewardedVideoSuccessRevive(bool complete);

    void BeginWalkThrough();
    void ShowTutorialStep(std::initializer_list<int> shown);
    Routine EndWalkThrough();

    Ref<PlayerStatus> player;
    Ref<SkillLevelUp> skillLevelUp;
    SkillOffer offer;
    int slotNumber = 0;  // cards dealt
    int settledCards = 0;
    bool onSkilRandom = false;  // a refresh or a pick is under way
    bool picked = false;
    int currTutorial = 0;
};
