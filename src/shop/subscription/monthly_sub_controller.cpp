/*
 * Builds one panel per offer, sells an offer through the store and plays the celebration after a
 * purchase. On start the screen hands itself to the subscription manager, which owns the state;
 * SubsCheck then copies that state and the running discounts into the panels. A tap travels from a
 * panel's CheckSub to ButtonCheck, through the store, and on to the manager's BuySubscription. The
 * manager comes back through ShowPopUp when the purchase gems are due, so the gems are credited
 * there and not in the store's callback.
 */
#include "shop/subscription/monthly_sub_controller.h"

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "engine/platform/store.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "shop/discount/discount_manager.h"
#include "shop/subscription/monthly_sub_manager.h"

REGISTER(MonthlyRewardIconUI)
REGISTER(MonthlyRewardPanelUI)
REGISTER(MonthlySubController)

namespace {

constexpr int kSubscriptionDays = 30;
// An offer with three perks keeps the prefab's icon size; from the fourth on, all of its icons
// shrink to 70 by 70.
constexpr int kManyPerks = 3;
constexpr float kSmallPerkIcon = 70;
constexpr float kFireworkPause = 0.25f, kTapToCloseDelay = 1.5f;  // seconds

// Kinds without a case of their own, such as QuickClaim, show the amount as a multiple. Ads
// ignores the quantity.
std::string PerkText(const SubscriptionRewards& line) {
    const std::string amount = ToText(line.quantity);
    switch (line.perks) {
        case SubscriptionPerks::Diamond: return amount + "\nDaily";
        case SubscriptionPerks::InstantDiamond: return amount + "\none time";
        case SubscriptionPerks::Ads: return "No Ads";
        default: return amount + "x";
    }
}

// The first line of that kind, as a whole number, and its icon.
std::pair<int, Sprite> PerkOf(const SubscriptionItemData& offer, SubscriptionPerks kind) {
    // The cast cuts the fraction, so 2.9 becomes 2.
    for (const SubscriptionRewards& line : offer.subscriptionRewards) {
        if (line.perks == kind) return {static_cast<int>(line.quantity), line.icon};
    }
    // A kind the offer lacks gives 0 and an empty sprite, so callers can add the amount without
    // checking.
    return {0, {}};
}

}  // namespace

// ---- A panel

void MonthlyRewardPanelUI::SetData(Shared<SubscriptionItemData> infoData) {
    itemSubData = std::move(infoData);
    priceText->SetText(Store::LocalizedPrice(itemSubData->iapCode));
    // SubsCheck calls this at each refresh, and without the clearing the perks would pile up.
    rewardParent->DestroyChildren();
    const bool small = std::ssize(itemSubData->subscriptionRewards) > kManyPerks;
    for (const SubscriptionRewards& line : itemSubData->subscriptionRewards) {
        const Ref<MonthlyRewardIconUI> perk = Instantiate(rewardPrefab, rewardParent);
        perk->icon->SetSprite(line.icon);
        perk->text->SetText(PerkText(line));
        if (small) perk->icon->object->SetSize({kSmallPerkIcon, kSmallPerkIcon});
    }
}

// `data` is the subscription the player holds, not this panel's offer; the two are matched by
// subName. The matching panel shows the days left and the others turn inactive. SetData must have
// run before, as itemSubData is read here.
void MonthlyRewardPanelUI::SetDayCount(const SubscriptionItemData& data, const std::string& num) {
    purchaseBtn->object->SetActive(false);
    const bool held = itemSubData->subName == data.subName;
    dayCount->SetActive(held);
    glowObj->SetActive(held);
    claimObj->SetActive(held);
    descObj->SetActive(!held);
    footerObj->SetActive(!held);
    inactiveText->object->SetActive(!held);
    imgFrame->SetSprite(bgFrame.at(held ? 0 : 1));
    // `num` counts days used: "1" shows 29 and "30" shows 0. Text that is not a number counts as
    // no day used and shows 30.
    if (held) dayCountText->SetText(ToText(kSubscriptionDays - TryParseInt(num).value_or(0)));
}

// Only makes the purchase button visible. Whether it reacts to a tap is decided by SubsCheck.
void MonthlyRewardPanelUI::SetNotSub() {
    purchaseBtn->object->SetActive(true);
    for (const Ref<Object>& part : {glowObj, dayCount, claimObj, footerObj}) part->SetActive(false);
    inactiveText->object->SetActive(false);
    imgFrame->SetSprite(bgFrame.at(0));
}

void MonthlyRewardPanelUI::CheckSub() { monthlySubController->ButtonCheck(itemSubData); }

// ---- The screen

void MonthlySubController::OnStart() {
    monthlySubManager = MonthlySubManager::instance;
    // So that a load that lands while the screen is open refreshes it.
    monthlySubManager->monthlySubController = this;
    tutorialManager = TutorialManager::Instance();
    // Needs monthlySubManager from above, just as TutorialCheck needs tutorialManager.
    SubsCheck();
    SetDefault();
    TutorialCheck();
}

void MonthlySubController::SubsCheck() {
    const DiscountManager& discounts = *DiscountManager::Instance();
    const bool discounted = DiscountManager::IsLive(discounts.monthlySubBonuses, discounts.monthlySubBonusEndTime);
    for (std::size_t i = 0; i < monthlyRewardPanel.size(); ++i) {
        const Shared<SubscriptionItemData> offer = monthlySubManager->GetSubsData(static_cast<int>(i));
        monthlyRewardPanel[i]->SetData(offer);
        // The bonus list may be shorter than the panel list: with one bonus and two panels, the
        // second panel shows no discount.
        const bool shown = discounted && i < discounts.monthlySubBonuses.size();
        subsDiscounts.at(i)->SetActive(shown);
        actualPriceTexts.at(i)->object->SetActive(shown);
        if (!shown) continue;
        const float percent = discounts.monthlySubBonuses[i];
        subsDiscountTexts.at(i)->SetText(DiscountManager::PercentText(percent));
        actualPriceTexts.at(i)->SetText(
            DiscountManager::GetLocalizedActualPrice(Store::LocalizedPrice(offer->iapCode), static_cast<int>(percent)));
    }
    // Must follow the first pass: SetDayCount compares the offer that SetData stored, and a held
    // subscription hides the actual price that the discount may just have shown.
    for (std::size_t i = 0; i < monthlyRewardPanel.size(); ++i) {
        const Ref<MonthlyRewardPanelUI> panel = monthlyRewardPanel[i];
        // Both are checked because the flag alone does not prove that there is an item to
        // dereference.
        if (monthlySubManager->onSubscribe && monthlySubManager->currentSubs) {
            panel->GetButton()->interactable = false;
            actualPriceTexts.at(i)->object->SetActive(false);
            panel->SetDayCount(*monthlySubManager->currentSubs, monthlySubManager->GetSubDuration());
        } else {
            panel->SetNotSub();
            // Until a load has been read the offers are visible but cannot be bought, since the
            // player may already have a subscription.
            panel->GetButton()->interactable = monthlySubManager->IsKnown();
        }
    }
}

void MonthlySubController::SetDefault() {
    panelBuyed->SetActive(false);
    for (const Ref<Object>& firework : fireworks) firework->SetActive(false);
}

void MonthlySubController::ButtonCheck(Shared<SubscriptionItemData> itemSubData) {
    PlayEffect("SFXMainButton");
    if (monthlySubManager->onSubscribe) return;
    // The callback keeps its own shared pointer to the offer, which therefore stays valid however
    // long the store takes to answer.
    Store::Buy(itemSubData->iapCode, this, [this, itemSubData] {
        if (monthlySubManager->onSubscribe) return;
        monthlySubManager->BuySubscription(itemSubData, this);
    });
}

void MonthlySubController::ShowPopUp(Shared<SubscriptionItemData> itemSubData) {
    const auto [instant, instantIcon] = PerkOf(*itemSubData, SubscriptionPerks::InstantDiamond);
    const int gems = PerkOf(*itemSubData, SubscriptionPerks::Diamond).first;
    rewardValue = instant;
    rewardIcon = instantIcon;
    // Credited before the animation starts, so the payment does not depend on the routine reaching
    // its end. With 300 gems at once and 50 a day, 350 are added, while the celebration lists 300
    // and 50 separately.
    PlayerInfo::instance->SetCurrencyAdd(GlobalEnum::CurrencyType::Gems, gems + rewardValue);
    Start(ShowPopUpRoutine(std::move(itemSubData), gems));
}

// The tap-to-close button stays hidden until the show is over. Four fireworks take 4 x 0.25 s, and
// with the closing 1.5 s the button appears after 2.5 s.
Routine MonthlySubController::ShowPopUpRoutine(Shared<SubscriptionItemData> itemSubData, int gems) {
    btnTapTo->SetActive(false);
    // The index picks both the gradient and the picture, so tMP_Colors and sprites each need two
    // entries in the same order.
    const int style = Contains(itemSubData->subId, "prem") ? 0 : 1;
    subTitle->SetText(style == 0 ? "Premium" : "Exclusive");
    subTitle->gradient = tMP_Colors.at(style);
    img->SetSprite(sprites.at(style));
    subRewardValue->SetText(ToText(rewardValue));
    subRewardValue2->SetText(ToText(gems));
    subObtain->SetText("Days Remaining: 29");
    panelBuyed->SetActive(true);
    PlayEffect("SFXRewardPop");
    glowTitle->SetActive(true);
    for (const Ref<Object>& firework : fireworks) {
        firework->SetActive(true);
        co_await Seconds(kFireworkPause);
    }
    co_await Seconds(kTapToCloseDelay);
    btnTapTo->SetActive(true);
}

// Closing takes two steps: this one puts the fireworks out, ready for another celebration, and
// opens panelReward, which ClosePopUp2 closes.
void MonthlySubController::ClosePopUp() {
    PlayEffect("SFXClose");
    SetDefault();
    panelReward->SetActive(true);
}

void MonthlySubController::ClosePopUp2() {
    PlayEffect("SFXClose");
    panelReward->SetActive(false);
}

void MonthlySubController::CloseMonthly() { Scenes::Close(SceneName::monthlySub); }

void MonthlySubController::TutorialCheck() {
    if (!tutorialManager->onTutorial || tutorialManager->tutorialIndex != TutorialStep::kSubscription) return;
    tutorialManager->Start(tutorialManager->ToFund08Enum());
}
