// Shows the reward and notice pop-ups of the menus. It lives in the scene "RewardPopUp", and credits nothing.
//
//     popUps->ShowAllReward(lines, items, false);
//     popUps->AddInvent2(lines, "mainmenu");   // the icons fly to their counters when the player closes it
#pragma once

#include <string>
#include <vector>

#include "core/rewards/reward_items.h"
#include "core/singleton.h"
#include "engine/render/text_layout.h"
#include "equipment/items/equipment_player.h"

class Animator;
class CTHeaderCurrency;
class EquipmentCard;
class Image;
class InventoryItem;
class Label;
class RewardBox;
struct CharacterInfo;

class PopUpController : public Singleton<PopUpController> {
public:
    using Lines = std::vector<RewardItems>;
    using Items = std::vector<Shared<EquipmentPlayer>>;

    PopUpController();

    // ---- Reward panels

    // RewardManager's current claim.
    void ShowStandardReward();
    // With `value` the caller brings up the tap-to-close button itself, through AddInvent.
    void ShowAllReward(const Lines& itemRewards, const Items& equipmentRewards, bool value);
    void ShowEquipmentReward(const Items& equipmentRewards);
    // Prepares the fly-in of the next close. `pos` is "mainmenu", "shop" or "courageTest".
    void AddInvent2(const Lines& itemRewards, std::string pos);
    // Builds the counters and shows the tap-to-close button a second later. Nothing flies.
    void AddInvent(const Lines& itemRewards, int x);
    void AddInvent3();
    void ShowTapToCloseButton();
    // The tap-to-close button: hides whichever reward panel is up, and then does CloseReward.
    void TapToClose();
    // Starts the pending fly-in, clears the panels' contents and lets the tutorial go on.
    void CloseReward();
    void ResetRewardObj();
    void CloseScene();

    // ---- Notices

    void ShowNotification(const std::string& headerText, const std::string& descText);
    void ShowLevelUp(int level, const std::string& charName);
    void ShowBuyChar(const std::string& name, const std::string& sfx);
    void OpenSubReward(const std::string& name, const std::string& value, Sprite image, int remain);
    void OpenGrowthFundReward(const std::string& name);
    // The figure ("ImageSpriteRenderer") or the display of a costume reward.
    Ref<Object> ReferenceObject(const std::string& reference) const;

    // ---- Pictures and texts. An index outside its list gives the first entry.

    Sprite GetRewardIcon(int rewardIndex) const;
    Sprite GetRewardIcon(GlobalEnum::RewardTypes type) const { return GetRewardIcon(static_cast<int>(type)); }
    Sprite GetRewardFrame(GlobalEnum::RewardTypes type) const;
    Sprite GetEquipmentFrame(int rarity) const;
    Sprite GetEquipmentTypeFrame(int rarity) const;
    Sprite GetEquipmentTypeIcon(GlobalEnum::EquipmentType type) const;
    static std::string SetNumber(int number);

    // ---- The standard panel
    Ref<Object> blackOverlay;
    std::vector<Sprite> rewardIcons, rewardFrame;
    Ref<RewardBox> rewardBoxPrefab;
    Ref<Object> rewardGroupParent, popUpRewardStandard, tapToCloseButton;
    std::vector<Ref<RewardBox>> standardRewards;
    std::vector<GlobalEnum::RewardTypes> rewards;  // the lines of AddInvent3
    std::vector<int> rewardAmount;

    Ref<Object> notificationPanel;
    Ref<Label> notificationHeaderText, notificationDescriptionText;

    // ---- The equipment panel
    Ref<Object> equipmentRewardPanel;
    Ref<EquipmentCard> equipmentCardPrefab;
    Ref<Object> equipmentCardParent;
    std::vector<Sprite> frameEquipment, equipmentTypeIcons, equipmentTypeFrames;
    std::vector<Ref<Object>> equipmentsToShows;

    // ---- The all-rewards panel
    Ref<Object> allRewardPanel, allCardParent;
    std::vector<Ref<Object>> allToShows;

    // ---- The fly-in
    Ref<CTHeaderCurrency> panelTop;
    bool isNeedHeader = false;  // set by a screen that has no counters of its own
    Ref<InventoryItem> itemPrefab, itemTempPrefab;
    Ref<Object> inventParent, inventTempParent;
    std::vector<Ref<InventoryItem>> inventTemp1, inventTemp2;  // counters; flying icons
    bool outReward = false;                                    // a fly-in waits for the next close
    std::string rewardPos;

    // ---- The level-up and new-character panels
    Ref<Object> popUpLevelUp, popUpBuyChar;
    Ref<Label> levelText, charText;
    Ref<Animator> levelAnimator, charAnimator;
    std::vector<Shared<CharacterInfo>> characterInfos;
    std::vector<std::string> costumeSaveKey;

    // ---- The subscription and growth-fund panel
    Ref<Object> subPanel, rewardView;
    std::vector<Ref<Label>> headerText;
    std::vector<Sprite> subIconList, growthIconList;
    Ref<Image> subIcon;
    Ref<Label> subText, subRewardText, subRemainingText;
    std::vector<TextGradient> subTextColors, growthTextColors;
    std::vector<Ref<Object>> panelFund, fundFireworks;

    Ref<Object> panelLoading;  // any screen may switch it on and off
    Ref<Object> spriteRenderer, charDisplay, costumeHeader;

    DESCRIBE(PopUpController, Component,
             FIELDS(blackOverlay, rewardIcons, rewardFrame, rewardBoxPrefab, rewardGroupParent, popUpRewardStandard,
                    tapToCloseButton, notificationPanel, notificationHeaderText, notificationDescriptionText,
                    equipmentRewardPanel, equipmentCardPrefab, equipmentCardParent, frameEquipment, equipmentTypeIcons,
                    equipmentTypeFrames, allRewardPanel, allCardParent, panelTop, itemPrefab, inventParent,
                    itemTempPrefab, inventTempParent, popUpLevelUp, levelText, levelAnimator, characterInfos,
                    costumeSaveKey, subPanel, rewardView, headerText, subIconList, growthIconList, subIcon, subText,
                    subTextColors, growthTextColors, subRewardText, subRemainingText, panelFund, fundFireworks,
                    panelLoading, popUpBuyChar, charText, charAnimator, spriteRenderer, charDisplay, costumeHeader),
             STATE(standardRewards, rewards, rewardAmount, equipmentsToShows, allToShows, isNeedHeader, inventTemp1,
                   inventTemp2, outReward, rewardPos),
             ACTIONS(ShowStandardReward, ShowTapToCloseButton, TapToClose, CloseReward, CloseScene))

private:
    Routine RevealStandardReward();
    Routine RevealOneByOne(std::vector<Ref<Object>> objects, bool thenOfferClose);
    Routine RefreshThenHideHeader();
    Routine LightFireworks();
    void Open(Ref<Object> panel);
    void HideRewardPanels();
    void OpenSubPanel(const std::string& firstHeader, const std::string& secondHeader, bool isFund);
    void OfferCloseSoon();
    std::vector<Ref<Object>> CreateHiddenCards(const Items& items, Ref<Object> parent);
    void FlyToCounters();

    std::vector<RoutineHandle> reveals;  // started since the last close
};
