/*
 * Loads the player's subscription from the server, records purchases and daily claims there, and
 * pays their gems. A load runs LoadSubscribeData and then LoadData, which sends an unconfirmed
 * purchase again or claims the day's gems, and ends by starting the growth fund load. Saves go
 * through Save to GiveGemsReward. Two stored records outlive a kill, one for a purchase the server
 * has not confirmed and one for gems not yet credited, and both are tied to a player and an offer.
 * currentSubs must be set before SaveSubscribeData, because Save takes the offer from it.
 */
#include "shop/subscription/monthly_sub_manager.h"

#include <algorithm>

#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_manager.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "menu/tutorial/tutorial_manager.h"
#include "missions/server_time.h"
#include "shop/growth_fund/growth_fund_manager.h"
#include "shop/subscription/monthly_sub_controller.h"

REGISTER(MonthlySubManager)

namespace {

constexpr const char* url_load = "purchase/subscription/load";
constexpr const char* url_save = "purchase/subscription/save";
constexpr float kLoadTimeout = 3;  // seconds
constexpr int kSubscriptionDays = 30;
// A subscription bought or mailed whose record the server has not confirmed. It is sent again with the next load that
// finds the server without it, so that a lost save does not lose a paid month.
constexpr char kUnsentKey[] = "subscription_unsent";
constexpr int kConflict = 409;  // the server has the purchase already
// The gems that a subscription bought in the screen pays at once, until they are credited: a player who leaves the
// screen before the server's answer, or a kill before it, must still get them.
constexpr char kGemsOwedKey[] = "subscription_gems_owed";

// Identity only; each caller adds the "sig" field itself.
Form SignedFields() {
    const PlayerInfo& player = *PlayerInfo::instance;
    return {{"uid", player.GetUID()}, {"gid", Config::kGameId}, {"pid", player.GetPlayerID()}};
}

// Text without a space comes back whole, because substr accepts npos as a length.
std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// The number after the last "-" of an id, or 0.
int SequenceOf(const std::string& id) {
    const std::size_t dash = id.rfind('-');
    // "prem-12" gives 12, while "prem" and "prem-x" give 0.
    return dash == std::string::npos ? 0 : TryParseInt(id.substr(dash + 1)).value_or(0);
}

}  // namespace

void MonthlySubManager::OnCreate() {
    if (!instance) instance = this;
}

void MonthlySubManager::LoadSubData() {
    if (!growthFund) growthFund = GrowthFundManager::instance;
    Start(LoadSubscribeData());
}

int MonthlySubManager::DaysUsed() const { return TryParseInt(sub_duration).value_or(0); }

Routine MonthlySubManager::LoadSubscribeData() {
    co_await Seconds(1);
    Form form = SignedFields();
    form.emplace_back("sig", PlayerInfo::instance->Signature());
    const WebReply reply =
        co_await Http::Post({.url = Config::URL() + url_load, .form = std::move(form), .timeout = kLoadTimeout});
    const Json data = Json::Parse(reply.text);
    // Taken as "no subscription", an answer spoilt on the way would sell a subscriber the month again.
    const bool readable = data.IsObject() && TryParseInt(data["sdu"].AsString()).has_value() && data["sid"].IsPlain() &&
                          data["ldt"].IsPlain();
    if (!reply.Ok() || !readable) {
        Log::Info("Load Subs Failed: " + (reply.Ok() ? std::string("an answer that cannot be read") : reply.error));
        // A failed load falls back to "no subscription" but also clears `known`, and that keeps
        // the screen from selling on the strength of this guess.
        currentSubs = nullptr;
        onSubscribe = false;
        sub_duration = "0";
        Prefs::SetInt(KEY_REMOVE_ADS, 0);
        // exchange returns the old value, so a refresh is requested only when `known` changes,
        // here from true to false and below from false to true. LoadData carries it out.
        if (std::exchange(known, false)) reload = true;
    } else {
        if (!std::exchange(known, true)) reload = true;
        sub_duration = data["sdu"].AsString();
        sub_id = data["sid"].AsString();
        sub_status = data["ldt"].AsString();
        if (sub_duration.empty()) sub_duration = "0";
        Prefs::SetInt(KEY_REMOVE_ADS, sub_duration == "0" ? 0 : 1);
        if (DaysUsed() <= kSubscriptionDays) {
            // "prem-3" is cut to "prem", the offer's apiCode. An id without a dash is used whole.
            const std::string offer = sub_id.substr(0, sub_id.find('-'));
            for (const Shared<SubscriptionItemData>& item : subscriptionItems) {
                if (item->apiCode != offer) continue;
                currentSubs = item;
                break;
            }
        } else {
            // Kept for numbering: after an ended "prem-3", Save calls the next purchase number 4.
            lastSubTemp = sub_id;
        }
        ResumeUnsentPurchase();
    }
    Start(LoadData());
}

// Only decides whether the stored purchase is still needed; LoadData does the sending. It runs
// after the answer has been copied, since it compares the record with the fresh sub_id and day
// count.
void MonthlySubManager::ResumeUnsentPurchase() {
    const Json unsent = Json::Parse(Prefs::GetString(kUnsentKey));
    const std::string offer = unsent["offer"].AsString();
    const auto boughtAt = DateTime::UtcFromUnix(unsent["at"].AsDouble());
    // A record is given up when it belongs to another player or is more than 30 days old, as the
    // month it stands for has passed.
    const bool stale = unsent["player"].AsString() != PlayerInfo::instance->GetPlayerID() ||
                       DateTime::UtcNow() - boughtAt > TimeSpan::FromDays(kSubscriptionDays);
    // The dash in the prefix keeps an offer "pre" from matching the id "prem-3". A day count of 0
    // means that the server has no running subscription.
    const bool onServer = DaysUsed() > 0 && DaysUsed() <= kSubscriptionDays && sub_id.starts_with(offer + "-");
    const auto item = std::ranges::find(subscriptionItems, offer, &SubscriptionItemData::apiCode);
    // An empty offer covers the usual case of no stored record, where there is nothing to delete.
    if (stale || onServer || item == subscriptionItems.end() || offer.empty()) {
        if (Prefs::HasKey(kUnsentKey)) Prefs::DeleteKey(kUnsentKey);
        return;
    }
    if (purchaseResent) return;  // once a run, so that a server that keeps failing is not asked for ever
    Log::Info("Subscription behind this device, saving the purchase again: " + offer);
    // Makes LoadData treat the player as subscribed and gives Save the offer to send.
    currentSubs = *item;
    resendPurchase = true;
}

Routine MonthlySubManager::LoadData() {
    if (currentSubs) onSubscribe = true;
    // A purchase that the server has, whose answer never came back.
    if (!resendPurchase && onSubscribe) PayOwedGems();
    // Both flags change before the save starts, because Save may itself start another load, which
    // must not send the purchase a second time. The owed gems wait for the save's answer in this
    // case.
    if (resendPurchase) {
        resendPurchase = false;
        purchaseResent = true;
        SaveSubscribeData(true);
    } else if (currentSubs || onSubscribe) {
        // Without an answer the last known server time stays in use.
        if (const std::optional<int> time = co_await AskServerTime()) serverTime = *time;
        // sub_status holds the time of the last claim in Unix seconds. If it is empty or
        // unreadable, the server time stands in; the two dates are then equal and no claim is
        // sent.
        const int lastClaim = sub_status.empty() ? serverTime : TryParseInt(sub_status).value_or(serverTime);
        const DateTime dtLast = DateTime::FromUnix(lastClaim);
        const DateTime dtServer = DateTime::FromUnix(serverTime);
        // The tutorial shows nothing of the day's gems, so their claim waits for a later opening of the menu.
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        // Calendar dates are compared, not a span of 24 hours: after a claim at 23:50, another is
        // due at 00:10.
        if (dtLast.Date() != dtServer.Date() && !tutorial->onTutorial) SaveSubscribeData(false);
    }
    // Comes after onSubscribe has been set, so that the panels show the new state.
    if (reload) {
        if (monthlySubController) monthlySubController->SubsCheck();
        reload = false;
    }
    // Reached after failed loads too, so the growth funds do not depend on the subscription's
    // answer.
    if (growthFund) growthFund->LoadFundData();
}

void MonthlySubManager::SaveSubscribeData(bool buy) { Start(Save(buy)); }

Routine MonthlySubManager::Save(bool buy) {
    // Held in a local because a load that runs during the waits below may change currentSubs.
    const Shared<SubscriptionItemData> offer = currentSubs;
    // The first purchase of "prem" becomes "prem-1"; with an ended "prem-3" seen before, it
    // becomes "prem-4".
    subCode = offer->apiCode + "-" + ToText(lastSubTemp.empty() ? 1 : SequenceOf(lastSubTemp) + 1);
    if (buy) {
        // Stored before any wait, which may end in a kill. A purchase sent again keeps the time of the first try, after
        // which it is given up.
        const Json before = Json::Parse(Prefs::GetString(kUnsentKey));
        // Both must match; another offer or another player starts a record with a fresh time.
        const bool again = before["offer"].AsString() == offer->apiCode &&
                           before["player"].AsString() == PlayerInfo::instance->GetPlayerID();
        const double at = again ? before["at"].AsDouble() : static_cast<double>(DateTime::UtcNow().UtcToUnix());
        Prefs::SetString(kUnsentKey, Json::Object()
                                         .Set("player", PlayerInfo::instance->GetPlayerID())
                                         .Set("offer", offer->apiCode)
                                         .Set("at", at)
                                         .ToText());
        Prefs::Save();
    }
    Form form;
    if (buy) {
        // If the server time cannot be had, the purchase is still sent, but without the "jid" list
        // and without starting a load.
        if (const std::optional<int> time = co_await AskServerTime()) {
            serverTime = *time;
            ownedDataList.saveDatas.push_back({subCode, serverTime});
            form.emplace_back("jid", Records::ToJson(ownedDataList).ToText());
            reload = true;
            // The load begins by waiting a second, so the save below is posted before the load
            // asks the server.
            LoadSubData();
        }
    }
    for (FormField& field : SignedFields()) form.push_back(std::move(field));
    form.emplace_back("sid", subCode);
    form.emplace_back("sig", PlayerInfo::instance->Signature());
    const WebReply reply = co_await Http::Post({.url = Config::URL() + url_save, .form = std::move(form)});
    // A conflict counts as confirmation. After any other failure the record stays, and a later
    // load can send the purchase again.
    if (buy && (CommonWebRequest::Took(reply, "msgx") || reply.status == kConflict)) Prefs::DeleteKey(kUnsentKey);
    // A refusal, such as a second claim on one day, pays nothing either.
    if (!reply.Ok()) {
        // The record of owed gems is untouched here, so a purchase that ended in a conflict can
        // still be paid by LoadData after a later load.
        Log::Info("Save Subs Failed: " + reply.error);
        co_return;
    }
    Log::Info("Save Subs: " + Json::Parse(reply.text)["msgx"].AsString());
    Start(GiveGemsReward(buy));
}

Routine MonthlySubManager::GiveGemsReward(bool buy) {
    // Looked up also for its side effect: it sets rewardIcon, which the pop-up below shows.
    const int gems = static_cast<int>(GetSubscribeData(SubscriptionPerks::Diamond));
    co_await NextFrame();
    if (buy) {
        // A subscription from a mail pays no purchase gems.
        PayOwedGems();
        co_return;
    }
    if (TutorialManager::Instance()->onTutorial) co_return;
    const Ref<RewardManager> rewards = RewardManager::Instance();
    // Clears out earlier rewards, so that only the day's gems are in the list.
    rewards->ClearList();
    rewards->AddCurrencyReward(GlobalEnum::RewardTypes::DIAMOND, gems);
    PopUpController::Instance()->OpenSubReward(FirstWord(currentSubs->subName), ToText(gems), rewardIcon,
                                               kSubscriptionDays - DaysUsed());
}

// The mail's id is matched with iapCode, whereas loads match apiCode. No gems are noted as owed
// here, and an id that fits no offer changes nothing.
void MonthlySubManager::SubsFromMailbox(const std::string& mailId) {
    for (const Shared<SubscriptionItemData>& item : subscriptionItems) {
        if (item->iapCode != mailId) continue;
        currentSubs = item;
        onSubscribe = true;
        Log::Info("Product Name: " + item->apiCode);
        SaveSubscribeData(true);
        return;
    }
}

void MonthlySubManager::BuySubscription(Shared<SubscriptionItemData> offer, Ref<MonthlySubController> screen) {
    monthlySubController = screen;
    currentSubs = std::move(offer);
    onSubscribe = true;
    // Written before the save starts, because GiveGemsReward pays a purchase only if it finds this
    // record.
    Prefs::SetString(
        kGemsOwedKey,
        Json::Object().Set("player", PlayerInfo::instance->GetPlayerID()).Set("offer", currentSubs->apiCode).ToText());
    Prefs::Save();
    SaveSubscribeData(true);
}

// The record counts only for the player and offer it was written for, so after a change of account
// the gems are not paid to someone else.
bool MonthlySubManager::OwesGems() const {
    const Json owed = Json::Parse(Prefs::GetString(kGemsOwedKey));
    return currentSubs && owed["player"].AsString() == PlayerInfo::instance->GetPlayerID() &&
           owed["offer"].AsString() == currentSubs->apiCode;
}

void MonthlySubManager::PayOwedGems() {
    if (!OwesGems()) return;
    // Deleted before paying: both LoadData and GiveGemsReward come here for one purchase, and the
    // second must find nothing.
    Prefs::DeleteKey(kGemsOwedKey);
    if (monthlySubController) {
        monthlySubController->ShowPopUp(currentSubs);
    } else {
        // The same sum that ShowPopUp credits, each part cut to a whole number: 300 at once and 50
        // for the day make 350.
        const int gems = static_cast<int>(GetSubscribeData(SubscriptionPerks::InstantDiamond)) +
                         static_cast<int>(GetSubscribeData(SubscriptionPerks::Diamond));
        PlayerInfo::instance->SetCurrencyAdd(GlobalEnum::CurrencyType::Gems, gems);
        PopUpController::Instance()->OpenSubReward(FirstWord(currentSubs->subName), ToText(gems), rewardIcon,
                                                   kSubscriptionDays - DaysUsed());
    }
    PlayerInfo::instance->WriteAtFrameEnd();
}

// If several lines have the kind, the last one wins. A match also replaces rewardIcon; without one
// the former icon stays.
float MonthlySubManager::GetSubscribeData(SubscriptionPerks perks) {
    if (!onSubscribe || !currentSubs) return 0;
    float quantity = 0;
    for (const SubscriptionRewards& line : currentSubs->subscriptionRewards) {
        if (line.perks != perks) continue;
        quantity = line.quantity;
        rewardIcon = line.icon;
    }
    return quantity;
}

std::string MonthlySubManager::GetSubDuration() const {
    Log::Info("SubDur: " + sub_duration);
    return sub_duration;
}

void MonthlySubManager::ReLoadSubAfterBuy() {
    // Forces the screen to refresh after the load even if `known` does not change.
    reload = true;
    LoadSubData();
}

std::string MonthlySubManager::GetMd5Hash(const std::string& input) { return PlayerInfo::GetMd5Hash(input); }
