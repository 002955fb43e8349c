/*
 * Tests the server's timed offers and what it keeps of a player's dealings with them: events and
 * discounts, the login calendar, bundles, the daily shop, subscriptions, trials, packs and funds.
 * The fixture's helpers build requests in the several forms these routes take, and mostly return
 * the reply's body, so a test saves something and then loads it to see what was kept. Time moves
 * only when a test adds to `now`. A rule that runs through many of the tests is that a late,
 * repeated or smaller post never takes back what the player already has.
 */
#include <set>

#include "server/text.h"
#include "server_test.h"

namespace {

class OffersTest : public ServerTest {
protected:
    // The device and signature that the game puts at the end of a load's query.
    std::string Sender() const { return "&uid=" + uid + "&sig=" + Sign()["sig"]; }

    // `refreshes` is how often the player has redrawn the shop today, sent as `rch`. It changes
    // only part of the reply, as the stability test below shows.
    Json DailyShop(int refreshes) {
        return Get("/api/purchase/dailyshop?pid=" + pid + "&rch=" + std::to_string(refreshes) + Sender()).Body();
    }

    // A gem claim travels as a log line inside an ordinary save of the record. The reply's `log`
    // is "200" when the claim counts and something else when it doesn't.
    Json ClaimGems(int number) {
        return SaveRecord({{"log_record", "20,daily_shop,ds_diamond_" + std::to_string(number)}}).Body()["log"];
    }

    Json Event(const std::string& path, const std::string& code, Fields fields = {}) {
        fields.insert({{"player_id", pid}, {"event_code", code}, {"uid", uid}, {"sig", Sign()["sig"]}});
        return Post(path, fields).Body();
    }

    Json LoginEvent() { return Event("/api/event/general_load/", "HALLOWEEN2024"); }

    // Drops the reply, so a test learns whether a save was taken only from the next `LoginEvent`.
    void SaveLoginEvent(const std::string& days, const std::string& streak) {
        Event("/api/event/general_save/", "HALLOWEEN2024", {{"day", days}, {"claim", "N"}, {"streak", streak}});
    }

    Json Subscription() { return Signed("/api/purchase/subscription/load").Body(); }

    // Sends no purchase list, which makes it a request for the day's payment. The fixed id
    // "basic-1" doesn't replace the one stored: after a purchase of "basic-2" the state still
    // names that.
    long ClaimSubscription() { return Signed("/api/purchase/subscription/save", {{"sid", "basic-1"}}).status; }

    // The purchase is stamped with the test's clock, so its days count from the current `now`. The
    // list goes as JSON text inside a form field.
    long Subscribe(const std::string& id) {
        const Json purchase = {{"packId", id}, {"purchaseTime", now.load()}};
        const Json list = {{"saveDatas", Json::array({purchase})}};
        return Signed("/api/purchase/subscription/save", {{"sid", id}, {"jid", list.dump()}}).status;
    }

    // Posts a list under the long field names and returns what is then stored.
    Json SaveList(const std::string& path, const std::string& field, const std::string& entries) {
        const Fields fields = {{"game_id", "4"},
                               {"player_id", pid},
                               {"uid", uid},
                               {"signature", Sign()["sig"]},
                               {field, R"({"saveDatas":)" + entries + "}"}};
        EXPECT_EQ(Post(path, fields).status, 200);
        // Reads the list back with a separate load, so the result is what was stored and not an
        // echo of the post.
        return Get(path + "?pid=" + pid + Sender()).Body()["saveDatas"];
    }
};

}  // namespace

TEST_F(OffersTest, SomethingIsOnEveryDay) {
    for (int i = 0; i < 40; ++i, now += day) {
        std::set<std::string> running;
        for (const Json& event : Get("/api/event/list/").Body()) {
            if (event["sts"] == "Y" && event["erm"] > 0) running.insert(event["ety"]);
            // Holds for events that are not running as well: the end time and the remaining
            // seconds must agree at the moment of the request.
            EXPECT_EQ(event["edt"], std::to_string(now + event["erm"].get<int>()));
        }
        EXPECT_TRUE(running.contains("limited") && running.contains("monthly") && running.contains("competition"));

        const Json discounts = Get("/admin/discount/4.json").Body();
        EXPECT_EQ(discounts.size(), 6);
        EXPECT_GT(discounts["dmd"][0]["prd"], now.load());
        // Comparing two truth values with NE asks for exactly one of them to be true, so one of
        // these two discounts has a `prd` of 0 each day, and never both.
        EXPECT_NE(discounts["mth"][0]["prd"] == 0, discounts["gfn"][0]["prd"] == 0) << "they take turns";
    }
}

// The clock starts twelve hours before the day turns. One second short of that the card is still
// taken and `next` points one second ahead; at the turn a new one is offered.
TEST_F(OffersTest, TheLoginEventOffersOneCardADay) {
    EXPECT_EQ(LoginEvent()["streak"], "0,0,0,0,0,0");
    EXPECT_EQ(LoginEvent()["claim"], "Y");
    SaveLoginEvent("5", "0,0,0,0,0,0");
    now += 12 * hour - 1;
    EXPECT_EQ(LoginEvent()["claim"], "N");
    EXPECT_EQ(LoginEvent()["next"], now + 1);

    now += 1;
    SaveLoginEvent("5", "1,0,0,0,0,0");
    // A lower day and an empty streak are both ignored: day 5 and the first box stay, and today's
    // card is still on offer.
    SaveLoginEvent("4", "");
    const Json state = LoginEvent();
    EXPECT_EQ(state["claim"], "Y");
    EXPECT_EQ(state["day"], 5);
    EXPECT_EQ(state["streak"], "1,0,0,0,0,0");
}

TEST_F(OffersTest, ANewRoundStartsTheLoginCalendarAgain) {
    SaveLoginEvent("1", "0,0,0,0,0,0");
    now += day;
    SaveLoginEvent("2", "1,0,0,0,0,0");
    const std::int64_t left = LoginEvent()["e_rem"];
    // Makes sure the jump below passes at least one turn of the day, so that the card offered in
    // the round's last second is a new day's.
    ASSERT_GT(left, 2 * day);

    now += left - 1;  // the round's last second
    EXPECT_EQ(LoginEvent()["day"], 2);
    EXPECT_EQ(LoginEvent()["claim"], "Y");
    now += 1;
    const Json fresh = LoginEvent();
    EXPECT_EQ(fresh["day"], 0);
    EXPECT_EQ(fresh["streak"], "0,0,0,0,0,0");
    EXPECT_EQ(fresh["claim"], "Y");
    EXPECT_EQ(fresh["e_sts"], "Y");
    EXPECT_GT(fresh["e_rem"], 30 * day);

    // A late post of the old round, and a box not yet earned, change nothing.
    SaveLoginEvent("3", "1,0,0,0,0,0");
    EXPECT_EQ(LoginEvent()["day"], 0);
    // The day and the streak are judged apart: day 1 is taken, while the box sent along with it is
    // not.
    SaveLoginEvent("1", "1,0,0,0,0,0");
    EXPECT_EQ(LoginEvent()["day"], 1);
    EXPECT_EQ(LoginEvent()["claim"], "N");
    EXPECT_EQ(LoginEvent()["streak"], "0,0,0,0,0,0");
}

TEST_F(OffersTest, BundlesStayBought) {
    EXPECT_EQ(Event("/api/s/event/general_save", "TIDEFESTIVAL", {{"bundle", "0,1,0"}})["msg"], "200");
    // The second post leaves out the first one's bundle, yet both stay: 0,1,0 and 0,0,1 merge to
    // 0,1,1, filled up with zeros to eight places. Unlike the login calendar, this state outlives
    // the event's rounds.
    Event("/api/s/event/general_save", "TIDEFESTIVAL", {{"bundle", "0,0,1"}});
    EXPECT_EQ(Event("/api/event/general_load/", "TIDEFESTIVAL")["bundle"], "0,1,1,0,0,0,0,0");
    now += 40 * day;  // into later rounds of the event
    EXPECT_EQ(Event("/api/event/general_load/", "TIDEFESTIVAL")["bundle"], "0,1,1,0,0,0,0,0");
    EXPECT_EQ(Event("/api/event/general_load/", "NOSUCHEVENT")["message"], 404);
}

// Player ids count up, so knowing one is no right to the player's login cards, bundles or answers.
TEST_F(OffersTest, OnlyThePlayersOwnDeviceReadsOrChangesTheirState) {
    // Kept before the login below, which points `pid` and `uid` at the second device's player.
    const std::string victim = pid;
    const std::string victimDevice = uid;
    Login("device-b");
    const std::string answers = R"([{"cat":"GNQ","qst":1,"asw":"2"}])";
    const std::string votes = R"({"stageFeedbacks":[{"upp":1,"dwn":0,"stg":1,"res":1}]})";
    // The second signature fits the player id and device sent with it, so it is refused only
    // because the device isn't that player's. The third sends the same signature beside the
    // victim's device, which it doesn't fit.
    const std::pair<Fields, long> senders[] = {
        {{}, 400},                                                                    // as before: the id alone
        {{{"uid", uid}, {"sig", server::Md5Hex("4" + victim + uid)}}, 403},           // a signature of another device
        {{{"uid", victimDevice}, {"sig", server::Md5Hex("4" + victim + uid)}}, 401},  // a forged one
    };
    for (const auto& [sender, status] : senders) {
        // A structured binding can't be captured by reference everywhere, hence the named capture.
        // `fields` is taken by value, so adding the sender leaves the caller's map as it was for
        // the next post.
        const auto post = [&, &sender = sender](const std::string& path, Fields fields) {
            fields.insert(sender.begin(), sender.end());
            return Post(path, fields).status;
        };
        const Fields login = {{"player_id", victim}, {"event_code", "HALLOWEEN2024"}};
        EXPECT_EQ(post("/api/event/general_load/", login), status);
        Fields claim = login;
        claim.insert({{"day", "1"}, {"claim", "N"}, {"streak", "0,0,0,0,0,0"}});
        EXPECT_EQ(post("/api/event/general_save/", claim), status);
        const Fields bundles = {{"player_id", victim}, {"event_code", "TIDEFESTIVAL"}, {"bundle", "1,1,1,1,1,1,1,1"}};
        EXPECT_EQ(post("/api/s/event/general_save", bundles), status);
        EXPECT_EQ(post("/api/event/general_save", bundles), status);
        EXPECT_EQ(
            post("/admin/demographic/answer_save", {{"gid", "4"}, {"pid", victim}, {"lan", "ind"}, {"asw", answers}}),
            status);
        EXPECT_EQ(post("/admin/vote/save", {{"gid", "4"}, {"pid", victim}, {"jsn", votes}}), status);
        // The loads of the day's gem claims, packs and funds read as much.
        std::string query;
        for (const auto& [name, value] : sender) query += "&" + name + "=" + value;
        for (const std::string load : {"dailyshop?rch=3&pid=", "chapterpack/?pid=", "growthfund/?pid="}) {
            EXPECT_EQ(Get("/api/purchase/" + load + victim + query).status, status) << load;
        }
    }

    // A refusing status alone wouldn't show that nothing was written, so the victim logs in again
    // and must find day 0, an open card and no bundles.
    Login(victimDevice);
    const Json state = LoginEvent();
    EXPECT_EQ(state["day"], 0);
    EXPECT_EQ(state["claim"], "Y");
    EXPECT_EQ(Event("/api/event/general_load/", "TIDEFESTIVAL")["bundle"], "0,0,0,0,0,0,0,0");
}

TEST_F(OffersTest, TheDailyShopIsStableForADayAndARefreshCount) {
    const Json shop = DailyShop(2);
    EXPECT_EQ(shop["time_left"], 12 * hour);
    Start();
    // The same day and count give the same shop after a restart. A different count leaves
    // `product` alone but changes `re_product`.
    EXPECT_EQ(DailyShop(2), shop);
    EXPECT_EQ(DailyShop(3)["product"], shop["product"]);
    EXPECT_NE(DailyShop(1)["re_product"], shop["re_product"]);

    std::set<std::string> assortments;
    std::set<std::string> rarities;
    for (int i = 0; i < 30; ++i, now += day) {
        const Json today = DailyShop(3);
        const auto products = server::Split(today["product"].get<std::string>());
        // Six different names also mean at least six entries, which the indexing on the next line
        // relies on.
        ASSERT_EQ(std::set(products.begin(), products.end()).size(), 6);
        EXPECT_TRUE(products[0] == "ds_diamond" && products[1].ends_with("scroll") && products[2].ends_with("scroll"));
        assortments.insert(today["product"]);
        for (const std::string& rarity : server::Split(today["rarity"].get<std::string>())) rarities.insert(rarity);
    }
    // Thirty days must bring more than twenty different assortments, so some repeats are allowed
    // but a nearly fixed shop is not.
    EXPECT_GT(assortments.size(), 20);
    EXPECT_EQ(rarities, (std::set<std::string>{"1", "2", "3"}));
}

TEST_F(OffersTest, DailyGemsAreClaimedThreeTimesAndLeaveTheRecordAlone) {
    const Json record = Login();
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(ClaimGems(number), "200");
        // Each number counts once a day; the repeat is refused and `free_ds` stays at the number
        // of claims made.
        EXPECT_NE(ClaimGems(number), "200");
        EXPECT_EQ(DailyShop(3)["free_ds"], number);
    }
    EXPECT_NE(ClaimGems(4), "200");
    // The claims went through the route that saves the record, yet the record that a login returns
    // must be the same as before them.
    EXPECT_EQ(Login(), record);
    now += day;
    EXPECT_EQ(DailyShop(3)["free_ds"], 0);
    EXPECT_EQ(ClaimGems(1), "200");
}

TEST_F(OffersTest, ASubscriptionPaysOnceADayForThirtyDays) {
    EXPECT_EQ(Subscription(), Json({{"sdu", "0"}, {"sid", ""}, {"ldt", ""}}));
    EXPECT_EQ(Subscribe("basic-2"), 200);
    EXPECT_EQ(Subscribe("basic-2"), 409);
    for (int used = 1; used <= 30; ++used, now += day) {
        // The purchase itself pays the first day, so a claim on that day is refused. From the
        // second day on the first claim pays and the next one doesn't, and `ldt` holds the time of
        // the last payment.
        EXPECT_EQ(ClaimSubscription(), used == 1 ? 409 : 200);
        EXPECT_EQ(ClaimSubscription(), 409);
        EXPECT_EQ(Subscription(),
                  Json({{"sdu", std::to_string(used)}, {"sid", "basic-2"}, {"ldt", std::to_string(now)}}));
    }
    // The loop has moved the clock to the 31st day: nothing more is paid, `sdu` reads 31, and a
    // new purchase is accepted and counts from 1 again.
    EXPECT_EQ(ClaimSubscription(), 409);
    EXPECT_EQ(Subscription()["sdu"], "31");
    EXPECT_EQ(Subscribe("basic-3"), 200);
    EXPECT_EQ(Subscription()["sdu"], "1");
}

TEST_F(OffersTest, ASecondSubscriptionAddsItsDays) {
    EXPECT_EQ(ClaimSubscription(), 200) << "a first purchase may come without its time";
    now += 10 * day;
    Subscribe("basic-1");
    now += 49 * day;
    // Two purchases make 60 days. This is 10 + 49 = 59 days after the first, so the 60th day, and
    // it reads as 60 - 30 = 30, the last day of the second purchase. No day was claimed in
    // between, so `sdu` follows the clock and not the claims.
    EXPECT_EQ(Subscription()["sdu"], "30");
}

TEST_F(OffersTest, TrialsMergeByCodeAndAClaimIsFinal) {
    EXPECT_EQ(Signed("/api//purchase/trial").Body(), Json({{"msg", "200"}, {"trc", ""}, {"sts", ""}}));
    Signed("/api//purchase/trial", {{"trc", "A,B"}, {"sts", "2,1"}});
    // A is already at 2 and isn't set back to 1, while C is added behind A and B. The next post
    // raises B from 1 to 2.
    Signed("/api//purchase/trial", {{"trc", "C,A"}, {"sts", "1,1"}});
    Signed("/api//purchase/trial", {{"trc", "B"}, {"sts", "2"}});
    // Two codes with one state don't pair up, so the post is refused whole and neither D nor E
    // appears in the final list.
    EXPECT_EQ(Signed("/api//purchase/trial", {{"trc", "D,E"}, {"sts", "1"}}).status, 400);
    EXPECT_EQ(Signed("/api//purchase/trial").Body(), Json({{"msg", "200"}, {"trc", "A,B,C"}, {"sts", "2,2,1"}}));
}

TEST_F(OffersTest, PacksAndFundsAreNeverLost) {
    const std::string packs = "/api/purchase/chapterpack/";
    SaveList(packs, "chptpck", R"([{"packId":"cp0","purchaseTime":5}])");
    // Only the new pack is posted, but the stored list keeps the earlier one beside it.
    EXPECT_EQ(SaveList(packs, "chptpck", R"([{"packId":"cp1","purchaseTime":6}])").size(), 2);

    const std::string funds = "/api/purchase/growthfund/";
    // Before any save the basic fund is already there as bought. The text itself is compared, so
    // the order of the keys and the lack of spaces count too.
    EXPECT_EQ(Get(funds + "?pid=" + pid + Sender()).text,
              R"({"saveDatas":[{"buy":1,"claimCount":0,"fundId":"fund_basic"}]})");
    SaveList(funds, "grwthfnd",
             R"([{"fundId":"fund_basic","buy":1,"claimCount":4},{"fundId":"b","buy":1,"claimCount":0}])");
    // Each number keeps its larger value: `fund_basic` stays at 4 claims against the 0 posted, and
    // `b` stays bought while its claims rise from 0 to 2.
    EXPECT_EQ(SaveList(funds, "grwthfnd",
                       R"([{"fundId":"fund_basic","buy":1,"claimCount":0},{"fundId":"b","buy":0,"claimCount":2}])"),
              Json::parse(R"([{"fundId":"fund_basic","buy":1,"claimCount":4},{"fundId":"b","buy":1,"claimCount":2}])"));
}
