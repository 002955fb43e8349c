// The daily shop: six slots that the server deals each day, with a gem claim, scrolls, equipment and refreshes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class CustomPopUp;
class Image;
class Label;
class ShopManager;

struct DailyShopItem {
    std::string productId;  // an equipment product grants "eq" and this without its first two letters
    std::string productName;
    Sprite productIcon;
    bool isAds = false, isEquipment = false;
    int productCount = 0;  // gems, scrolls, or the number shown on an item
    int productPrice = 0;  // coins, for scrolls
    int priceType = 0;     // the price's icon

    DESCRIBE_RECORD(DailyShopItem, FIELDS(productId, productName, productIcon, isAds, isEquipment, productCount,
                                          productPrice, priceType))
};

class DailyShopItemCard : public Component {
public:
    Ref<Image> productIconNonEquipment, productIconEquipment, equipmentFrame, priceTypeIcon;
    Ref<Label> productQuantity, productPrice, productChance;
    Ref<Object> normalPricePanel, bonusPanel, blockerPanel, pricePanel;
    std::vector<Ref<Object>> pricePanels;  // free, ad, price, none left
    Ref<Button> buyButton;

    void InitUi();
    void SetCardPropertiesNonEq(Sprite icon, Sprite priceIcon, const std::string& quantity, const std::string& price,
                                const std::string& chance);
    void SetCardPropertiesEq(Sprite icon, Sprite frame, Sprite priceIcon, const std::string& quantity,
                             const std::string& price, const std::string& chance);
    void SetPricePanel(int index);
    void SetBonusPanel(bool shown);
    void SetBuyButton(bool interactable);

    DESCRIBE(DailyShopItemCard, Component,
             FIELDS(productIconNonEquipment, productIconEquipment, equipmentFrame, priceTypeIcon, productQuantity,
                    productPrice, productChance, normalPricePanel, bonusPanel, blockerPanel, pricePanel, pricePanels,
                    buyButton))

private:
    void ResetPricePanel();
};

class DailyShopManager : public Component {
public:
    static constexpr int refresh_price = 50, max_gem_count = 3;
    static constexpr const char* ds_buy_chance = "ds_buy_chance";
    static constexpr const char* ds_reset_time = "ds_reset_time";
    static constexpr const char* ds_refresh_chance = "ds_refresh_chance";
    static constexpr const char* ds_diamond_claim_log = "ds_log";
    static constexpr const char* gem_ads_delay = "gem_ads_delay";
    // The number of the gem claim sent last, until its answer has been read.
    static constexpr const char* ds_claim_sent = "ds_claim_sent";

    std::map<std::string, Shared<DailyShopItem>> itemDatas;  // by the server's product key
    std::vector<Ref<DailyShopItemCard>> dailyShopCards;      // slot 0 first
    std::vector<int> dsBuyChance;
    std::vector<std::string> dsProductList;
    std::vector<int> dsEquipmentRarity;  // of slot 3 on
    std::string daily_shop_buy_chance;
    int refresh_chance = 0;
    int diamondLogCount = 0;  // today's gem claims, as the server counts them
    double remainingTime = 0;
    double gemAdsDelay = 0;
    bool isAdsDelay = false;
    int currentDiamond = 0, currentCoins = 0;
    std::vector<Sprite> priceTypeIcons, rarityFrame;
    Ref<ShopManager> shopManager;
    Ref<Label> remainingResetTime, gemAdsDelayText, refreshChanceText;
    Ref<Object> popUpFailedObj;
    Ref<Label> popUpFailedText;
    Ref<CustomPopUp> popUpConfirm;
    Ref<Button> refreshButton;

    void StartLoadDailyShop();
    void ConvertCurrentyFromPlayerInfo();
    void BuyDiamond();
    void BuyPopUp(int slot);
    void BuyItem(int slot);
    void RefreshShop();
    void RefreshList();
    bool CanRefresh() const { return refresh_chance > 0; }
    void HideFailedPopUp();
    void OnRewardedAdsSuccessGems(bool completed);
    // "01h 02m" from an hour on, else "00m 59s".
    static std::string ConvertRemainingTimeToString(double seconds);
    static int GetPriceBasedOnRarity(int rarity);

    DESCRIBE(DailyShopManager, Component,
             FIELDS(itemDatas, dailyShopCards, priceTypeIcons, rarityFrame, remainingResetTime, gemAdsDelayText,
                    refreshChanceText, popUpFailedObj, popUpFailedText, popUpConfirm, refreshButton),
             STATE(dsBuyChance, dsProductList, dsEquipmentRarity, daily_shop_buy_chance, refresh_chance,
                   diamondLogCount, remainingTime, gemAdsDelay, isAdsDelay, currentDiamond, currentCoins),
             ACTIONS(BuyDiamond, BuyPopUp, RefreshShop, HideFailedPopUp))

private:
    bool claimingDiamond = false;  // a gem claim waits for its answer
    bool resetTimeKnown = false;   // a load has brought the time to the server's reset

    void OnFrame() override;
    void LoadBuyChance();
    void SaveNewDateAndBuyChance();
    Routine LoadDailyShop();
    // False when the reply names a product or a rarity that this shop cannot show.
    bool SetUpDailyShop(const std::string& products, const std::string& rarities);
    bool HasProduct(int slot) const;
    void SetUpFreeDiamond();
    void SetUpScroll();
    void SetUpEquipment();
    void StoreChances();
    Routine CheckDiamondLog();
    void GiveRewardDiamond();
    // Pays the gem claim sent last when the server logged it and the device never read its answer: `claims` is the
    // server's count of the day, `claimsBefore` the device's.
    void SettleSentClaim(int claims, int claimsBefore);
    void PayDiamond();
    void MissionCheck(int currency, int value);
    void ShowFailedPopUp(const std::string& text);
    const DailyShopItem& ProductOf(int slot) const;
    Sprite PriceIconOf(const DailyShopItem& item) const;
};
