// The daily shop, discounts, trial runs, chapter packs and growth funds.
#include <numeric>
#include <random>

#include "server/routes/routes.h"

namespace server {
namespace {

constexpr const char* gemClaimDocument = "daily_gems";
constexpr const char* trialDocument = "trials";
constexpr const char* packDocument = "chapter_packs";
constexpr const char* fundDocument = "growth_funds";
constexpr int refreshesPerDay = 3;
constexpr int gemClaimsPerDay = 3;
constexpr int scrollSlots = 2;
constexpr int equipmentSlots = 3;
constexpr SenderFields longNames = {.game = "game_id", .player = "player_id", .signature = "signature"};

// Draws without repeats for as long as the pool allows. The standard distributions differ between libraries.
void DrawProducts(const std::vector<std::string>& pool, int count, std::mt19937& random,
                  std::vector<std::string>& products) {
    std::vector<std::string> left;
    for (int i = 0; i < count; ++i) {
        if (left.empty()) left = pool;
        const auto drawn = left.begin() + static_cast<std::ptrdiff_t>(random() % left.size());
        products.push_back(*drawn);
        left.erase(drawn);
    }
}

int DrawRarity(const std::vector<int>& weights, std::mt19937& random) {
    auto roll = static_cast<int>(random() % std::accumulate(weights.begin(), weights.end(), 0U));
    int rarity = 0;
    while (roll >= 0) roll -= weights.at(rarity++);
    return rarity;
}

struct Assortment {
    std::vector<std::string> products;
    std::vector<std::string> rarities;
};

// Nothing is stored: the same player, day and refresh count always deal the same.
Assortment Deal(const Call& call, const Player& player, int refreshesLeft) {
    const DailyShop& shop = call.catalog.dailyShop;
    std::seed_seq seed{ParseInt(player.id).value_or(0), static_cast<int>(call.Today()), refreshesLeft};
    std::mt19937 random(seed);
    Assortment assortment{.products = {shop.gems}};
    DrawProducts(shop.scrolls, scrollSlots, random, assortment.products);
    DrawProducts(shop.equipment, equipmentSlots, random, assortment.products);
    for (int slot = 0; slot < equipmentSlots; ++slot) {
        assortment.rarities.push_back(std::to_string(DrawRarity(shop.rarityWeights, random)));
    }
    return assortment;
}

int GemClaimsToday(const Call& call, const Player& player) {
    const Json claims = call.store.Load(player, gemClaimDocument, {{"day", 0}, {"count", 0}});
    return claims.at("day") >= call.Today() ? claims.at("count").get<int>() : 0;
}

// The loads name the player as the saves do, and are signed so too, with no game id: the day's gem claims, packs and
// funds are one player's own.
constexpr SenderFields loadSender = {.game = nullptr};

Reply LoadDailyShop(const Call& call) {
    const Player player = call.SignedPlayer({}, loadSender);
    const Assortment first = Deal(call, player, refreshesPerDay);
    const Assortment refreshed = Deal(call, player, call.form.Int("rch", 0, refreshesPerDay));
    return JsonReply({{"product", Join(first.products)},
                      {"rarity", Join(first.rarities)},
                      {"re_product", Join(refreshed.products)},
                      {"re_rarity", Join(refreshed.rarities)},
                      {"time_left", StartOf(call.Today() + 1) - call.now},
                      {"free_ds", GemClaimsToday(call, player)}});
}

// Which of the day's claims "GEMS,daily_shop,ds_diamond_N" is.
int GemClaimNumber(const std::string& logRecord) {
    constexpr std::string_view mark = ",daily_shop,ds_diamond_";
    const std::size_t at = logRecord.find(mark);
    const std::optional<int> number =
        at == std::string::npos ? std::nullopt : ParseInt(logRecord.substr(at + mark.size()));
    if (!number) RefuseField("log_record");
    return *number;
}

Reply LoadDiscounts(const Call& call) {
    Json families = Json::object();
    for (const auto& [family, discount] : call.catalog.discounts) {
        const UnixTime end = discount.schedule.IsOpen(call.now) ? discount.schedule.End(call.now) : 0;
        families[family].push_back({{"dsc", Join(discount.percentages)}, {"prd", end}});
    }
    return JsonReply(families);
}

// Merges records into a stored list, matched by their id. The merged record is the greater of the two in each
// member, so a status, a purchase or a count of claims never falls.
Json MergeUpwards(Json stored, const Json& posted, const char* id) {
    for (const Json& record : posted) {
        const auto known =
            std::find_if(stored.begin(), stored.end(), [&](const Json& old) { return old.at(id) == record.at(id); });
        if (known == stored.end()) {
            stored.push_back(record);
            continue;
        }
        for (const auto& [key, value] : record.items()) (*known)[key] = std::max(known->at(key), value);
    }
    return stored;
}

Json PostedTrials(const Form& form) {
    const std::vector<std::string> codes = Split(form.Text("trc"));
    const std::vector<std::string> statuses = Split(form.Text("sts"));
    if (codes.size() != statuses.size()) RefuseField("sts");
    Json trials = Json::array();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].empty()) RefuseField("trc");
        if (statuses[i] != "0" && statuses[i] != "1" && statuses[i] != "2") RefuseField("sts");
        trials.push_back({{"code", codes[i]}, {"status", statuses[i]}});
    }
    return trials;
}

// Reads, and first writes when the request carries codes.
Reply Trials(const Call& call) {
    const Player player = call.SignedPlayer();
    Json trials = call.store.Load(player, trialDocument, Json::array());
    if (call.form.Has("trc")) {
        trials = MergeUpwards(trials, PostedTrials(call.form), "code");
        call.store.Save(player, trialDocument, trials);
    }
    std::vector<std::string> codes;
    std::vector<std::string> statuses;
    for (const Json& trial : trials) {
        codes.push_back(trial.at("code"));
        statuses.push_back(trial.at("status"));
    }
    return JsonReply({{"msg", "200"}, {"trc", Join(codes)}, {"sts", Join(statuses)}});
}

Json OwnedPacks(const Call& call, const Player& player) { return call.store.Load(player, packDocument, Json::array()); }

Reply LoadPacks(const Call& call) {
    return JsonReply({{"saveDatas", OwnedPacks(call, call.SignedPlayer({}, loadSender))}});
}

Reply SavePacks(const Call& call) {
    const Player player = call.SignedPlayer({}, longNames);
    const Json posted = call.form.Records("chptpck", "saveDatas", {"packId"}, {"purchaseTime"});
    call.store.Save(player, packDocument, MergeUpwards(OwnedPacks(call, player), posted, "packId"));
    return Accepted();
}

Json Funds(const Call& call, const Player& player) {
    const Json basic = {{"fundId", "fund_basic"}, {"buy", 1}, {"claimCount", 0}};
    return call.store.Load(player, fundDocument, Json::array({basic}));
}

Reply LoadFunds(const Call& call) { return JsonReply({{"saveDatas", Funds(call, call.SignedPlayer({}, loadSender))}}); }

Reply SaveFunds(const Call& call) {
    const Player player = call.SignedPlayer({}, longNames);
    const Json posted = call.form.Records("grwthfnd", "saveDatas", {"fundId"}, {"buy", "claimCount"});
    // The game reads funds by position, so the posted order leads.
    call.store.Save(player, fundDocument, MergeUpwards(posted, Funds(call, player), "fundId"));
    return Accepted();
}

}  // namespace

// The game tells a refused claim from a lost connection by "log", so this one refusal has status 200.
Reply ClaimDailyGems(const Call& call, const Player& player) {
    const int number = GemClaimNumber(call.form.Text("log_record"));
    if (number <= GemClaimsToday(call, player) || number > gemClaimsPerDay) return JsonReply({{"log", "409"}});
    call.store.Save(player, gemClaimDocument, {{"day", call.Today()}, {"count", number}});
    return JsonReply({{"log", "200"}});
}

Routes ShopRoutes() {
    return {
        {Method::Get, "/api/purchase/dailyshop", LoadDailyShop}, {Method::Get, "/admin/discount/4.json", LoadDiscounts},
        {Method::Post, "/api/purchase/trial", Trials},           {Method::Get, "/api/purchase/chapterpack", LoadPacks},
        {Method::Post, "/api/purchase/chapterpack", SavePacks},  {Method::Get, "/api/purchase/growthfund", LoadFunds},
        {Method::Post, "/api/purchase/growthfund", SaveFunds},
    };
}

}  // namespace server
