// The screen "Expedition": it shows ExpeditionSystem's state and offers its two claims.
#pragma once

#include <string>
#include <vector>

#include "core/rewards/reward_object.h"
#include "engine/scene/object.h"

class Animator;
class Button;

ENUM(ExpeditionRarityType, Common, Epic, Elit, Legendary, Master)

// The earnings of one kind.
class ExpeditionRewardItem : public Component {
public:
    RewardType rewardType{};
    std::vector<Sprite> rewardSprite;  // by RewardType
    Ref<Image> rewardImage;
    ExpeditionRarityType rarityType{};
    std::vector<Sprite> raritySprite;
    Ref<Image> rarityImage;
    Ref<Label> rewardQty;

    DESCRIBE(ExpeditionRewardItem, Component,
             FIELDS(rewardType, rewardSprite, rewardImage, rarityType, raritySprite, rarityImage, rewardQty))

private:
    void OnEnable() override;
};

class ExpeditionManager : public Component {
public:
    Ref<Label> serverTimeText;
    Ref<Animator> characterAnimator;
    Ref<Object> characterDisplayParent;  // holds the costume's effects
    // Parallel: the weapons that the hero may hold.
    std::vector<std::string> characterWeaponName;
    std::vector<Ref<Object>> characterWeaponObj;
    Ref<Label> expeditionTimeText, expeditionFormulaText, expeditionClaimText, expeditionLimitQuickClaim;
    Ref<Button> expeditionClaimButton, expeditionQuickClaimButton;
    Ref<Object> quickClaimAdsIcon;
    Ref<ExpeditionRewardItem> expeditionRewardObject;  // the slots' template
    Ref<Object> expeditionRewardParent;
    Ref<Object> stickerPavo;     // shown while nothing is earned
    Ref<Object> expQCBtnParent;  // where the tutorial puts the quick-claim button back

    void UpdateTextEarn();
    // The claim button.
    void OpenRewardPanel();
    void QuickClaimReward();
    // "59s", "1m 1s", "1h" or "1h 1m".
    static std::string TimeText(int seconds);

    DESCRIBE(ExpeditionManager, Component,
             FIELDS(serverTimeText, characterAnimator, characterDisplayParent, characterWeaponName, characterWeaponObj,
                    expeditionTimeText, expeditionFormulaText, expeditionClaimText, expeditionLimitQuickClaim,
                    expeditionClaimButton, expeditionQuickClaimButton, quickClaimAdsIcon, expeditionRewardObject,
                    expeditionRewardParent, stickerPavo, expQCBtnParent),
             ACTIONS(OpenRewardPanel, QuickClaimReward))

private:
    void OnStart() override;
    Routine SetUp();
    void CheckTutorial();
    void ShowHero();
    void ShowWeapon();
    void CreateSlots();

    void UpdateLabels();
    void UpdateEarnings();
    void UpdateCooldown();
    void CheckQuickClaimAvailable();
    void EnableButtons();
    void DisableButtons();

    void WatchVideo();
    void OnRewardedVideoSuccessRevive(bool complete);
    void PayQuickClaim();

    std::vector<Ref<ExpeditionRewardItem>> expeditionRewardList;
};
