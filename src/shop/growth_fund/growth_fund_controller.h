// The growth-fund screen: a header per fund and a row per account level with a reward cell per fund.
#pragma once

#include <string>
#include <vector>

#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "shop/growth_fund/growth_fund_manager.h"

class Button;
class GrowthFundController;
class Image;
class Label;
class MainMenuManager;
class TutorialManager;

struct FundHeaderDetail {
    Ref<Label> title, price;
    Ref<Button> buttonBuy;  // none on the free fund
    Ref<Object> purchasedButton;

    DESCRIBE_RECORD(FundHeaderDetail, FIELDS(title, price, buttonBuy, purchasedButton))
};

class FundItemHeader : public Component {
public:
    std::vector<FundHeaderDetail> fundHeaderDetails;  // one per fund

    const std::vector<FundHeaderDetail>& GetHeaderData() const { return fundHeaderDetails; }

    DESCRIBE(FundItemHeader, Component, FIELDS(fundHeaderDetails))
};

class FundItemBox : public Component {
public:
    std::string mainId;  // the fund's
    int index = 0;       // the row: account level - 1
    int parentNum = 0;   // the fund's column
    Ref<Image> icon;
    Ref<Label> value;
    bool isClaimed = false;
    Ref<Object> lockBar, lockObj, claim, check, glow;
    Ref<Button> buttonClaim;
    Ref<Object> rewardCardTransform;
    GrowthFundRewardInfo rewardInfo;
    Ref<Object> arrowObj;  // the tutorial's
    Ref<GrowthFundController> fundController;

    // Unlocked: claimable when the fund is owned (`buyed` 1), else still shut.
    void SetLock(int buyed, Ref<GrowthFundController> controller, int parent);
    void SetClaim(int _claim);
    void SetButtonClaim(int x);
    void Shake();
    void SetDropData(const GrowthFundRewardInfo& info);
    const GrowthFundRewardInfo& GetDropData() const { return rewardInfo; }

    DESCRIBE(FundItemBox, Component,
             FIELDS(icon, value, lockBar, lockObj, claim, check, glow, buttonClaim, rewardCardTransform, arrowObj),
             STATE(mainId, index, parentNum, isClaimed))

private:
    RoutineHandle shaking;
};

class FundItemRewards : public Component {
public:
    std::vector<Ref<FundItemBox>> fundItemBoxes;  // one per fund
    Ref<Label> leveltext;
    Ref<Image> bgUp;
    Ref<Object> yellowRound, roundTopBar, squareTopBar, squareBottomBar;
    Ref<Image> roundTopFiller, squareTopFiller, squareBottomFiller;
    Ref<Object> tutorObj;
    int level = 0;

    Ref<Object> GetTutorObj() const { return fundItemBoxes.at(0)->object; }
    void SetLevel(int value);
    int GetLevel() const { return level; }
    const std::vector<Ref<FundItemBox>>& GetFundItemBox() const { return fundItemBoxes; }
    void ThisIsFirstItem();
    void ThisIsLastItem();
    void FillTopBar(bool isAnimated);
    void FillBottomBar(bool isAnimated);

    DESCRIBE(FundItemRewards, Component,
             FIELDS(fundItemBoxes, leveltext, bgUp, yellowRound, roundTopBar, squareTopBar, squareBottomBar,
                    roundTopFiller, squareTopFiller, squareBottomFiller, tutorObj),
             STATE(level))

private:
    Routine ShowLevelMark(bool isAnimated);
};

class GrowthFundController : public Component {
public:
    Ref<FundItemHeader> fundItemHeader;
    Ref<Object> parent;
    Ref<FundItemRewards> rowPrefab;
    std::vector<std::string> listEquipmentCommon;  // the ids that EQUIPMENT rewards draw from
    std::vector<Sprite> scrollIcon;                // accessories, armor, weapon
    std::vector<Shared<GrowthFundInfo>> growthFundList;
    std::vector<Ref<FundItemRewards>> rewardBlocksList;
    std::vector<Ref<Object>> gfDiscounts;  // entry i - 1 is fund i's
    std::vector<Ref<Label>> gfDiscountTexts, actualPriceTexts;
    Ref<GrowthFundManager> fundManager;
    Ref<MainMenuManager> mainMenu;
    int currentLevel = 0;
    std::vector<Ref<FundItemRewards>> objTemp;  // the first five rows, for the tutorial
    Ref<TutorialManager> tutorialManager;

    void LoadData();
    void RefreshFundUI() { LoadData(); }
    // Pays every unclaimed reward of fund `parentIndex` up to row `claimIndex`.
    void CheckClaimReward(int parentIndex, int claimIndex);
    void CloseScene();

    DESCRIBE(GrowthFundController, Component,
             FIELDS(fundItemHeader, parent, rowPrefab, listEquipmentCommon, scrollIcon, gfDiscounts, gfDiscountTexts,
                    actualPriceTexts),
             STATE(currentLevel), ACTIONS(CloseScene))

private:
    void OnStart() override;
    void SetHeader();
    void SpawnReward();
    void SetSpawnData(Ref<FundItemRewards> row, int level, int number);
    bool CanAct() const;
    void Buy(int fund);
    Routine AnimateProgressBar(int startIndex, int targetIndex);
    int HighestClaim() const;
};
