/*
 * Tests the player's mailbox through the server's HTTP interface: what arrives in it, what a claim
 * pays and when a mail is gone. Codes, version gifts and the calendar put mails in, `Titled` finds
 * them by title, and `Hit` or the claim-all request takes what they hold. Time passes only when a
 * test adds to `now`, and `Start` brings the server up again on the stored data, which shows what
 * outlives a restart. The last test covers the news list with its pictures and links.
 */
#include "server/store.h"
#include "server_test.h"

namespace {

class MailTest : public ServerTest {
protected:
    Json Inbox() { return Signed("/api//redeem/inbox_load").Body(); }

    // Loads the inbox anew on each call, so the result shows the effect of the request just made.
    // Callers use `.at(0)`, which throws and so fails the test when no such mail exists.
    std::vector<Json> Titled(const std::string& title) {
        std::vector<Json> found;
        // Held in a variable because the loop runs over a reference into it; a temporary could be
        // gone before the first pass.
        const Json inbox = Inbox();
        for (const Json& mail : inbox["ibx"]) {
            if (mail["tle"] == title) found.push_back(mail);
        }
        return found;
    }

    // A `hit` of "1" marks the mail as read and "2" claims it. The status tells a first claim
    // (200) from a refused one (409) and from an unknown or expired mail (404).
    long Hit(const Json& mail, const std::string& hit) {
        return Signed("/api//redeem/inbox_claim", {{"idi", mail["id"]}, {"hit", hit}}, {"idi"}).status;
    }

    // 200, or the number that the redeem screen reads.
    int Redeem(const std::string& code) {
        const Response response = Signed("/api//redeem/", {{"cde", code}, {"src", "1_redeem"}}, {"cde"});
        return response.status == 200 ? 200 : response.Body()["message"].get<int>();
    }
};

}  // namespace

TEST_F(MailTest, ARewardIsClaimedOnce) {
    const Json inbox = Inbox();
    EXPECT_EQ(inbox["bst"], "True");
    EXPECT_EQ(inbox["noi"], std::to_string(inbox["ibx"].size()));
    const Json welcome = Titled("Welcome to the march").at(0);
    const Fields expected = {{"hit", "0"}, {"cat", "2"}, {"gem", "100"},
                             {"gdk", "0"}, {"sub", "-"}, {"edt", "2025-02-05 12:00:00"}};
    for (const auto& [name, value] : expected) EXPECT_EQ(welcome[name], value);
    EXPECT_EQ(Get("/www/page/message_sponsor/" + welcome["img"].get<std::string>()).status, 200);

    EXPECT_EQ(Hit(welcome, "1"), 200);
    EXPECT_EQ(Hit(welcome, "2"), 200);
    Start();
    EXPECT_EQ(Hit(welcome, "1"), 200) << "a late mark as read must not reopen it";
    EXPECT_EQ(Hit(welcome, "2"), 409);
    EXPECT_EQ(Hit(Titled("Duna's field notes").at(0), "2"), 409);
    EXPECT_EQ(Hit({{"id", "999"}}, "2"), 404);
    EXPECT_EQ(Inbox()["bst"], "False");
}

// The welcome mail, still unclaimed here, holds 100 of the 400 gems. The whole body is compared,
// so an extra or missing field fails too, and a second call finds nothing left to claim.
TEST_F(MailTest, ClaimAllAddsUpTheAttachments) {
    for (const char* code : {"WILDMARCH", "ROOKIE", "SNACKPASS"}) ASSERT_EQ(Redeem(code), 200);
    EXPECT_EQ(Signed("/api//redeem/inbox_claim_all").Body(), Json::parse(R"({
        "cin":"7000", "gem":"400", "svk":"2", "gdk":"1", "peg":"30", "esn":"0", "wps":"10", "ams":"0", "acs":"0",
        "eqp":"eq_armor_beach_shirt,eq_boots_flip_flops", "sub":"sub_basic", "cst":"-"})"));
    EXPECT_EQ(Signed("/api//redeem/inbox_claim_all").status, 409);
}

// A mailbox whose gifts add up past the largest int gives that much, which the game takes, rather than a negative sum,
// which it would refuse as no answer of the server's while the server has marked the mails claimed.
TEST_F(MailTest, ClaimAllStopsAtTheLargestCount) {
    ASSERT_EQ(Redeem("WILDMARCH"), 200);
    // The server has to be down while the test edits its data directly, and the block below closes
    // the test's own store before `Start` opens the data again.
    server.reset();
    {
        server::Store store(dataDir);
        const server::Player player = store.FindPlayer(pid).value();
        Json mailbox = store.Load(player, "mailbox", Json::object());
        // The welcome mail and the code's mail are both here, so the sum is at least 4000000000,
        // well past 2147483647.
        for (Json& mail : mailbox.at("mails")) mail["gem"] = "2000000000";
        store.Save(player, "mailbox", mailbox);
    }
    Start();
    EXPECT_EQ(Signed("/api//redeem/inbox_claim_all").Body()["gem"], "2147483647");
}

TEST_F(MailTest, MailsExpireAndWeeklyOnesReturn) {
    const Json welcome = Titled("Welcome to the march").at(0);
    EXPECT_TRUE(Titled("Weekly supply drop").empty());
    now += day;
    EXPECT_EQ(Hit(Titled("Weekly supply drop").at(0), "2"), 200);
    // The claimed supply drop has given way to a single new one with `hit` back at "0"; missed
    // weeks do not pile up.
    now += 40 * day;
    ASSERT_EQ(Titled("Weekly supply drop").size(), 1);
    EXPECT_EQ(Titled("Weekly supply drop").at(0)["hit"], "0");
    EXPECT_TRUE(Titled("Welcome to the march").empty());
    // The copy taken on the first day still carries the id, but an expired mail can no longer be
    // claimed by it.
    EXPECT_EQ(Hit(welcome, "2"), 404);
}

// 406 stands for an empty or unknown code, 425 for one that is not valid yet, 424 for one this
// player has used, 498 for one that has run out and 412 for one whose uses are all taken.
TEST_F(MailTest, ARefusedCodeSaysWhy) {
    EXPECT_EQ(Redeem(""), 406);
    EXPECT_EQ(Redeem("NOSUCHCODE"), 406);
    EXPECT_EQ(Redeem("HOMERUN"), 425);
    EXPECT_EQ(Redeem("WILDMARCH"), 200);
    EXPECT_EQ(Redeem("WILDMARCH"), 424);
    EXPECT_EQ(Titled("Your WILDMARCH reward").size(), 1);
    now += 7 * day;
    EXPECT_EQ(Redeem("ROOKIE"), 498);
    EXPECT_EQ(Redeem("HOMERUN"), 200);
    for (int player = 1; player <= 4; ++player) {
        // Each login is a new player on a new device, so the fourth is refused because of the
        // total over all players, not because of an earlier use of its own.
        Login("device-" + std::to_string(player));
        EXPECT_EQ(Redeem("SNACKPASS"), player <= 3 ? 200 : 412);
    }
}

TEST_F(MailTest, EachVersionSendsOneGift) {
    // The repeated "1.1" is answered with 200 as well, but adds no second gift.
    for (const std::string version : {"1.1", "1.1", "1.2"}) {
        Start(version);
        EXPECT_EQ(Signed("/api/redeem/reward_version", {{"ver", version}}).status, 200);
        EXPECT_EQ(Titled("Version " + version + " gift").size(), 1);
    }
    EXPECT_EQ(Signed("/api/redeem/reward_version", {{"ver", "7.0"}}).status, 400);
}

TEST_F(MailTest, NewsHasPicturesAndWorkingLinks) {
    const Json news = Get("/api/get_news/").Body();
    ASSERT_FALSE(news["nws"].empty());
    EXPECT_EQ(news["tot"], std::to_string(news["nws"].size()));
    EXPECT_EQ(news["nws"][1]["created"], "2025-01-05 00:00:00");
    EXPECT_EQ(news["nws"][1]["menu"], 2);
    for (const Json& item : news["nws"]) {
        EXPECT_TRUE(Get("/www/page/image_news/" + item["image_url"].get<std::string>()).text.starts_with("<svg"));
        const std::string link = item["link"];
        if (!link.empty()) EXPECT_TRUE(Contains(Get(link.substr(baseUrl.size())).text, "<h1>")) << link;
    }
}
