// The subscription screen: a panel per offer with its perks and price, the purchase and its celebration.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"

class AudioManager;
class Button;
class Image;
class Label;
class MonthlySubController;
class MonthlySubManager;
class TutorialManager;
struct SubscriptionItemData;

// One perk or reward: its picture and a short text. The piggy bank's cards show their rewards with it too.
class MonthlyRewardIconUI : public Component {
public:
    Ref<Image> icon;
    Ref<Label> text;

    DESCRIBE(MonthlyRewardIconUI, Component, FIELDS(icon, text))
};

class MonthlyRewardPanelUI : public Component {
public:
    Ref<MonthlySubController> monthlySubController;
    Shared<SubscriptionItemData> itemSubData;
    Ref<MonthlyRewardIconUI> rewardPrefab;
    Ref<Object> rewardParent;
    Ref<Label> titleText, priceText;
    Ref<Button> purchaseBtn;
    Ref<Object> glowObj, descObj, footerObj, claimObj, dayCount;
    Ref<Label> dayCountText, inactiveText;
    Ref<Image> imgFrame;
    std::vector<Sprite> bgFrame;  // the usual frame, and that of an offer beside the one held

    void SetData(Shared<SubscriptionItemData> infoData);
    void SetDayCount(const SubscriptionItemData& data, const std::string& num);
    void SetNotSub();
    Ref<Button> GetButton() const { return purchaseBtn; }
    void CheckSub();

    DESCRIBE(MonthlyRewardPanelUI, Component,
             FIELDS(monthlySubController, rewardPrefab, rewardParent, titleText, priceText, purchaseBtn, glowObj,
                    descObj, footerObj, claimObj, dayCount, dayCountText, inactiveText, imgFrame, bgFrame),
             // Described so that a copy of the panel, as the tutorial shows one, buys what the panel does.
             STATE(itemSubData), ACTIONS(CheckSub))
};

class MonthlySubController : public Component {
public:
    std::vector<Ref<MonthlyRewardPanelUI>> monthlyRewardPanel;  // panel i shows offer i
    Ref<MonthlySubManager> monthlySubManager;
    Ref<Object> panelBuyed, panelReward;
    std::vector<Ref<Object>> fireworks;
    std::vector<TextGradient> tMP_Colors;  // premium, exclusive
    std::vector<Sprite> sprites;           // premium, exclusive
    Ref<Label> subTitle, subObtain, subRewardValue, subRewardValue2;
    std::vector<Ref<Object>> subsDiscounts;
    std::vector<Ref<Label>> subsDiscountTexts, actualPriceTexts;
    Ref<Object> btnTapTo, glowTitle;
    Ref<Image> img;
    int rewardValue = 0;
    Sprite rewardIcon;
    Ref<TutorialManager> tutorialManager;

    // Fills every panel from the subscription's state. A purchase's celebration, shown before the refresh after it
    // comes, stays.
    void SubsCheck();
    // The purchase day's gems, and the celebration.
    void ShowPopUp(Shared<SubscriptionItemData> itemSubData);
    void ButtonCheck(Shared<SubscriptionItemData> itemSubData);
    void ClosePopUp();
    void ClosePopUp2();
    void CloseMonthly();

    DESCRIBE(MonthlySubController, Component,
             FIELDS(monthlyRewardPanel, panelBuyed, panelReward, fireworks, tMP_Colors, sprites, subTitle, subObtain,
                    subRewardValue, subRewardValue2, subsDiscounts, subsDiscountTexts, actualPriceTexts, btnTapTo,
                    glowTitle, img),
             STATE(rewardValue), ACTIONS(ClosePopUp, ClosePopUp2, CloseMonthly))

private:
    void OnStart() override;
    void TutorialCheck();
    void SetDefault();
    Routine ShowPopUpRoutine(Shared<SubscriptionItemData> itemSubData, int gems);
};
