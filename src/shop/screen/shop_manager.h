// The shop screen: its currency bar, the pop-ups that its sections share, its scrolling and the tutorial's hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/rewards/reward_items.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class ChapterPackManager;
class CustomPopUp;
class DailyShopManager;
class Image;
class Label;
class MainMenuManager;
class RateUpTrialManager;
class ScrollView;
class ShopItemCard;
struct ShopItemData;

class ShopManager : public Component {
public:
    // ---- The currency bar

    Ref<Label> coinsText, gemsText, energyText, silverKeyText, goldKeyText;
    Ref<Object> energyMaxText;

    // Also refreshes the main menu's bar and the daily shop's balances.
    void UpdateInventoryBar();
    void SetEnergyInfo(int energy);
    // 999, 99 999, 100.00K, 1.00M.
    static std::string SetNumber(int number);

    // ---- Pop-ups

    Ref<Object> popUpObj;
    Ref<Label> popUpData;
    Ref<Image> popUpIcon;
    std::vector<Ref<Object>> glowLists;  // for a large, a middling and a small amount
    int glowNum = 0;
    Ref<Object> popUpFailedObj;
    Ref<Label> popUpFailedText;
    Ref<CustomPopUp> popUpConfirm;

    // Shows what was granted. `type` is "gem", "coin" or "energy", and says which amounts count as large.
    void SetPopUpGot(int amount, Sprite icon, const std::string& type);
    void ClosePopUpBuy();
    // The waiting mark of an ad: shown after a frame, or hidden after a second.
    Routine PanelLoading(bool show);
    // Hides that mark after five seconds, whatever became of the ad.
    Routine PanelLoadingMax();

    // ---- The rows of gems, keys, coins and energy, each list of data paired by index with one of cards

    static constexpr const char* GEM_FREE_DATE = "gem_free_date";
    static constexpr const char* GEM_ADS_COUNT = "gem_ads_count";
    static constexpr const char* GEM_ADS_AVAILIBILITY = "gem_ads_available";
    static constexpr const char* COIN_FREE_DATE = "coin_free_date";
    static constexpr const char* COIN_ADS_COUNT = "coin_ads_count";
    static constexpr const char* COIN_ADS_AVAILABILITY = "coin_ads_available";
    static constexpr const char* ENERGY_CHANCE_DATE = "energy_chance_date";
    static constexpr const char* ENERGY_ADS_COUNT = "energy_ads_count";
    static constexpr const char* ENERGY_GEM_COUNT = "energy_gem_count";
    static constexpr const char* ENERGY_GEM_COUNT_2 = "_gemEnergyChances2";

    std::vector<Shared<ShopItemData>> gemsShopDatas, keyShopDatas, coinsShopDatas, energyShopDatas;
    std::vector<Ref<ShopItemCard>> gemsShopCards, keyShopCards, coinsShopCards, energyShopCards;
    std::vector<int> gemBonus;  // per gem row: 0 while its first purchase still pays double
    int currentGemIndex = 0, currentCoinIndex = 0, currentEnergyIndex = 0;  // the rows tapped last
    int iapPriceChecker = 0;                                                // store prices read again so far

    void BuyProductGems(int row);
    void BuyProductKeys(int row);
    void BuyProductCoins(int row);
    void BuyProductEnergy(int row);
    void FreeClaimGems();
    void FreeClaimCoins();
    // A grant names the row that began it: the player may tap another while an ad or the store is showing.
    void GiveRewardGems(int row);
    void GiveRewardKeys(int row);
    void GiveRewardCoin(int row);
    void OnRewardedAdsSuccessGems(bool completed, int row);
    void OnRewardedAdsSuccessCoins(bool completed, int row);
    void OnRewardedAdsSuccessEnergy(bool completed, int row);
    // Pays a cleared weapon trial's lines, all in gems.
    void GiveRewardTrial(const std::vector<RewardItems>& lines);

    // ---- Sections

    Ref<Object> shopContentRect;
    Ref<ScrollView> shopContentScrollRect;
    Ref<MainMenuManager> menuManager;
    Ref<DailyShopManager> dailyShopManager;
    Ref<ChapterPackManager> chapterPackManager;
    Ref<RateUpTrialManager> rateUpTrialManager;

    // Scrolls to the gems (1), the coins (2), the energy (3) or else the top.
    void GetShopContentYPos(int section);

    // ---- The chapter packs' carousel

    Ref<Object> chapterPacksContent;
    int chapterPackIndex = 0;
    int maxChapter = 4;  // the last page
    float currentXPos = 0;

    void ShiftChapterPackRight() { ShiftChapterPack(1); }
    void ShiftChapterPackLeft() { ShiftChapterPack(-1); }

    // ---- The tutorial's gacha step

    Ref<Object> backBtn, backBtnArrow, gachaBtnArrow, scrollViewAll;
    Ref<Object> currencyBar;              // the tutorial's chest may cover it, and no more
    std::vector<Ref<Object>> panelLists;  // the second is the gacha
    std::vector<Ref<Button>> gachaBtns;   // the ninth is the silver chest's single pull
    bool gachaTutorFinish = false;

    void StartTutorialGacha();
    void SkipTutorialGacha();
    void FinishTutorialGacha();
    // After an opening: once the step has ended, points at the way out.
    void GachaTutorCheck();
    bool GetGachaTutorFinish() const { return gachaTutorFinish; }
    void SetGachaTutorFinish() { gachaTutorFinish = false; }

    DESCRIBE(ShopManager, Component,
             FIELDS(coinsText, gemsText, energyText, silverKeyText, goldKeyText, energyMaxText, popUpObj, popUpData,
                    popUpIcon, glowLists, popUpFailedObj, popUpFailedText, popUpConfirm, shopContentRect,
                    shopContentScrollRect, dailyShopManager, chapterPackManager, rateUpTrialManager,
                    chapterPacksContent, maxChapter, backBtn, backBtnArrow, gachaBtnArrow, scrollViewAll, currencyBar,
                    panelLists, gachaBtns, gemsShopDatas, keyShopDatas, coinsShopDatas, energyShopDatas, gemsShopCards,
                    keyShopCards, coinsShopCards, energyShopCards),
             STATE(glowNum, chapterPackIndex, currentXPos, gachaTutorFinish, gemBonus, currentGemIndex,
                   currentCoinIndex, currentEnergyIndex, iapPriceChecker),
             ACTIONS(UpdateInventoryBar, ClosePopUpBuy, GetShopContentYPos, ShiftChapterPackRight, ShiftChapterPackLeft,
                     BuyProductGems, BuyProductKeys, BuyProductCoins, BuyProductEnergy))

private:
    // Amounts above `high` are large, and those up to `mid` are small.
    struct GlowRange {
        int mid = 0, high = 0;
    };

    void OnStart() override;
    Routine UpdateInvent();
    Routine SmoothSCrollToPosition(float target, float duration);
    void ShiftChapterPack(int pages);
    void ShowAllButGacha(bool show);
    void EnableGachaButtons(bool enable);
    Routine WaitMove();

    void SetProductGems();
    void SetProductKeys();
    void SetProductCoins();
    void SetProductEnergy();
    void UpdateIapPriceGem();
    void Confirm(Sprite icon, std::function<void()> purchase);
    bool HasGemsFor(const ShopItemData& row);
    void ShowFailed(const std::string& text);
    // Ends with the ad's callback, or at once for a subscriber when `subscriberSkips`.
    void StartAd(bool subscriberSkips, const char* failure, std::function<void(bool completed)> finished);
    void SetEnergyCard(int row, int chances);
    void GrantEnergy(int row);

    GlowRange glowRange;
    RoutineHandle priceRereads;
};
