// The shop screen: its currency bar, the pop-ups that its sections share, its scrolling and the tutorial's hooks.
#pragma once

#include <string>
#include <vector>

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
                    chapterPacksContent, maxChapter, backBtn, backBtnArrow, gachaBtnArrow, scrollViewAll, panelLists,
                    gachaBtns),
             STATE(glowNum, chapterPackIndex, currentXPos, gachaTutorFinish),
             ACTIONS(UpdateInventoryBar, ClosePopUpBuy, GetShopContentYPos, ShiftChapterPackRight,
                     ShiftChapterPackLeft))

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

    GlowRange glowRange;
};
