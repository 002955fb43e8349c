/*
 * Builds the fund screen from the manager's fund list, its saved entries and the player's account
 * level, and turns taps into purchases and claims. LoadData is the one way in: it refreshes the
 * headers, then destroys and respawns the rows, whose cells are locked, opened or marked as
 * claimed from the entry of their column. A claim pays out and marks its cells at once, then hands
 * the new count to the manager, which saves it and calls LoadData again when the server accepts.
 * Purchases take the same way back through SetBuy. Funds, headers, cells and entries are matched
 * by position, so their order must agree.
 */
#include "shop/growth_fund/growth_fund_controller.h"

#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_items.h"
#include "core/rewards/reward_manager.h"
#include "core/scene_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/platform/store.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_player.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "shop/discount/discount_manager.h"

REGISTER(FundItemHeader)
REGISTER(FundItemBox)
REGISTER(FundItemRewards)
REGISTER(GrowthFundController)

using GlobalEnum::RewardTypes;

namespace {

constexpr float kShakeFirst = 2, kShakeEvery = 5, kShakeTime = 1, kShakeAngle = 15;  // seconds and degrees
constexpr float kFillTime = 0.5f;
constexpr int kTutorialRows = 5;

}  // namespace

// ---- A cell

void FundItemBox::SetLock(int buyed, Ref<GrowthFundController> controller, int parent) {
    // The click handler calls through this reference, so it is set before SetButtonClaim attaches
    // the handler.
    fundController = controller;
    parentNum = parent;
    check->SetActive(false);
    // Stops an earlier timer first, so that a second call does not leave two of them shaking the
    // card.
    shaking.Stop();
    buttonClaim->interactable = buyed == 1;
    if (buyed == 1) {
        lockBar->SetActive(false);
        lockObj->SetActive(false);
        SetButtonClaim(0);
        shaking = Every(kShakeFirst, kShakeEvery, [this] { Shake(); });
    } else {
        // The level is reached but the fund is not owned: the claim mark is hidden, the button is
        // disabled and SetButtonClaim(1) leaves it without a handler.
        claim->SetActive(false);
        SetButtonClaim(1);
    }
}

void FundItemBox::SetButtonClaim(int x) {
    // Cleared before adding, so that repeated calls never leave two handlers that would both claim
    // on one tap. 0 attaches the handler; any other value leaves the button without one.
    buttonClaim->clicked.Clear();
    if (x == 0) buttonClaim->clicked.Add(this, [this] { fundController->CheckClaimReward(parentNum, index); });
}

void FundItemBox::SetClaim(int _claim) {
    // Any value but 1 leaves the cell as it is; this method never takes a claim back.
    if (_claim != 1) return;
    check->SetActive(true);
    lockBar->SetActive(true);
    lockObj->SetActive(false);
    claim->SetActive(false);
    buttonClaim->interactable = false;
    // CheckClaimReward skips cells with this flag, which keeps a reward from being paid twice
    // before the rows are rebuilt.
    isClaimed = true;
    shaking.Stop();
    // A tween cut off halfway would leave the card tilted, so the rotation is set back to 0 after
    // the kill. The timer is stopped first so that no new shake follows.
    Tween::KillAll(rewardCardTransform);
    rewardCardTransform->SetLocalRotation(0);
}

void FundItemBox::Shake() {
    Tween::PunchRotation(rewardCardTransform, kShakeAngle, kShakeTime, 10, 1);
    // Once the punch has run its time, an instant turn brings the card back to exactly 0.
    Tween::Rotate(rewardCardTransform, 0, 0).SetDelay(kShakeTime);
}

void FundItemBox::SetDropData(const GrowthFundRewardInfo& info) {
    rewardInfo = info;
    glow->SetActive(info.rewardTypes == RewardTypes::DIAMOND);
}

// ---- A row

void FundItemRewards::SetLevel(int value) {
    level = value;
    leveltext->SetText(ToText(value));
}

void FundItemRewards::ThisIsFirstItem() {
    roundTopBar->SetActive(true);
    squareTopBar->SetActive(false);
    // No row comes before the first one, so its top piece is full from the start, whatever has
    // been claimed.
    roundTopFiller->fillAmount = 1;
}

void FundItemRewards::ThisIsLastItem() {
    squareBottomBar->SetActive(false);
    // SpawnReward calls this after ThisIsFirstItem, so in a list of a single row the square top
    // wins over the round one.
    roundTopBar->SetActive(false);
    squareTopBar->SetActive(true);
}

void FundItemRewards::FillTopBar(bool isAnimated) {
    Start(ShowLevelMark(isAnimated));
    if (isAnimated) {
        Tween::Fill(squareTopFiller, 1, kFillTime).SetEase(Ease::Linear);
    } else {
        squareTopFiller->fillAmount = 1;
    }
}

Routine FundItemRewards::ShowLevelMark(bool isAnimated) {
    // The mark waits as long as the animated fill takes, so it lights up when the bar arrives;
    // without animation it comes on the next frame.
    co_await (isAnimated ? Seconds(kFillTime) : NextFrame());
    yellowRound->SetActive(true);
    leveltext->color.a = 1;
}

void FundItemRewards::FillBottomBar(bool isAnimated) {
    if (isAnimated) {
        Tween::Fill(squareBottomFiller, 1, kFillTime).SetEase(Ease::Linear);
    } else {
        squareBottomFiller->fillAmount = 1;
    }
}

// ---- The screen

void GrowthFundController::OnStart() {
    fundManager = GrowthFundManager::instance;
    // The manager refreshes the screen through this reference after a save that the server
    // accepted.
    fundManager->fundController = this;
    mainMenu = Find<MainMenuManager>();
    tutorialManager = TutorialManager::Instance();
    // Comes last because it reads the manager and SpawnReward reads the tutorial manager, both set
    // above.
    LoadData();
}

void GrowthFundController::LoadData() {
    growthFundList = fundManager->GetFundInfo();
    currentLevel = PlayerInfo::instance->GetAccountLevel();
    SetHeader();
    SpawnReward();
}

// Claims and purchases need the server's list, and a connection.
bool GrowthFundController::CanAct() const { return fundManager->serverLoaded && !PlayerInfo::instance->onOffline; }

// The progress bar is shared by all funds, so it follows the one claimed furthest: counts of 3, 0
// and 5 give 5.
int GrowthFundController::HighestClaim() const {
    int highest = 0;
    for (int i = 0; i < std::ssize(growthFundList); ++i)
        highest = std::max(highest, fundManager->EntryOf(i).claimCount);
    return highest;
}

void GrowthFundController::SetHeader() {
    const DiscountManager& discounts = *DiscountManager::Instance();
    const bool discounted = DiscountManager::IsLive(discounts.growthFundBonuses, discounts.growthFundBonusEndTime);
    const std::vector<FundHeaderDetail>& headers = fundItemHeader->GetHeaderData();
    for (int i = 0; i < std::ssize(headers); ++i) {
        // Throws when there are more headers than funds.
        const GrowthFundInfo& fund = *growthFundList.at(i);
        const FundHeaderDetail& header = headers[i];
        header.title->SetText(fund.fundName);
        // The first fund is not sold through the store: its price text comes from the fund data,
        // and it has no discount or buy button to set up.
        if (i == 0) {
            header.price->SetText(fund.fundPrice);
            continue;
        }
        const std::string price = Store::LocalizedPrice(fund.fundIap);
        header.price->SetText(price);
        // The discount lists leave out the free fund, so fund 1 uses entry 0 and fund 2 entry 1.
        const std::size_t discount = i - 1;
        const bool owned = fundManager->EntryOf(i).buy == 1;
        // The size check comes before the percentage is read, since the file may list fewer
        // percentages than there are paid funds. An owned fund shows no discount even while the
        // campaign runs.
        const bool shown = discounted && discount < discounts.growthFundBonuses.size() && !owned && CanAct();
        gfDiscounts.at(discount)->SetActive(shown);
        actualPriceTexts.at(discount)->object->SetActive(shown);
        if (shown) {
            const float percent = discounts.growthFundBonuses[discount];
            gfDiscountTexts.at(discount)->SetText(DiscountManager::PercentText(percent));
            actualPriceTexts.at(discount)->SetText(
                DiscountManager::GetLocalizedActualPrice(price, static_cast<int>(percent)));
        }
        if (!header.buttonBuy) continue;
        // SetHeader runs on each refresh; without the clear, handlers would pile up and one tap
        // would start several purchases.
        header.buttonBuy->clicked.Clear();
        header.purchasedButton->SetActive(owned);
        header.buttonBuy->object->SetActive(!owned);
        header.buttonBuy->interactable = !owned && CanAct();
        if (!owned) header.buttonBuy->clicked.Add(this, [this, i] { Buy(i); });
    }
}

void GrowthFundController::Buy(int fund) {
    const Shared<GrowthFundInfo> info = growthFundList.at(fund);
    // The callback holds the fund itself rather than its index, so it does not depend on
    // growthFundList still being the same when the store answers.
    Store::Buy(info->fundIap, this, [info] {
        const Ref<GrowthFundManager> manager = GrowthFundManager::instance;
        // Set before SetBuy, because SaveFund copies this name for the reward pop-up.
        manager->nameTemp = info->fundName;
        manager->buyedFund = info->fundId;
        manager->SetBuy(info->fundId);
    });
}

void GrowthFundController::SpawnReward() {
    const int highest = HighestClaim();
    Log::Info("Highest Claim: " + ToText(highest));
    parent->DestroyChildren();
    // The old rows are destroyed above, so the references to them must go too before new ones are
    // added.
    rewardBlocksList.clear();
    objTemp.clear();
    // The first fund decides the number of rows; the others need at least as many rewards, as
    // SetSpawnData throws on a missing one.
    const int rows = std::ssize(growthFundList.at(0)->growthFundRewards);
    const bool tutorial = tutorialManager->onTutorial && tutorialManager->tutorialIndex == TutorialStep::kGrowthFund;
    for (int n = 0; n < rows; ++n) {
        const Ref<FundItemRewards> row = Instantiate(rowPrefab, parent);
        row->object->SetName("Level " + ToText(n + 1));
        row->SetLevel(n + 1);
        rewardBlocksList.push_back(row);
        SetSpawnData(row, n + 1, n);
        if (n == 0) row->ThisIsFirstItem();
        if (n == rows - 1) row->ThisIsLastItem();
        // With a highest claim of 3, rows 0 and 1 are filled top and bottom and row 2 only at the
        // top, so the bar ends at level 3. With 0, nothing is filled here.
        if (n < highest - 1) {
            row->FillTopBar(false);
            row->FillBottomBar(false);
        } else if (n + 1 == highest) {
            row->FillTopBar(false);
        }
        if (tutorial && n < kTutorialRows) objTemp.push_back(row);
    }
}

void GrowthFundController::SetSpawnData(Ref<FundItemRewards> row, int level, int number) {
    const std::vector<Ref<FundItemBox>>& cells = row->GetFundItemBox();
    for (int j = 0; j < std::ssize(cells); ++j) {
        const GrowthFundInfo& fund = *growthFundList.at(j);
        const GrowthFundRewardInfo& reward = fund.growthFundRewards.at(number);
        const Ref<FundItemBox> cell = cells[j];
        const FundSaveData entry = fundManager->EntryOf(j);
        cell->mainId = fund.fundId;
        cell->icon->SetSprite(reward.icon);
        // Whole and grouped in every cell, so that a column never mixes "30 000" with "100.00K".
        cell->value->SetText(GroupWithSpaces(reward.value));
        cell->index = level - 1;
        cell->parentNum = j;
        // SetLock must run before SetClaim: it hides the check mark and enables the button, which
        // would undo the look of a claimed cell. Above the player's level neither lock nor handler
        // is touched, so the cell keeps the prefab's state.
        if (currentLevel >= level) cell->SetLock(entry.buy, this, j);
        // Claims are stored as a count from level 1 up, not per row: a count of 3 marks levels 1,
        // 2 and 3.
        if (entry.claimCount >= level) cell->SetClaim(1);
        cell->SetDropData(reward);
    }
}

void GrowthFundController::CheckClaimReward(int parentIndex, int claimIndex) {
    // The cell still says it can be claimed: a tap that did nothing would leave the player wondering why.
    if (!CanAct()) {
        return PopUpController::Instance()->ShowNotification(
            Localization::Text("Growth Fund"),
            Localization::Text("The growth fund cannot be reached. Try again later."));
    }
    const FundSaveData entry = fundManager->EntryOf(parentIndex);
    // The rule is checked again here and not left to the button alone. Rows count from 0 and
    // levels from 1, so row 4 needs level 5.
    if (entry.buy != 1 || claimIndex + 1 > currentLevel) return;
    std::vector<RewardItems> lines;
    std::vector<Shared<EquipmentPlayer>> items;
    const Ref<RewardManager> rewards = RewardManager::Instance();
    rewards->ClearList();
    // The highest claim is read before SetClaimed raises it, so the animation starts from the old
    // position.
    Start(AnimateProgressBar(HighestClaim(), claimIndex + 1));
    // Each currency is noted twice: as a line for the pop-up and the inventory, and in the reward
    // manager's list, which was emptied above.
    const auto credit = [&](RewardTypes type, Sprite icon, int value) {
        lines.push_back({type, icon, value, ""});
        rewards->AddCurrencyReward(type, value);
    };
    // Lower rows are paid as well because the save holds a single count: claiming row 4 stores 5,
    // which marks rows 0 to 4 as claimed, and an unpaid one among them could not be claimed later.
    for (int i = 0; i <= claimIndex && i < std::ssize(rewardBlocksList); ++i) {
        for (const Ref<FundItemBox>& cell : rewardBlocksList[i]->GetFundItemBox()) {
            if (cell->isClaimed || cell->parentNum != parentIndex) continue;
            const GrowthFundRewardInfo& reward = cell->GetDropData();
            switch (reward.rewardTypes) {
                // One reward becomes three, each with the full value: 10 gives 10 accessory, 10
                // armor and 10 weapon scrolls. The icons are taken in that same order.
                case RewardTypes::ALLSCROLL:
                    credit(RewardTypes::ACCESSORIESSCROLL, scrollIcon.at(0), reward.value);
                    credit(RewardTypes::ARMORSCROLL, scrollIcon.at(1), reward.value);
                    credit(RewardTypes::WEAPONSCROLL, scrollIcon.at(2), reward.value);
                    break;
                case RewardTypes::EQUIPMENT:
                    // The value is the number of pieces. Each is drawn on its own, so the same id
                    // can come up more than once.
                    for (int n = 0; n < reward.value; ++n) {
                        const Shared<EquipmentPlayer> item = EquipmentPlayer::Granted(
                            Random::Pick(listEquipmentCommon), EquipmentPlayer::kLegendaryRarity);
                        items.push_back(item);
                        // Equipment joins the player's record here, piece by piece, while
                        // currencies wait in the lines for AddInvent below.
                        PlayerInfo::instance->AddnewEquipment(item);
                    }
                    break;
                default: credit(reward.rewardTypes, reward.icon, reward.value);
            }
            // Shown as claimed now: the screen is built again only once the server has taken the claim.
            cell->SetClaim(1);
            Log::Info("Fund: " + growthFundList.at(parentIndex)->fundId + " - " + NameOf(reward.rewardTypes));
        }
    }
    PopUpController::Instance()->ShowAllReward(lines, items, true);
    PopUpController::Instance()->AddInvent(lines, 1);
    // The row number plus one is the new claim count. A successful save then rebuilds this screen.
    fundManager->SetClaimed(entry.fundId, claimIndex + 1);
    if (mainMenu) mainMenu->UpdateInventoryBar();
}

Routine GrowthFundController::AnimateProgressBar(int startIndex, int targetIndex) {
    Log::Info("Start Index: " + ToText(startIndex) + " | Target Index: " + ToText(targetIndex));
    // Each step fills the lower half of row i and then the upper half of the next, half a second
    // each, so a step lasts one second. The second condition keeps i + 1 inside the list.
    for (int i = startIndex; i < targetIndex - 1 && i + 1 < std::ssize(rewardBlocksList); ++i) {
        rewardBlocksList[i]->FillBottomBar(true);
        co_await Seconds(kFillTime);
        // The row is looked up again after the wait, so if LoadData has rebuilt the list
        // meanwhile, the fill goes on in the new rows.
        rewardBlocksList[i + 1]->FillTopBar(true);
        co_await Seconds(kFillTime);
    }
}

void GrowthFundController::CloseScene() {
    if (tutorialManager->onTutorial && tutorialManager->tutorialIndex == TutorialStep::kSubscription) {
        tutorialManager->ToFund07(true);
    }
    // The hub may not have been found when the screen started, so it is checked before use.
    if (mainMenu) mainMenu->UpdateMainMenuNotif();
    Scenes::Close(SceneName::growthFund);
}
