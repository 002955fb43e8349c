// The main menu's bundles of a limited event: a carousel of banners, their purchase and what a bundle grants.
#pragma once

#include <string>
#include <vector>

#include "core/rewards/reward_items.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class EquipmentCard;
class Image;
class Label;
class MainMenuEventBannerManager;
class RewardBox;
struct EquipmentPlayer;

struct BannerEventData {
    std::string bannerName;
    std::string bannerSku;  // the store's
    std::string bannerLabel;
    Ref<Object> bannerPrefabs;  // with a PanelSkinBundle
    std::vector<RewardItems> rewardItems;
    std::vector<std::string> costumeCodes;  // the first is the banner's figure
    std::vector<int> costumeDiamondReturn;  // the first: gems paid when the first costume is owned already
    std::vector<Shared<EquipmentPlayer>> rewardEquipments;

    DESCRIBE_RECORD(BannerEventData, FIELDS(bannerName, bannerSku, bannerLabel, bannerPrefabs, rewardItems,
                                            costumeCodes, costumeDiamondReturn, rewardEquipments))
};

// A bundle's banner, counting down to the event's end.
class PanelSkinBundle : public Component {
public:
    Ref<Label> countdownText, labelText, priceText;
    Ref<Animator> imageAnimator;  // shows the costume
    std::string labelMessage, price;
    bool isCounting = false;
    double currentTimer = 0;  // seconds left
    int bannerQueue = 0;

    void SetEndUnixTime(double secondsLeft);
    void SetLabel(const std::string& text);
    void SetPrice(const std::string& text);
    void StartCountdown() { isCounting = true; }
    void UpdateLabelText();
    void UpdatePriceText();
    void BuyBundle();
    void ClosePanel();
    // "Available for: 1d 2h" and so on.
    static std::string CountdownText(double seconds);

    DESCRIBE(PanelSkinBundle, Component, FIELDS(countdownText, labelText, priceText, imageAnimator),
             STATE(labelMessage, price, isCounting, currentTimer, bannerQueue), ACTIONS(BuyBundle, ClosePanel))

private:
    void OnEnable() override;
    void OnFrame() override;
};

class MainMenuEventBannerManager : public Component {
public:
    std::vector<Shared<BannerEventData>> bannerDatas;  // in the order of the server's flags
    Ref<Object> bannerParent, bundlePanel;
    std::vector<Shared<BannerEventData>> activeBannerDatas;
    std::vector<Ref<PanelSkinBundle>> activeBanners;
    double endTime = 0;  // seconds left in the event
    Ref<Object> leftArrow, rightArrow;
    int currentIndex = 0;
    std::string event_code;
    Ref<Object> rewardBannerPopUpPanel;
    Sprite rewardFrame, diamondIcon;
    Ref<RewardBox> rewardBoxPrefab;
    Ref<Object> rewardItemParent;
    std::vector<Ref<Object>> currentRewardBox;
    Ref<Animator> animatorUiPopUp;
    Ref<Object> convertedText, tapToCloseButton;
    Ref<EquipmentCard> equipmentCard;
    std::string eb_bundle_original, eb_bundle_modified;
    int totalPaidBanner = 0;
    int bannerQueue = 0;

    // A second after the menu opens.
    void GetEventTime();
    void ShowBundlePanel();
    void CloseBundleEventPanel();
    void MoveBanner(int direction);
    void CloseRewardBanner();
    // The store sold the bundle of the banner with this queue number.
    void BuyBanner(int queue);
    static int GetCharNumberByCode(const std::string& code);

    DESCRIBE(MainMenuEventBannerManager, Component,
             FIELDS(bannerDatas, bannerParent, bundlePanel, leftArrow, rightArrow, event_code, rewardBannerPopUpPanel,
                    rewardFrame, diamondIcon, rewardBoxPrefab, rewardItemParent, animatorUiPopUp, convertedText,
                    tapToCloseButton, equipmentCard),
             STATE(activeBannerDatas, endTime, currentIndex, eb_bundle_original, eb_bundle_modified, totalPaidBanner,
                   bannerQueue),
             ACTIONS(ShowBundlePanel, CloseBundleEventPanel, MoveBanner, CloseRewardBanner))

private:
    Routine EventBannerController();
    void SetupEventBanner();
    void CreateAndSetupBanner(Shared<BannerEventData> data);
    void ShowContents(const BannerEventData& bundle, const Ref<Object>& contents) const;
    void SetInitialBannerPosition();
    void UpdateArrowsVisibility();
    void RefreshBanners();
    void GiveRewards(const BannerEventData& bundle);
    void GiveRewardItem(const BannerEventData& bundle);
    void GiveRewardCostume(const BannerEventData& bundle);
    void GiveRewardEquipment(const BannerEventData& bundle);
    Routine SaveBought(std::string flags);
    Routine OfferClose();
};
