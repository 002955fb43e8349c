/*
 * Runs the daily shop: it loads the day's products from the server, draws them on the cards, and
 * handles gem claims, purchases and paid refreshes. A load reads the stored chances first, asks
 * the server for products, checks the whole reply, and then fills the slots that the buying
 * methods read. Chances, refreshes and the claim count live both in members and in the
 * preferences, so a change has to reach both or the next load brings the old value back. Coins and
 * gems belong to PlayerInfo; the balances held here are copies, taken again before each price
 * check. Gem claims take a longer path than purchases, since the server must log a claim before it
 * is paid, and a claim whose answer was lost is settled by a later load.
 */
#include "shop/daily/daily_shop_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/rewards/custom_pop_up.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/base/clock.h"
#include "engine/base/counts.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/platform/ads.h"
#include "engine/scene/find.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "equipment/items/equipment_player.h"
#include "missions/board/mission_manager.h"
#include "shop/screen/shop_manager.h"
#include "shop/subscription/monthly_sub_manager.h"

REGISTER(DailyShopItemCard)
REGISTER(DailyShopManager)

using GlobalEnum::CurrencyType;
using GlobalEnum::MissionTaskTypes;

namespace {

constexpr const char* daily_shop_load = "purchase/dailyshop";
constexpr const char* daily_shop_save = "player/save";
// Stored dates are written and read back with this one pattern. A date stored in another pattern
// fails to parse and counts as absent, which makes LoadBuyChance start a fresh day.
constexpr const char* kDateFormat = "dd/MM/yyyy HH:mm:ss";
// One number per slot, slot 0 first: three gem claims, then one purchase for each other slot. The
// first number is replaced during setup by what the server's claim count leaves.
constexpr const char* kFreshChances = "3,1,1,1,1,1";
constexpr int kRefreshes = 3;
// Slot 0 holds gems, slots 1 and 2 scrolls, and slots from 3 on equipment. Rarities are listed for
// equipment alone, so slot 3 reads rarity 0, slot 4 rarity 1, and so on.
constexpr int kFirstScroll = 1, kFirstEquipment = 3;
constexpr double kLastClaimWait = 300;  // seconds
constexpr float kSpendReportDelay = 0.5f;
// Indexes into a card's pricePanels, so they must keep the order in which the panels are listed
// there.
constexpr int kPanelFree = 0, kPanelAd = 1, kPanelPrice = 2, kPanelNone = 3;
constexpr int kLowestRarity = 1, kHighestRarity = 5;

std::string ChanceText(int n) { return fmt::format("{} {}", n, n > 1 ? "chances" : "chance"); }

std::string DateText(const DateTime& time) { return time.Format(kDateFormat); }

// Gives nothing both for a missing key and for text that does not parse, so callers handle one
// case.
std::optional<DateTime> ReadDate(const char* key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    return DateTime::TryParseExact(Prefs::GetString(key), kDateFormat);
}

// Without a subscription manager the player counts as not subscribed and goes through the ads.
bool IsSubscribed() { return MonthlySubManager::instance && MonthlySubManager::instance->onSubscribe; }

}  // namespace

// ---- A card

void DailyShopItemCard::InitUi() {
    blockerPanel->SetActive(false);
    bonusPanel->SetActive(true);
    pricePanel->SetActive(true);
}

// Scroll and gem cards use their own icon object, and the equipment icon and frame are hidden.
// SetCardPropertiesEq does the reverse, so a card can be filled again by either method.
void DailyShopItemCard::SetCardPropertiesNonEq(Sprite icon, Sprite priceIcon, const std::string& quantity,
                                               const std::string& price, const std::string& chance) {
    InitUi();
    equipmentFrame->object->SetActive(false);
    productIconEquipment->object->SetActive(false);
    productIconNonEquipment->object->SetActive(true);
    productIconNonEquipment->SetSprite(icon);
    productQuantity->SetText(quantity);
    productPrice->SetText(price);
    productChance->SetText(chance);
    priceTypeIcon->SetSprite(priceIcon);
}

void DailyShopItemCard::SetCardPropertiesEq(Sprite icon, Sprite frame, Sprite priceIcon, const std::string& quantity,
                                            const std::string& price, const std::string& chance) {
    InitUi();
    productIconNonEquipment->object->SetActive(false);
    equipmentFrame->object->SetActive(true);
    productIconEquipment->object->SetActive(true);
    productIconEquipment->SetSprite(icon);
    equipmentFrame->SetSprite(frame);
    productQuantity->SetText(quantity);
    productPrice->SetText(price);
    productChance->SetText(chance);
    priceTypeIcon->SetSprite(priceIcon);
}

void DailyShopItemCard::ResetPricePanel() {
    for (const Ref<Object>& panel : pricePanels) panel->SetActive(false);
}

// Hides every panel first, so at most one shows. An index outside the list leaves them all hidden.
void DailyShopItemCard::SetPricePanel(int index) {
    ResetPricePanel();
    if (index >= 0 && index < std::ssize(pricePanels)) pricePanels[index]->SetActive(true);
}

void DailyShopItemCard::SetBonusPanel(bool shown) { bonusPanel->SetActive(shown); }
void DailyShopItemCard::SetBuyButton(bool interactable) { buyButton->interactable = interactable; }

// ---- Opening and loading

void DailyShopManager::StartLoadDailyShop() {
    ConvertCurrentyFromPlayerInfo();
    // As a task, since the tutorial's chest step opens the shop with this section hidden for a while.
    StartTask(LoadDailyShop());
    if (!shopManager) shopManager = Find<ShopManager>();
    // The end of the ad wait is stored as a clock time, so the wait goes on while the game is
    // closed. With an end 120 seconds ahead, gemAdsDelay is 120; with an end already past it is
    // negative and no wait is set.
    const std::optional<DateTime> waitEnd = ReadDate(gem_ads_delay);
    // The wait is never longer than its own time: one that seems so was stored before the clock went back.
    gemAdsDelay = waitEnd ? std::min((*waitEnd - DateTime::Now()).TotalSeconds(), kLastClaimWait) : 0;
    isAdsDelay = waitEnd && gemAdsDelay > 0;
    gemAdsDelayText->object->SetActive(isAdsDelay);
}

// Copies the balances from the player record, coins first and gems second. It has to run before a
// price check, as the copies do not follow changes made elsewhere. A record with fewer than two
// numbers makes at() throw.
void DailyShopManager::ConvertCurrentyFromPlayerInfo() {
    const std::vector<int> balances = SplitInts(PlayerInfo::instance->GetCurrency());
    currentCoins = balances.at(0);
    currentDiamond = balances.at(1);
}

void DailyShopManager::LoadBuyChance() {
    const std::optional<DateTime> reset = ReadDate(ds_reset_time);
    // Dates are compared without their hours, so the stored state ends at midnight and not 24
    // hours after it was saved. Saved on the 14th at 22:00, the reset date is the 15th: the state
    // holds for the rest of the 14th, and on the 15th the test fails and a new day starts.
    if (Prefs::HasKey(ds_buy_chance) && reset && DateTime::Today() < reset->Date()) {
        daily_shop_buy_chance = Prefs::GetString(ds_buy_chance);
        refresh_chance = Prefs::GetInt(ds_refresh_chance);
        diamondLogCount = Prefs::GetInt(ds_diamond_claim_log);
        return;
    }
    SaveNewDateAndBuyChance();
}

// Starts a new day in the members and in the preferences together. The claim count of 0 is a local
// guess that stands until the server's count arrives with the load.
void DailyShopManager::SaveNewDateAndBuyChance() {
    daily_shop_buy_chance = kFreshChances;
    refresh_chance = kRefreshes;
    diamondLogCount = 0;
    Prefs::SetString(ds_buy_chance, daily_shop_buy_chance);
    Prefs::SetString(ds_reset_time, DateText(DateTime::Now().AddDays(1)));
    Prefs::SetInt(ds_refresh_chance, refresh_chance);
    Prefs::SetInt(ds_diamond_claim_log, diamondLogCount);
}

Routine DailyShopManager::LoadDailyShop() {
    // Must come before the address is built: it sets refresh_chance, which goes into the query and
    // later picks the list to show.
    LoadBuyChance();
    const std::string url = Config::URL() + daily_shop_load + "?pid=" + PlayerInfo::instance->GetPlayerID() +
                            "&rch=" + ToText(refresh_chance) + PlayerInfo::instance->SenderQuery();
    const WebReply reply = co_await Http::Get({.url = url});
    if (!reply.Ok()) {
        Log::Info("Load daily shop error");
        co_return;
    }
    const Json shop = Json::Parse(reply.text);
    // One refresh or more has been used today, so the reply's second pair of lists applies. With 3
    // refreshes left the first pair is shown, with 2, 1 or 0 the second.
    const bool refreshed = refresh_chance < kRefreshes;
    const std::string products = shop[refreshed ? "re_product" : "product"].AsString();
    const std::string rarities = shop[refreshed ? "re_rarity" : "rarity"].AsString();
    const double timeLeft = shop["time_left"].AsDouble();
    const int claims = shop["free_ds"].AsInt();
    const std::vector<int> chancesBefore = dsBuyChance;
    // Read after the reply has arrived, so a claim paid while the load was waiting is already
    // counted and SettleSentClaim will not pay it again.
    const int claimsBefore = diamondLogCount;
    // Set before the slots are, because SetUpDailyShop works out the gem chances from it. If the
    // reply is rejected, the old count is put back.
    diamondLogCount = claims;
    if (!SetUpDailyShop(products, rarities)) {
        Log::Info("Load daily shop error: " + reply.text);
        diamondLogCount = claimsBefore;
        dsBuyChance = chancesBefore;
        co_return;
    }
    remainingTime = timeLeft;
    resetTimeKnown = true;
    // Comes last because paying a claim looks up the product of slot 0, which must be from the
    // list just accepted.
    SettleSentClaim(claims, claimsBefore);
}

// ---- The slots

bool DailyShopManager::SetUpDailyShop(const std::string& products, const std::string& rarities) {
    const std::vector<std::string> keys = Split(products);
    const std::vector<std::string> rarityTexts = Split(rarities);
    const int slots = std::ssize(dailyShopCards);
    if (std::ssize(keys) < slots || std::ssize(rarityTexts) < slots - kFirstEquipment) return false;
    std::vector<int> rarityList;
    for (const std::string& text : rarityTexts) {
        const std::optional<int> rarity = TryParseInt(text);
        if (!rarity || *rarity < kLowestRarity || *rarity > kHighestRarity) return false;
        rarityList.push_back(*rarity);
    }
    for (int slot = 0; slot < slots; ++slot) {
        if (!itemDatas.contains(keys[slot])) return false;
    }
    dsBuyChance = SplitInts(daily_shop_buy_chance);
    // A stored list shorter than the row of cards is filled up with zeros, so the added slots show
    // as sold out and at() stays in range for every card.
    dsBuyChance.resize(std::max<std::size_t>(dsBuyChance.size(), slots));
    // The server's count decides the gem chances, whatever the stored list says: after two claims,
    // 3 - 2 leaves 1.
    dsBuyChance.at(0) = max_gem_count - diamondLogCount;
    dsProductList = keys;
    dsEquipmentRarity = rarityList;
    SetUpFreeDiamond();
    SetUpScroll();
    SetUpEquipment();
    refreshButton->interactable = refresh_chance > 0;
    refreshChanceText->SetText("Refresh Chances (" + ToText(refresh_chance) + "/3)");
    return true;
}

// Until a load has succeeded the cards show nothing that could be bought.
bool DailyShopManager::HasProduct(int slot) const {
    const auto index = static_cast<std::size_t>(slot);
    // The order of the tests matters. A negative slot is stopped before its huge unsigned index is
    // used, and the subtraction is reached for equipment slots alone, where it cannot wrap below
    // zero.
    return slot >= 0 && index < dsProductList.size() && index < dsBuyChance.size() &&
           (slot < kFirstEquipment || index - kFirstEquipment < dsEquipmentRarity.size());
}

// Throws for a slot without a product, so callers test HasProduct first or run after a successful
// setup. The reference points into itemDatas, so replacing dsProductList does not invalidate it.
const DailyShopItem& DailyShopManager::ProductOf(int slot) const { return *itemDatas.at(dsProductList.at(slot)); }

Sprite DailyShopManager::PriceIconOf(const DailyShopItem& item) const {
    // A price type beyond the list of icons falls back to the first icon.
    const int index = item.priceType < std::ssize(priceTypeIcons) ? item.priceType : 0;
    return priceTypeIcons.at(index);
}

// Chooses the panel from the chances left: 3 shows the free panel, 2 or 1 the ad panel, and 0 the
// empty one. During the ad wait the button is off as well. With no chances left the button stays
// on, and BuyDiamond answers the tap with a message.
void DailyShopManager::SetUpFreeDiamond() {
    const DailyShopItem& item = ProductOf(0);
    const Ref<DailyShopItemCard> card = dailyShopCards.at(0);
    const int n = dsBuyChance.at(0);
    card->SetCardPropertiesNonEq(item.productIcon, priceTypeIcons.at(0), ShopManager::SetNumber(item.productCount),
                                 ShopManager::SetNumber(item.productPrice), ChanceText(n));
    card->SetBuyButton(true);
    if (n <= 0) {
        card->SetPricePanel(kPanelNone);
    } else if (n >= max_gem_count) {
        card->SetPricePanel(kPanelFree);
    } else if (isAdsDelay) {
        card->SetPricePanel(kPanelAd);
        card->SetBuyButton(false);
    } else {
        card->SetPricePanel(kPanelAd);
    }
}

void DailyShopManager::SetUpScroll() {
    for (int slot = kFirstScroll; slot < kFirstEquipment; ++slot) {
        const DailyShopItem& item = ProductOf(slot);
        const Ref<DailyShopItemCard> card = dailyShopCards.at(slot);
        const int n = dsBuyChance.at(slot);
        card->SetCardPropertiesNonEq(item.productIcon, PriceIconOf(item),
                                     ShopManager::SetNumber(item.productCount) + "x",
                                     ShopManager::SetNumber(item.productPrice), ChanceText(n));
        card->SetPricePanel(n > 0 ? kPanelPrice : kPanelNone);
        card->SetBuyButton(n > 0);
    }
}

void DailyShopManager::SetUpEquipment() {
    for (int slot = kFirstEquipment; slot < std::ssize(dailyShopCards); ++slot) {
        const DailyShopItem& item = ProductOf(slot);
        const Ref<DailyShopItemCard> card = dailyShopCards.at(slot);
        const int rarity = dsEquipmentRarity.at(slot - kFirstEquipment);
        // Rarities start at 1 and frames at 0, so rarity 3 takes frame 2. A rarity that has no
        // frame of its own takes the first.
        const int frame = rarity - 1 < std::ssize(rarityFrame) ? rarity - 1 : 0;
        const int n = dsBuyChance.at(slot);
        card->SetCardPropertiesEq(item.productIcon, rarityFrame.at(frame), PriceIconOf(item),
                                  ShopManager::SetNumber(item.productCount),
                                  ShopManager::SetNumber(GetPriceBasedOnRarity(rarity)), ChanceText(n));
        card->SetPricePanel(n > 0 ? kPanelPrice : kPanelNone);
        card->SetBuyButton(n > 0);
    }
}

// The gem price of an equipment slot, used both for the card and for the charge so that the two
// agree: rarity 1 costs 80, rarity 2 costs 130 and rarity 3 costs 180.
int DailyShopManager::GetPriceBasedOnRarity(int rarity) { return rarity >= 1 && rarity <= 3 ? rarity * 50 + 30 : 0; }

// Called after each change to dsBuyChance. The text and the stored copy must follow the list,
// since the next setup rebuilds the list from the text.
void DailyShopManager::StoreChances() {
    daily_shop_buy_chance = JoinNumbers(dsBuyChance);
    Prefs::SetString(ds_buy_chance, daily_shop_buy_chance);
}

// ---- Slot 0: gems

void DailyShopManager::BuyDiamond() {
    if (!HasProduct(0)) return;
    const int n = dsBuyChance[0];
    if (n < 1) return ShowFailedPopUp("No more chances to claim diamonds today.");
    // More than 2 left means that no claim has been made today, and the first one needs no ad.
    // Subscribers skip the ad for the later claims too.
    if (n > 2 || IsSubscribed()) {
        Start(CheckDiamondLog());
        return;
    }
    Ads::SetRemoved(false);
    if (!Ads::IsRewardedAvailable()) return ShowFailedPopUp("Ad is not ready");
    shopManager->Start(shopManager->PanelLoading(true));
    shopManager->Start(shopManager->PanelLoadingMax());
    // The claim is not sent here but from the callback, once the ad reports that it was completed.
    Ads::ShowRewarded(this, [this](bool completed) { OnRewardedAdsSuccessGems(completed); });
}

void DailyShopManager::OnRewardedAdsSuccessGems(bool completed) {
    if (completed) {
        Start(CheckDiamondLog());
        return;
    }
    shopManager->Start(shopManager->PanelLoading(false));
    ShowFailedPopUp("Rewarded Ad\n is not complete");
}

// The server logs each claim with the balance from before it, and may refuse it.
Routine DailyShopManager::CheckDiamondLog() {
    // A second tap before the answer would send the same claim again, and the server's refusal of it would then read
    // as the answer to a claim sent before and lost, and pay it twice.
    if (claimingDiamond) co_return;
    claimingDiamond = true;
    shopManager->Start(shopManager->PanelLoading(false));
    const PlayerInfo& player = *PlayerInfo::instance;
    const std::string gems = ToText(player.playerGems), coins = ToText(player.playerCoins);
    // The number is that of the claim being made, one above the count so far. With 250 gems and
    // one claim today, the record reads "250,daily_shop,ds_diamond_2".
    const std::string logRecord = gems + ",daily_shop,ds_diamond_" + ToText(diamondLogCount + 1);
    const Form form = {{"gid", Config::kGameId},
                       {"uid", player.GetUID()},
                       {"pid", player.GetPlayerID()},
                       {"sig", player.Signature(gems + coins)},
                       {"cin", coins},
                       {"gem", gems},
                       {"log_record", logRecord}};
    // Until a readable answer, the server may have logged the claim: a kill, a lost or a spoilt answer leaves it to
    // the next load, which pays it when the server's count holds it.
    const int number = diamondLogCount + 1;
    // Must be read before the marker is overwritten on the next line. It is true when this same
    // claim number went out earlier and no readable answer came back.
    const bool sentBefore = Prefs::GetInt(ds_claim_sent) == number;
    Prefs::SetInt(ds_claim_sent, number);
    // Written out before the request, so that the marker survives if the game is closed while
    // waiting.
    Prefs::Save();
    const WebReply reply = co_await Http::Post({.url = Config::URL() + daily_shop_save, .form = form});
    // Cleared before the answer is judged, so each of the exits below leaves the player able to
    // try again.
    claimingDiamond = false;
    const Json answer = Json::Parse(reply.text);
    if (!reply.Ok() || !answer.IsObject() || answer["log"].AsString().empty()) {
        Log::Info(logRecord + " " +
                  (reply.Ok() ? "an answer that does not say whether the server took it" : reply.error));
        ShowFailedPopUp("Connection error,\n please try again later.");
        // The shop's next load settles it.
        if (reply.Ok()) Start(LoadDailyShop());
        co_return;
    }
    // A readable answer settles the claim either way. A marker left in place would make a later
    // load treat it as still open.
    Prefs::DeleteKey(ds_claim_sent);
    // A refusal of a claim that this device sent before without reading the answer: the server logged that one.
    if (answer["log"].AsString() != "200" && !sentBefore) {
        ShowFailedPopUp("Already claimed");
        co_return;
    }
    GiveRewardDiamond();
}

// Pays if the server counts the claim and the device does not. With claim 2 sent, a server count
// of 2 and a device count of 1, it pays. A server count of 1 means the claim was never logged, and
// a device count of 2 means it was already counted here. The marker goes in each case, so the
// claim is settled once.
void DailyShopManager::SettleSentClaim(int claims, int claimsBefore) {
    const int sent = Prefs::GetInt(ds_claim_sent);
    // Claim numbers start at 1, so 0 or less means that no claim is open.
    if (sent <= 0) return;
    Prefs::DeleteKey(ds_claim_sent);
    if (claims < sent || claimsBefore >= sent) return;
    Log::Info("A gem claim that the server logged without a readable answer: ds_diamond_" + ToText(sent));
    // diamondLogCount already holds the server's count here, and the slot was drawn from it, so
    // just the stored copy is left to update.
    Prefs::SetInt(ds_diamond_claim_log, diamondLogCount);
    PayDiamond();
}

// The payment shared by a claim answered now and one settled by a load. It changes no counts: both
// callers have stored the new claim count before they call it.
void DailyShopManager::PayDiamond() {
    const DailyShopItem& item = ProductOf(0);
    PlayerInfo::instance->SetCurrencyAdd(CurrencyType::Gems, item.productCount);
    // The claim's count is in the preferences, and the server has logged it: the gems land with it.
    PlayerInfo::instance->WriteAtFrameEnd();
    shopManager->SetPopUpGot(item.productCount, item.productIcon, "gem");
    PopUpController::Instance()->AddInvent2(
        {RewardItems{GlobalEnum::RewardTypes::DIAMOND, item.productIcon, item.productCount, ""}}, "shop");
}

void DailyShopManager::GiveRewardDiamond() {
    const DailyShopItem& item = ProductOf(0);
    ++diamondLogCount;
    currentDiamond = Counts::Add(currentDiamond, item.productCount);
    dsBuyChance.at(0) = std::max(0, dsBuyChance.at(0) - 1);
    Prefs::SetInt(ds_diamond_claim_log, diamondLogCount);
    StoreChances();
    SetUpFreeDiamond();
    // The wait follows the second claim alone. The free claim takes the chances from 3 to 2 and an
    // ad can be watched at once; the next takes them from 2 to 1 and starts 300 seconds; the last
    // leaves nothing to wait for.
    if (dsBuyChance.at(0) == 1) {
        Prefs::SetString(gem_ads_delay, DateText(DateTime::Now().AddSeconds(kLastClaimWait)));
        gemAdsDelay = kLastClaimWait;
        isAdsDelay = true;
        // SetUpFreeDiamond ran before isAdsDelay was set and left the button on, so it is switched
        // off here.
        dailyShopCards.at(0)->SetBuyButton(false);
        gemAdsDelayText->object->SetActive(true);
    } else {
        gemAdsDelayText->object->SetActive(false);
    }
    PayDiamond();
}

// ---- Slots 1 to 5

void DailyShopManager::BuyPopUp(int slot) {
    if (!HasProduct(slot)) return;
    ConvertCurrentyFromPlayerInfo();
    const DailyShopItem& item = ProductOf(slot);
    std::string message;
    if (slot >= kFirstEquipment) {
        const int price = GetPriceBasedOnRarity(dsEquipmentRarity.at(slot - kFirstEquipment));
        if (currentDiamond < price) return ShowFailedPopUp("Current Diamond\n is not enough");
        message = "Price " + ToText(price) + " Diamond";
    } else {
        if (currentCoins < item.productPrice) return ShowFailedPopUp("Current coin\n is not enough");
        message = "Price " + ToText(item.productPrice) + " Coin";
    }
    popUpConfirm->SetImage(item.productIcon);
    popUpConfirm->SetTitle("Are You Sure");
    popUpConfirm->SetMessage(message);
    // The same pop-up also confirms refreshes. Without clearing, one tap would run the handlers of
    // earlier questions as well and buy those slots too.
    popUpConfirm->GetButton(0)->clicked.Clear();
    popUpConfirm->GetButton(0)->clicked.Add(this, [this, slot] { BuyItem(slot); });
    popUpConfirm->object->SetActive(true);
}

// The prices are checked against the record, which other screens change too.
void DailyShopManager::BuyItem(int slot) {
    // The chances are tested at the moment of purchase, so a second tap on the confirm button
    // after the last chance is used charges nothing.
    if (!HasProduct(slot) || dsBuyChance.at(slot) <= 0) return;
    ConvertCurrentyFromPlayerInfo();
    const DailyShopItem& item = ProductOf(slot);
    if (slot >= kFirstEquipment) {
        const int rarity = dsEquipmentRarity.at(slot - kFirstEquipment);
        const int price = GetPriceBasedOnRarity(rarity);
        if (currentDiamond < price) return ShowFailedPopUp("Current Diamond\n is not enough");
        currentDiamond -= price;
        PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Gems, price);
        // Replaces the first two letters of the product's id, so "xx07" becomes "eq07". A shorter
        // id is used as it is, because substr(2) would throw on it.
        const std::string id = item.productId.size() < 2 ? item.productId : "eq" + item.productId.substr(2);
        PlayerInfo::instance->AddnewEquipment(EquipmentPlayer::Granted(id, rarity));
        dsBuyChance.at(slot) = std::max(0, dsBuyChance.at(slot) - 1);
        StoreChances();
        SetUpEquipment();
        shopManager->SetPopUpGot(1, item.productIcon, "gem");
        MissionCheck(static_cast<int>(CurrencyType::Gems), 1);
        return;
    }
    if (currentCoins < item.productPrice) return ShowFailedPopUp("Current coin\n is not enough");
    currentCoins -= item.productPrice;
    PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Coin, item.productPrice);
    const std::string& key = dsProductList.at(slot);
    const int count = item.productCount;
    // The product key decides which of the three scroll counts grows: "weapon" the first, "armor"
    // the second, and any other key the third.
    if (Contains(key, "weapon")) {
        PlayerInfo::instance->SetScollAdd(count, 0, 0);
    } else if (Contains(key, "armor")) {
        PlayerInfo::instance->SetScollAdd(0, count, 0);
    } else {
        PlayerInfo::instance->SetScollAdd(0, 0, count);
    }
    dsBuyChance.at(slot) = std::max(0, dsBuyChance.at(slot) - 1);
    StoreChances();
    SetUpScroll();
    shopManager->SetPopUpGot(count, item.productIcon, "gem");
    MissionCheck(static_cast<int>(CurrencyType::Coin), item.productPrice);
}

void DailyShopManager::MissionCheck(int currency, int value) {
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Buy, 1);
    // The spending is reported half a second after the purchase. The values are captured by copy
    // because this method has returned by then.
    After(kSpendReportDelay, [currency, value] {
        MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Spend, static_cast<CurrencyType>(currency),
                                                       value);
    });
}

// ---- Refreshing

void DailyShopManager::RefreshShop() {
    ConvertCurrentyFromPlayerInfo();
    if (currentDiamond < refresh_price) return;
    popUpConfirm->SetImage(priceTypeIcons.at(0));
    popUpConfirm->SetTitle("Are You Sure");
    popUpConfirm->SetMessage(ToText(refresh_price));
    popUpConfirm->GetButton(0)->clicked.Clear();
    popUpConfirm->GetButton(0)->clicked.Add(this, &DailyShopManager::RefreshList);
    popUpConfirm->object->SetActive(true);
}

void DailyShopManager::RefreshList() {
    ConvertCurrentyFromPlayerInfo();
    if (refresh_chance <= 0 || currentDiamond < refresh_price) return;
    currentDiamond -= refresh_price;
    PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Gems, refresh_price);
    // The lower count must be stored before LoadDailyShop starts, because the load reads it back
    // from the preferences, sends it to the server and picks the refreshed lists by it.
    --refresh_chance;
    Prefs::SetInt(ds_refresh_chance, refresh_chance);
    // A refresh gives every slot one purchase again but keeps the gem claims, which are counted
    // per day. With six cards, 2,0,0,1,0,1 becomes 2,1,1,1,1,1.
    std::vector<int> chances = {dsBuyChance.empty() ? max_gem_count : dsBuyChance[0]};
    chances.resize(std::max<std::size_t>(dailyShopCards.size(), 1), 1);
    dsBuyChance = chances;
    StoreChances();
    Start(LoadDailyShop());
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Spend, CurrencyType::Gems, 1);
    shopManager->UpdateInventoryBar();
    refreshButton->interactable = refresh_chance > 0;
}

// ---- Count-downs and pop-ups

void DailyShopManager::OnFrame() {
    remainingTime -= Time::Delta();
    // Until the server has told the time left, there is nothing true to count down.
    if (resetTimeKnown) remainingResetTime->SetText("Next Reset in: " + ConvertRemainingTimeToString(remainingTime));
    if (!isAdsDelay) return;
    // Tested before this frame's time is taken off, so the button comes back on the frame after
    // the count falls below zero. Clearing isAdsDelay makes later frames return early.
    if (gemAdsDelay < 0) {
        dailyShopCards.at(0)->SetBuyButton(true);
        dailyShopCards.at(0)->SetPricePanel(kPanelAd);
        gemAdsDelayText->object->SetActive(false);
        isAdsDelay = false;
    }
    gemAdsDelay -= Time::Delta();
    gemAdsDelayText->SetText("Next ads: " + ConvertRemainingTimeToString(gemAdsDelay));
}

// Drops fractions and shows negative times as zero. 3725 seconds give 1 hour and 125 seconds over,
// so "01h 02m"; 59.9 gives "00m 59s".
std::string DailyShopManager::ConvertRemainingTimeToString(double seconds) {
    const int s = std::max(0, static_cast<int>(seconds));
    if (s >= 3600) return fmt::format("{:02}h {:02}m", s / 3600, s % 3600 / 60);
    return fmt::format("{:02}m {:02}s", s / 60, s % 60);
}

void DailyShopManager::ShowFailedPopUp(const std::string& text) {
    popUpFailedText->SetText(text);
    popUpFailedObj->SetActive(true);
}

void DailyShopManager::HideFailedPopUp() { popUpFailedObj->SetActive(false); }
