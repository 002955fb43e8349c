// The shop's rows of gems, keys, coins and energy.
#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "core/rewards/custom_pop_up.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/platform/ads.h"
#include "engine/platform/store.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "missions/board/mission_manager.h"
#include "shop/currency/shop_item.h"
#include "shop/discount/discount_manager.h"
#include "shop/screen/shop_manager.h"
#include "shop/subscription/monthly_sub_manager.h"

REGISTER(ShopItemCard)

using GlobalEnum::CurrencyType;
using GlobalEnum::RewardTypes;

namespace {

// Adverts a day for the free gem row and the free coin row, on top of the first claim, which needs
// none. FreeClaimGems writes the same limit as a count above 1, so the two must change together.
constexpr int kDailyAdClaims = 2;
// Chances a day: three for the advert row and two for each gem counter.
constexpr int kEnergyAdChances = 3, kEnergyGemChances = 2;
constexpr int kPriceRereads = 10;
constexpr const char* kAdFailedGems = "There's some issue\nin this transaction.\n\ntry again next time.";
constexpr const char* kAdFailed = "There's some issue\nin this transaction.\n\ntry again nex time.";

// "1 000", or "" for 0.
std::string AmountText(int amount) { return ReplaceAll(FormatNumber(amount, "#,#"), ",", " "); }

// A stored date of a claim: whether it is today (or, with a clock turned back, later).
bool IsToday(const char* key) {
    // A text that does not parse counts as no claim today. Only the calendar day matters: a claim
    // at 23:59 is over a minute later, at the device's midnight.
    const std::optional<DateTime> date = DateTime::TryParse(Prefs::GetString(key));
    return date && date->Date() >= DateTime::Today();
}

std::string ChancesText(int chances) { return fmt::format("{0} Chance{1}", chances, chances == 1 ? "" : "s"); }

// Without a subscription manager the player counts as not subscribed.
bool IsSubscribed() { return MonthlySubManager::instance && MonthlySubManager::instance->onSubscribe; }

void ReportGemSpending() {
    // Progress goes up by one for each purchase, whatever it cost: a row priced at 300 gems still
    // adds 1.
    MissionManager::instance->CheckMissionProgress(GlobalEnum::MissionTaskTypes::Spend, CurrencyType::Gems, 1);
}

// The callers have already credited the player before they call this.
void FlyToCounter(RewardTypes type, Sprite icon, int amount) {
    PopUpController::Instance()->AddInvent2({RewardItems{type, icon, amount, ""}}, "shop");
}

}  // namespace

// ---- Cards

void ShopItemCard::SetCardProperties(Sprite icon, const std::string& price, const std::string& quantity,
                                     const std::string& bonus) {
    productIcon->SetSprite(icon);
    productPrice->SetText(price);
    productQuantity->SetText(quantity);
    productBonus->SetText(bonus);
}

void ShopItemCard::ResetPricePanel() {
    for (const Ref<Object>& panel : {normalPanel, freePanel, adsPanel}) panel->SetActive(false);
}

// Hiding all three panels first is what keeps at most one visible, whichever was shown before.
void ShopItemCard::ShowPricePanel(Ref<Object> panel) {
    ResetPricePanel();
    panel->SetActive(true);
}

void ShopItemCard::ApplyDiscount(const std::string& actualPrice, const std::string& discount) {
    actualPriceObj->SetActive(true);
    discountLabel->SetActive(true);
    actualPriceText->SetText(actualPrice);
    discountText->SetText(discount);
}

void ShopItemCard::SetBuyButton(bool interactable) { buyButton->interactable = interactable; }
void ShopItemCard::SetBonus(bool shown) { panelBonus->SetActive(shown); }
void ShopItemCard::SetPrice(const std::string& price) { productPrice->SetText(price); }

// ---- What the rows share

void ShopManager::ShowFailed(const std::string& text) {
    popUpFailedText->SetText(text);
    popUpFailedObj->SetActive(true);
}

// One pop-up serves all the rows that ask for confirmation; the purchase runs only when its first
// button is pressed.
void ShopManager::Confirm(Sprite icon, std::function<void()> purchase) {
    popUpConfirm->SetImage(icon);
    popUpConfirm->SetTitle("Are You Sure");
    popUpConfirm->SetMessage("Want to Buy This Item?");
    // Handlers of earlier pop-ups that were dismissed are still attached. Without this, one press
    // would run those purchases too.
    popUpConfirm->GetButton(0)->clicked.Clear();
    popUpConfirm->GetButton(0)->clicked.Add(this, std::move(purchase));
    popUpConfirm->object->SetActive(true);
}

// The record's balance, not one read when the screen opened.
bool ShopManager::HasGemsFor(const ShopItemData& row) {
    // A balance equal to the price is enough. On a shortage the message is shown here, so callers
    // simply return.
    if (PlayerInfo::instance->playerGems >= row.nonIapProductPrice) return true;
    ShowFailed("You need more Diamond.");
    return false;
}

// When no advert is available, finished is not called and only the failure text appears. Otherwise
// the loading panel is started, and the callback has to end it on success and on failure alike.
void ShopManager::StartAd(bool subscriberSkips, const char* failure, std::function<void(bool completed)> finished) {
    Ads::SetRemoved(false);
    if (!Ads::IsRewardedAvailable()) return ShowFailed(failure);
    Start(PanelLoading(true));
    Start(PanelLoadingMax());
    // The subscriber's reward follows at once, through the same callback as a watched advert, so
    // it is counted against the day's limit in the same way.
    if (subscriberSkips && IsSubscribed()) return finished(true);
    Ads::ShowRewarded(this, std::move(finished));
}

// ---- Gems

void ShopManager::SetProductGems() {
    gemBonus = PlayerInfo::instance->GetGemBonus();
    // One flag a row: 0 while the first purchase still pays double, 1 afterwards. Two saved flags
    // and five rows give three new zeros, and a saved list longer than the rows is not cut.
    gemBonus.resize(std::max(gemBonus.size(), gemsShopDatas.size()));
    const DiscountManager& discounts = *DiscountManager::Instance();
    const bool discounted = DiscountManager::IsLive(discounts.diamondBonuses, discounts.diamondBonusEndTime);

    // Row 0 is the free one and has to exist, as at() throws on an empty list. Each further row
    // needs a card at the same place.
    const ShopItemData& free = *gemsShopDatas.at(0);
    const Ref<ShopItemCard> freeCard = gemsShopCards.at(0);
    freeCard->SetBuyButton(true);
    freeCard->SetCardProperties(free.productIcon, "FREE", AmountText(free.quantity), "+" + AmountText(free.quantity));
    if (!IsToday(GEM_FREE_DATE)) {
        freeCard->SetFreePricePanel();
        freeCard->SetBonus(false);
        // On a new day the advert counters start again. Without a stored date there has been no
        // claim yet, and so nothing to reset.
        if (Prefs::HasKey(GEM_FREE_DATE)) {
            Prefs::SetInt(GEM_ADS_COUNT, 0);
            Prefs::SetInt(GEM_ADS_AVAILIBILITY, 0);
        }
    } else {
        freeCard->SetAdsPricePanel();
        // Read this against its name: a value other than zero means that the day's adverts are
        // used up.
        if (Prefs::GetInt(GEM_ADS_AVAILIBILITY) != 0) {
            freeCard->SetBuyButton(false);
        } else {
            freeCard->SetBonus(false);
        }
    }

    for (std::size_t i = 1; i < gemsShopDatas.size(); ++i) {
        const ShopItemData& row = *gemsShopDatas[i];
        const Ref<ShopItemCard> card = gemsShopCards.at(i);
        const std::string price = Store::LocalizedPrice(row.iapCode);
        card->SetCardProperties(row.productIcon, price, AmountText(row.quantity), "+" + AmountText(row.quantity));
        card->SetNormalPricePanel();
        // The bonus label is on offer until the row has been bought once.
        card->SetBonus(gemBonus[i] == 0);
        // The discounts leave out the free row, so row i takes entry i - 1. Four entries cover
        // rows 1 to 4, and the size test keeps a shorter list from being read past its end.
        if (discounted && discounts.diamondBonuses.size() >= i) {
            const float percent = discounts.diamondBonuses[i - 1];
            if (percent > 0) {
                // The store's price remains the one to pay; the struck-through price is worked out
                // from it and the percentage.
                card->ApplyDiscount(DiscountManager::GetLocalizedActualPrice(price, static_cast<int>(percent)),
                                    DiscountManager::PercentText(percent));
            }
        }
    }
    // Starts the count again for each setup. The repeated reading lets a price that the store
    // learns late still reach the cards.
    iapPriceChecker = 0;
    priceRereads = Every(0.1f, 0.5f, [this] { UpdateIapPriceGem(); });
}

void ShopManager::UpdateIapPriceGem() {
    for (std::size_t i = 1; i < gemsShopDatas.size(); ++i) {
        gemsShopCards.at(i)->SetPrice(Store::LocalizedPrice(gemsShopDatas[i]->iapCode));
    }
    // The counter is raised before the test, so runs 1 to 10 go on and the eleventh, having
    // updated the prices too, stops the timer.
    if (++iapPriceChecker > kPriceRereads) priceRereads.Stop();
}

void ShopManager::BuyProductGems(int row) {
    currentGemIndex = row;
    if (row == 0) return FreeClaimGems();
    const ShopItemData& data = *gemsShopDatas.at(row);
    // Confirming only opens the store's purchase. The gems are paid in the store's callback, so a
    // purchase that is abandoned grants nothing.
    Confirm(data.productIcon, [this, row] {
        Store::Buy(gemsShopDatas.at(row)->iapCode, this,
                   PlayerInfo::WrittenAtOnce([this, row] { GiveRewardGems(row); }));
    });
}

// The first claim of the day is free and stores the date; later ones cost an advert. The first
// advert brings the count to 1, the second to 2, which also sets the flag and disables the button,
// and a further claim is refused.
void ShopManager::FreeClaimGems() {
    if (IsToday(GEM_FREE_DATE)) {
        if (Prefs::GetInt(GEM_ADS_AVAILIBILITY) != 0 || Prefs::GetInt(GEM_ADS_COUNT) > 1) {
            return ShowFailed("Ads chance used up today");
        }
        // With adverts removed the reward comes without one, but it goes through the same success
        // path, so the limit of two still holds.
        if (Prefs::GetInt(MonthlySubManager::KEY_REMOVE_ADS) != 0) return OnRewardedAdsSuccessGems(true, 0);
        return StartAd(false, kAdFailedGems, [this](bool completed) { OnRewardedAdsSuccessGems(completed, 0); });
    }
    GiveRewardGems(0);
    // The stored date is what turns the next claim into an advert claim, and the counters start
    // from zero with it.
    Prefs::SetString(GEM_FREE_DATE, DateTime::Now().ToText());
    Prefs::SetInt(GEM_ADS_COUNT, 0);
    Prefs::SetInt(GEM_ADS_AVAILIBILITY, 0);
    gemsShopCards.at(0)->SetAdsPricePanel();
}

void ShopManager::OnRewardedAdsSuccessGems(bool completed, int row) {
    // An advert that was not completed uses up none of the day's claims.
    if (!completed) {
        Start(PanelLoading(false));
        return ShowFailed(kAdFailed);
    }
    // The loading panel is ended inside GiveRewardGems, so this path does not do it again.
    GiveRewardGems(row);
    const int count = Prefs::GetInt(GEM_ADS_COUNT) + 1;
    Prefs::SetInt(GEM_ADS_COUNT, count);
    if (count >= kDailyAdClaims) {
        Prefs::SetInt(GEM_ADS_AVAILIBILITY, 1);
        gemsShopCards.at(row)->SetBuyButton(false);
    }
}

void ShopManager::GiveRewardGems(int row) {
    const ShopItemData& data = *gemsShopDatas.at(row);
    PlayerInfo::instance->SetCurrencyAdd(data.product, data.quantity);
    int granted = data.quantity;
    // A first purchase of a 100 gem row adds 100 twice and reports 200; the next adds and reports
    // 100. The free row is never doubled.
    if (row > 0 && gemBonus.at(row) == 0) {
        PlayerInfo::instance->SetCurrencyAdd(data.product, data.quantity);
        gemsShopCards.at(row)->SetBonus(false);
        gemBonus.at(row) = 1;
        granted *= 2;
    }
    // The flags go into the record before its write is requested, so the used bonus is saved along
    // with the gems.
    PlayerInfo::instance->SetGemBonus(JoinNumbers(gemBonus));
    // The day's claims are counted in the preferences, which are written at the end of this frame: so is the pay.
    PlayerInfo::instance->WriteAtFrameEnd();
    SetPopUpGot(granted, data.productIcon, "gem");
    FlyToCounter(RewardTypes::DIAMOND, data.productIcon, granted);
    Start(PanelLoading(false));
}

// ---- Keys

void ShopManager::SetProductKeys() {
    // The place decides the kind of key: row 0 is silver and the others gold. GiveRewardKeys
    // follows the same rule, so the order of the rows matters.
    for (std::size_t i = 0; i < keyShopDatas.size(); ++i) {
        const ShopItemData& row = *keyShopDatas[i];
        const Ref<ShopItemCard> card = keyShopCards.at(i);
        card->SetCardProperties(row.productIcon, AmountText(row.nonIapProductPrice), i == 0 ? "SILVER" : "GOLD", "");
        card->SetNormalPricePanel();
        card->SetBonus(false);
    }
}

void ShopManager::BuyProductKeys(int row) {
    const ShopItemData& data = *keyShopDatas.at(row);
    if (!HasGemsFor(data)) return;
    Confirm(data.productIcon, [this, row] {
        const ShopItemData& bought = *keyShopDatas.at(row);
        // Checked again because the balance may have dropped while the pop-up was open. Payment
        // and grant then follow in the same call, with no wait between them.
        if (!HasGemsFor(bought)) return;
        PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Gems, bought.nonIapProductPrice);
        ReportGemSpending();
        GiveRewardKeys(row);
    });
}

void ShopManager::GiveRewardKeys(int row) {
    const ShopItemData& data = *keyShopDatas.at(row);
    // The key granted follows from the row's place and not from the row's product field.
    const bool silver = row == 0;
    PlayerInfo::instance->SetKeys(
        silver ? GlobalEnum::GachaCurrencyType::SilverKey : GlobalEnum::GachaCurrencyType::GoldKey, data.quantity);
    SetPopUpGot(data.quantity, data.productIcon, "coin");
    FlyToCounter(silver ? RewardTypes::SILVERKEY : RewardTypes::GOLDKEY, data.productIcon, data.quantity);
}

// ---- Coins

void ShopManager::SetProductCoins() {
    for (std::size_t i = 0; i < coinsShopDatas.size(); ++i) {
        const ShopItemData& row = *coinsShopDatas[i];
        const Ref<ShopItemCard> card = coinsShopCards.at(i);
        card->SetCardProperties(row.productIcon, AmountText(row.nonIapProductPrice), AmountText(row.quantity), "");
        // The free row's panel, bonus and button depend on today's claims, so they are set after
        // the loop.
        if (i == 0) continue;
        card->SetNormalPricePanel();
        card->SetBonus(false);
    }
    const Ref<ShopItemCard> freeCard = coinsShopCards.at(0);
    freeCard->SetBuyButton(true);
    if (!IsToday(COIN_FREE_DATE)) {
        freeCard->SetFreePricePanel();
        freeCard->SetBonus(false);
        if (Prefs::HasKey(COIN_FREE_DATE)) {
            Prefs::SetInt(COIN_ADS_COUNT, 0);
            Prefs::SetInt(COIN_ADS_AVAILABILITY, 0);
        }
    } else {
        freeCard->SetAdsPricePanel();
        // As with the gems, a value other than zero means that no adverts are left today.
        if (Prefs::GetInt(COIN_ADS_AVAILABILITY) != 0) {
            freeCard->SetBuyButton(false);
        } else {
            freeCard->SetBonus(false);
        }
    }
}

void ShopManager::BuyProductCoins(int row) {
    currentCoinIndex = row;
    if (row == 0) return FreeClaimCoins();
    const ShopItemData& data = *coinsShopDatas.at(row);
    if (!HasGemsFor(data)) return;
    Confirm(data.productIcon, [this, row] {
        const ShopItemData& bought = *coinsShopDatas.at(row);
        // Tested a second time at the moment of payment, as for the keys.
        if (!HasGemsFor(bought)) return;
        PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Gems, bought.nonIapProductPrice);
        ReportGemSpending();
        GiveRewardCoin(row);
    });
}

// Follows the same daily course as the free gems, except that here a subscription is what spares
// the player the advert.
void ShopManager::FreeClaimCoins() {
    if (IsToday(COIN_FREE_DATE)) {
        if (Prefs::GetInt(COIN_ADS_AVAILABILITY) != 0 || Prefs::GetInt(COIN_ADS_COUNT) >= kDailyAdClaims) {
            return ShowFailed("Ads chance used up today");
        }
        return StartAd(true, kAdFailed, [this](bool completed) { OnRewardedAdsSuccessCoins(completed, 0); });
    }
    GiveRewardCoin(0);
    Prefs::SetString(COIN_FREE_DATE, DateTime::Now().ToText());
    Prefs::SetInt(COIN_ADS_COUNT, 0);
    Prefs::SetInt(COIN_ADS_AVAILABILITY, 0);
    coinsShopCards.at(0)->SetAdsPricePanel();
}

void ShopManager::OnRewardedAdsSuccessCoins(bool completed, int row) {
    if (!completed) {
        Start(PanelLoading(false));
        return ShowFailed(kAdFailed);
    }
    // GiveRewardCoin ends the loading panel; the failure branch above has to do so itself.
    GiveRewardCoin(row);
    const int count = Prefs::GetInt(COIN_ADS_COUNT) + 1;
    Prefs::SetInt(COIN_ADS_COUNT, count);
    if (count >= kDailyAdClaims) {
        Prefs::SetInt(COIN_ADS_AVAILABILITY, 1);
        coinsShopCards.at(row)->SetBuyButton(false);
    }
}

void ShopManager::GiveRewardCoin(int row) {
    const ShopItemData& data = *coinsShopDatas.at(row);
    // The row's product decides which currency is added, so the data and not the method's name
    // settles it.
    PlayerInfo::instance->SetCurrencyAdd(data.product, data.quantity);
    PlayerInfo::instance->WriteAtFrameEnd();  // with the day's claims, as the gems
    SetPopUpGot(data.quantity, data.productIcon, "coin");
    FlyToCounter(RewardTypes::COIN, data.productIcon, data.quantity);
    Start(PanelLoading(false));
}

// ---- Energy

namespace {

// Rows from 2 on share one counter. SetProductEnergy assigns the chances by the same rule, so an
// additional row with its own chances needs a change in both places.
const char* EnergyCounterOf(int row) {
    if (row == 0) return ShopManager::ENERGY_ADS_COUNT;
    return row == 1 ? ShopManager::ENERGY_GEM_COUNT : ShopManager::ENERGY_GEM_COUNT_2;
}

}  // namespace

// Unlike the gem and coin counters, these hold the chances left, and the date marks the day they
// were handed out, not a claim. The first setup of a day gives 3, 2 and 2; later ones that day
// show what remains.
void ShopManager::SetProductEnergy() {
    int adChances = kEnergyAdChances, gemChances = kEnergyGemChances, gemChances2 = kEnergyGemChances;
    if (IsToday(ENERGY_CHANCE_DATE)) {
        adChances = std::max(0, Prefs::GetInt(ENERGY_ADS_COUNT));
        gemChances = std::max(0, Prefs::GetInt(ENERGY_GEM_COUNT));
        gemChances2 = std::max(0, Prefs::GetInt(ENERGY_GEM_COUNT_2));
    } else {
        Prefs::SetString(ENERGY_CHANCE_DATE, DateTime::Now().ToText());
    }
    // Written back on every setup, so that a purchase finds the same numbers as the cards show.
    Prefs::SetInt(ENERGY_ADS_COUNT, adChances);
    Prefs::SetInt(ENERGY_GEM_COUNT, gemChances);
    Prefs::SetInt(ENERGY_GEM_COUNT_2, gemChances2);

    for (int i = 0; i < std::ssize(energyShopDatas); ++i) {
        const int chances = i == 0 ? adChances : i == 1 ? gemChances : gemChances2;
        SetEnergyCard(i, chances);
        const Ref<ShopItemCard> card = energyShopCards.at(i);
        if (i == 0) {
            card->SetAdsPricePanel();
        } else {
            card->SetNormalPricePanel();
        }
        // In these rows the bonus panel carries the chances left, so it is always shown.
        card->SetBonus(true);
        card->SetBuyButton(chances > 0);
    }
}

void ShopManager::SetEnergyCard(int row, int chances) {
    const ShopItemData& data = *energyShopDatas.at(row);
    // The text in the bonus place is the number of chances, such as 2 Chances or 1 Chance.
    energyShopCards.at(row)->SetCardProperties(data.productIcon, AmountText(data.nonIapProductPrice),
                                               AmountText(data.quantity), ChancesText(chances));
}

void ShopManager::BuyProductEnergy(int row) {
    currentEnergyIndex = row;
    if (row == 0) {
        return StartAd(true, kAdFailed, [this](bool completed) { OnRewardedAdsSuccessEnergy(completed, 0); });
    }
    const ShopItemData& data = *energyShopDatas.at(row);
    if (!HasGemsFor(data)) return;
    Confirm(data.productIcon, [this, row] {
        const ShopItemData& bought = *energyShopDatas.at(row);
        // Read when the player confirms, so a chance or gems spent since the pop-up opened stop
        // the purchase before anything is paid. With no chance left it ends silently, while a
        // shortage of gems shows its message.
        if (Prefs::GetInt(EnergyCounterOf(row)) <= 0 || !HasGemsFor(bought)) return;
        PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Gems, bought.nonIapProductPrice);
        ReportGemSpending();
        GrantEnergy(row);
    });
}

void ShopManager::OnRewardedAdsSuccessEnergy(bool completed, int row) {
    // Ended here for both outcomes, because GrantEnergy, which also serves the gem rows, does not
    // touch the loading panel.
    Start(PanelLoading(false));
    if (!completed) return ShowFailed(kAdFailed);
    GrantEnergy(row);
}

// Takes one of the row's chances for the day. The energy may pass the full mark.
void ShopManager::GrantEnergy(int row) {
    const ShopItemData& data = *energyShopDatas.at(row);
    PlayerInfo::instance->AddEnergy(data.quantity);
    PlayerInfo::instance->WriteAtFrameEnd();  // with the chance that it takes
    // From 3 the counter goes to 2 and the row stays open. From 1 it goes to 0, which disables the
    // button until a setup on a later day restores the chances.
    int chances = Prefs::GetInt(EnergyCounterOf(row)) - 1;
    if (chances <= 0) {
        chances = 0;
        energyShopCards.at(row)->SetBuyButton(false);
    }
    // Stored under the counter that was read above, so the next setup that day shows the lowered
    // number.
    Prefs::SetInt(EnergyCounterOf(row), chances);
    SetEnergyCard(row, chances);
    energyShopCards.at(row)->productBonus->SetText(fmt::format("{} {}", chances, chances > 1 ? "Chances" : "Chance"));
    SetPopUpGot(data.quantity, data.productIcon, "energy");
    FlyToCounter(RewardTypes::ENERGY, data.productIcon, data.quantity);
}

// ---- Weapon trials

// Every line pays gems, whatever its kind.
void ShopManager::GiveRewardTrial(const std::vector<RewardItems>& lines) {
    // An empty list pays nothing, yet the effect is still played and the bar refreshed.
    for (const RewardItems& line : lines) {
        PlayerInfo::instance->SetCurrencyAdd(CurrencyType::Gems, line.rewardValue);
        SetPopUpGot(line.rewardValue, line.Icon(), "gem");
    }
    // The claim is held by the preferences at once: the gems must not wait for the record's save.
    PlayerInfo::instance->WriteAtFrameEnd();
    PlayEffect("SFXReward");
    PopUpController::Instance()->AddInvent2(lines, "shop");
    // Comes after the payment, so that the bar is refreshed with the new balance.
    UpdateInventoryBar();
}
