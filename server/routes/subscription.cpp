// The monthly subscription. One route records both its purchase and each day's claim.
#include "server/routes/routes.h"

namespace server {
namespace {

constexpr const char* subscriptionDocument = "subscription";
constexpr Day subscriptionDays = 30;

struct Subscription {
    std::string id;    // "OFFER-SEQUENCE"; empty for a player who never had one
    Day firstDay = 0;  // lies ahead while days of an earlier one are left
    UnixTime lastClaim = 0;
    std::string receipt;  // of the purchase, to know it when it is posted again

    // The day of the purchase counts, since the game takes 0 for no subscription.
    Day DaysUsed(Day today) const { return id.empty() ? 0 : std::max<Day>(1, today - firstDay + 1); }
    bool IsActive(Day today) const { return !id.empty() && DaysUsed(today) <= subscriptionDays; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Subscription, id, firstDay, lastClaim, receipt)

Subscription LoadSubscription(const Call& call, const Player& player) {
    return call.store.Load(player, subscriptionDocument, Subscription());
}

Reply Load(const Call& call) {
    const Subscription subscription = LoadSubscription(call, call.SignedPlayer());
    return JsonReply({{"sdu", std::to_string(subscription.DaysUsed(call.Today()))},
                      {"sid", subscription.id},
                      {"ldt", subscription.id.empty() ? "" : std::to_string(subscription.lastClaim)}});
}

std::string OfferOf(const std::string& id) { return id.substr(0, id.find('-')); }

// A purchase comes without "jid" when the game could not read the time. It then looks like a claim, and is known
// only by naming an offer that there is nothing to claim from.
bool IsPurchase(const Call& call, const Subscription& current) {
    if (call.form.Has("jid")) return true;
    return !current.IsActive(call.Today()) && OfferOf(call.form.Word("sid")) != OfferOf(current.id);
}

Subscription Purchase(const Call& call, const Subscription& current) {
    std::string receipt;
    if (call.form.Has("jid")) receipt = call.form.Records("jid", "saveDatas", {"packId"}, {"purchaseTime"}).dump();
    if (!receipt.empty() && receipt == current.receipt)
        throw Refusal(Status::AlreadyClaimed, "purchase already recorded");
    return {.id = call.form.Word("sid"),
            .firstDay = current.IsActive(call.Today()) ? current.firstDay + subscriptionDays : call.Today(),
            .lastClaim = call.now,  // the purchase pays the first day's gems
            .receipt = receipt};
}

Subscription ClaimDay(const Call& call, Subscription current) {
    if (!current.IsActive(call.Today())) throw Refusal(Status::AlreadyClaimed, "subscription has ended");
    if (DayOf(current.lastClaim) >= call.Today()) throw Refusal(Status::AlreadyClaimed, "already claimed today");
    current.lastClaim = call.now;
    return current;
}

Reply Save(const Call& call) {
    const Player player = call.SignedPlayer();
    const Subscription current = LoadSubscription(call, player);
    call.store.Save(player, subscriptionDocument,
                    IsPurchase(call, current) ? Purchase(call, current) : ClaimDay(call, current));
    return JsonReply({{"msgx", "200"}});
}

}  // namespace

Routes SubscriptionRoutes() {
    return {
        {Method::Post, "/api/purchase/subscription/load", Load},
        {Method::Post, "/api/purchase/subscription/save", Save},
    };
}

}  // namespace server
