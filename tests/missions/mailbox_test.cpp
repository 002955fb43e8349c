/*
 * Drives the mailbox screen through claims, failures and slow, empty or odd lists. Most tests use
 * the usual test server; some put in a responder that writes the list itself and notes what is
 * asked. Payments are checked by comparing the whole wallet before and after, so a wrong kind of
 * reward fails as well as a wrong amount. Latency, faults and responders are set on the network as
 * a whole, so the tests put them back after use.
 */
#include "missions/mailbox/mailbox_manager.h"

#include <algorithm>

#include "core/record/player_info.h"
#include "engine/net/network.h"
#include "engine/storage/json.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace {

constexpr char kWelcome[] = "WELCOME TO THE MARCH";  // 2000 coins, 100 gems, 2 silver keys and flip-flops
constexpr char kGift[] = "VERSION 1.0.0 GIFT";       // 50 gems and 15 energy
constexpr char kUnreachable[] = "The mailbox cannot be reached. Try again later.";

class MailboxTest : public GameTest {
protected:
    void OpenMailbox() {
        Open("Mailbox");
        // The loading sign goes away when the list has been dealt with, so rows can be tapped from
        // here on.
        WaitFor([] { return !Screen().loadingMail->IsActive(); }, "the mails");
    }
    void CloseRewards() {
        Play(2.5f);
        Tap("TapToClose");
        Play(0.5f);
    }
    static MailboxManager& Screen() { return *Find<MailboxManager>(); }
    static Button& ClaimButton() { return *Screen().claimButton; }

    // Holds each kind of thing that the two reward mails pay. The defaulted == compares member by
    // member, and the items are compared by their number only.
    struct Wallet {
        int coins, gems, keys, energy;
        size_t items;
        bool operator==(const Wallet&) const = default;
    };
    static Wallet Held() {
        const PlayerInfo& player = Player();
        return {player.playerCoins, player.playerGems, player.silverKey, player.GetEnergy(),
                player.equipmentInventory.size()};
    }
};

// The reply comes after the player has tapped again and opened another mail: the tapped mail is paid, once.
TEST_F(MailboxTest, AClaimPaysWhatWasTappedOnce) {
    Boot(Account::Veteran);
    OpenMailbox();
    const Wallet before = Held();
    Network::SetLatency(3);
    Tap(kWelcome);
    Play(0.6f);
    Tap("Message/Panel/Claim");
    // Calls the claim directly, past the disabled button, so that the screen's own guard against a
    // second claim is tested too.
    Screen().ClaimReward();
    EXPECT_FALSE(ClaimButton().interactable);
    Tap("Message/Panel/Close");
    Play(0.6f);
    Tap(kGift);
    // The reply takes three seconds. With the 0.6 already played it comes while the gift is open,
    // which must not make the gift count as claimed.
    Play(3);
    Network::SetLatency(Network::kWindowlessLatency);
    CloseRewards();

    EXPECT_EQ(Held(),
              (Wallet{before.coins + 2000, before.gems + 100, before.keys + 2, before.energy, before.items + 1}));
    EXPECT_EQ(Player().equipmentInventory.back()->eqId, "eq_boots_flip_flops");
    // The open message is the other mail's, and still to be claimed.
    EXPECT_TRUE(ClaimButton().object->IsActive());
    EXPECT_TRUE(ClaimButton().interactable);

    // The server knows it is claimed, after a restart too.
    Reboot();
    OpenMailbox();
    Tap(kWelcome);
    Play(0.6f);
    EXPECT_FALSE(ClaimButton().object->IsActive());
}

TEST_F(MailboxTest, AFailedClaimPaysNothingAndMayBeTriedAgain) {
    Boot(Account::Veteran);
    OpenMailbox();
    const Wallet before = Held();
    Tap(kGift);
    Play(0.6f);
    Network::SetFault(NetworkFault::Error);
    Tap("Message/Panel/Claim");
    Play(1);
    EXPECT_EQ(Held(), before);
    EXPECT_TRUE(ClaimButton().interactable);
    // The player is told, rather than left to wonder at a tap that did nothing; claim all too.
    EXPECT_TRUE(Shows(kUnreachable));
    Tap("OK");
    Tap("Message/Panel/Close");
    Play(0.6f);
    // A second kind of fault, this time for claim all. The wallet must be the same after both.
    Network::SetFault(NetworkFault::Down);
    Tap("Claim All");
    Play(1);
    EXPECT_EQ(Held(), before);
    EXPECT_TRUE(Shows(kUnreachable));
    Tap("OK");
    Tap(kGift);
    Play(0.6f);

    // Neither failed attempt may have marked the mail as claimed: with the fault gone it still
    // pays in full, and once.
    Network::SetFault(NetworkFault::None);
    Tap("Message/Panel/Claim");
    Play(1);
    CloseRewards();
    EXPECT_EQ(Held(), (Wallet{before.coins, before.gems + 50, before.keys, before.energy + 15, before.items}));
}

TEST_F(MailboxTest, ClaimAllPaysEveryMailOnce) {
    Boot(Account::Veteran);
    OpenMailbox();
    const Wallet before = Held();
    Tap("Claim All");
    Play(1);
    CloseRewards();
    // The two reward mails added up: 100 + 50 gems, the welcome's coins, keys and item, and the
    // gift's energy.
    EXPECT_EQ(Held(),
              (Wallet{before.coins + 2000, before.gems + 150, before.keys + 2, before.energy + 15, before.items + 1}));
    EXPECT_FALSE(Screen().btnClaimAll->interactable);
    EXPECT_EQ(Screen().mailItemList.size(), 3u);
    for (const auto& mail : Screen().mailDataList) {
        // Claimed mails stay in the list, which is why it still has three rows. A mail of another
        // category has nothing to claim and must stay new.
        const bool reward = mail.mail_category == static_cast<int>(MailboxItem::Category::Reward);
        EXPECT_EQ(mail.mail_hit, reward ? MailboxItem::kClaimed : MailboxItem::kNew) << mail.mail_title;
    }
}

TEST_F(MailboxTest, ClaimAllNamesTheGameFirstAndTheDeviceLast) {
    Boot(Account::Veteran);
    Form claimAll;
    Json inbox = Json::Object();
    inbox.Set("noi", "1").Set("bst", "True");
    Json mail = Json::Object();
    mail.Set("id", "7").Set("hit", "0").Set("cat", "2").Set("tle", "Gift").Set("msg", "A gift");
    mail.Set("edt", (DateTime::Now() + TimeSpan::FromHours(12)).ToText()).Set("img", "-");
    // Amounts travel as text and start at "0"; the next line then gives the gems their own.
    for (const char* key : {"cin", "gem", "svk", "gdk", "peg", "esn", "wps", "ams", "acs"}) mail.Set(key, "0");
    mail.Set("gem", "5").Set("eqp", "-").Set("sub", "-").Set("cst", "-");
    inbox.Set("ibx", Json::Array().Add(mail));
    Network::SetResponder([&](const WebRequest& request) {
        if (request.url.ends_with("inbox_claim_all")) claimAll = request.form;
        return WebReply::WithStatus(200, request.url.ends_with("inbox_load") ? inbox.ToText() : "{}");
    });
    OpenMailbox();
    Tap("Claim All");
    Play(1);
    // The responder refers to locals of this test, so it is taken out before they end.
    Network::SetResponder({});

    std::vector<std::string> names;
    for (const FormField& field : claimAll) names.push_back(field.name);
    // Compared as a list, so the order of the fields counts and not only their names.
    EXPECT_EQ(names, (std::vector<std::string>{"gid", "pid", "uid", "sig"}));
    EXPECT_EQ(claimAll.at(3).value, Player().Signature());
}

// With a slow server the mailbox says nothing of being empty before the list comes, and then shows every mail at once;
// a picture lands in its message when it comes.
TEST_F(MailboxTest, ASlowListShowsNoEmptyNoteAndItsMailsBeforeTheirPictures) {
    Boot(Account::Veteran);
    constexpr float kLatency = 3;
    Network::SetLatency(kLatency);
    Open("Mailbox");
    PlayFrames(2);
    const auto emptyNoteShows = [] { return Shows("Your mailbox is empty."); };
    EXPECT_TRUE(Screen().loadingMail->IsActive());
    EXPECT_FALSE(emptyNoteShows());
    EXPECT_FALSE(Screen().btnClaimAll->interactable);

    // The limit is twice the latency, since the list needs a full trip to the server. The rows
    // must not wait for the pictures, which take further trips.
    WaitFor([] { return !Screen().mailItemList.empty(); }, "the mails", 2 * kLatency);
    EXPECT_EQ(Screen().mailItemList.size(), 3u);
    EXPECT_FALSE(Screen().loadingMail->IsActive());
    EXPECT_FALSE(emptyNoteShows());
    EXPECT_TRUE(Screen().btnClaimAll->interactable);
    for (const auto& mail : Screen().mailDataList) EXPECT_FALSE(mail.mail_image) << mail.mail_title;

    Tap(kWelcome);
    Play(0.6f);
    // The titles are stored in mixed case and shown in capitals, hence ToUpper. The reference is
    // read again while waiting below, so it relies on the list not being rebuilt in the meantime.
    const auto& welcome =
        *std::ranges::find(Screen().mailDataList, kWelcome, [](const auto& mail) { return ToUpper(mail.mail_title); });
    EXPECT_TRUE(Screen().pictureLoading->IsActive());
    WaitFor([&welcome] { return static_cast<bool>(welcome.mail_image); }, "its picture", 4 * kLatency);
    EXPECT_FALSE(Screen().pictureLoading->IsActive());
    EXPECT_TRUE(Screen().rewardImageHold->object->IsActive());
    EXPECT_EQ(Screen().rewardImageHold->sprite, welcome.mail_image);
    Network::SetLatency(Network::kWindowlessLatency);
}

TEST_F(MailboxTest, AnEmptyListSaysSoOnceItHasCome) {
    Boot(Account::Veteran);
    Network::SetResponder([](const WebRequest& request) {
        return WebReply::WithStatus(
            200, request.url.ends_with("inbox_load") ? R"({"noi":"0","bst":"False","ibx":[]})" : "{}");
    });
    Network::SetLatency(1);
    Open("Mailbox");
    PlayFrames(2);
    EXPECT_FALSE(Shows("Your mailbox is empty."));
    WaitFor([] { return !Screen().loadingMail->IsActive(); }, "the list");
    PlayFrames(2);
    EXPECT_TRUE(Shows("Your mailbox is empty."));
    EXPECT_FALSE(Screen().emptyMailText->IsActive());  // which says that it cannot be reached
    EXPECT_FALSE(Screen().btnClaimAll->interactable);
    Network::SetLatency(Network::kWindowlessLatency);
    Network::SetResponder({});
}

// A server of the test's own: what the screen makes of odd mails, and what it asks for.
TEST_F(MailboxTest, ReadsTheServersMailsAsTheyCome) {
    Boot(Account::Veteran);
    std::vector<std::string> asked;
    Json inbox = Json::Object();
    // The count promises far more mails than the list holds. The rows must follow the list, which
    // has one.
    inbox.Set("noi", "2000000000").Set("bst", "true");  // more than it sends
    Json mail = Json::Object();
    mail.Set("id", "7").Set("hit", "0").Set("cat", "2").Set("tle", "Odd").Set("msg", "Odd mail");
    // The expiry is set twelve hours from now, so whenever the test runs the mail has less than a
    // day left.
    mail.Set("edt", (DateTime::Now() + TimeSpan::FromHours(12)).ToText()).Set("img", "../secret file.svg");
    for (const char* key : {"cin", "gem", "svk", "gdk", "peg", "esn", "wps", "ams", "acs"}) mail.Set(key, "0");
    // Three rewards are set: gems, an item and a costume. The "-" and the amounts left at "0" must
    // give no tile.
    mail.Set("gem", "150000").Set("eqp", "xx_boots_flip_flops").Set("sub", "-").Set("cst", "BW01");
    inbox.Set("ibx", Json::Array().Add(mail));
    Network::SetResponder([&](const WebRequest& request) {
        asked.push_back(request.url);
        return WebReply::WithStatus(200, request.url.ends_with("inbox_load") ? inbox.ToText() : "{}");
    });
    OpenMailbox();
    const auto pictures = [&asked] {
        return std::ranges::count_if(asked, [](const std::string& url) { return Contains(url, "message_sponsor"); });
    };
    WaitFor([&] { return pictures() > 0; }, "the picture");  // it comes after the row
    Play(0.5f);
    Network::SetResponder({});

    EXPECT_EQ(Screen().mailItemList.size(), 1u);
    EXPECT_EQ(pictures(), 1);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_TRUE(asked[0].ends_with("inbox_load")) << asked[0];
    // The slash and the space are escaped, so the name stays one segment of the address and does
    // not change the path that is asked for.
    EXPECT_TRUE(asked[1].ends_with("page/message_sponsor/..%2Fsecret%20file.svg")) << asked[1];
    EXPECT_FALSE(Screen().btnClaimAll->interactable);  // only "True" enables it
    EXPECT_TRUE(Shows("Expires Less Than 1d"));
    Tap("ODD");
    Play(0.6f);
    const auto& tiles = Screen().rewardItemList;
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->rewardType, RewardType::Costume);  // a costume comes first
    EXPECT_EQ(tiles[1]->rewardAmountText->text, "150.00K");
    // The prefix "xx" from the mail is replaced by "eq", the form that the game's equipment ids
    // have.
    EXPECT_EQ(tiles[2]->GetEqName(), "eq_boots_flip_flops");
}

TEST(MailboxRules, CostumeOwnersAndEquipmentIds) {
    EXPECT_EQ(MailboxManager::GetCharNumberByCode("BW01"), 4);
    EXPECT_EQ(MailboxManager::GetCharNumberByCode("OL02"), 3);
    EXPECT_EQ(MailboxManager::GetCharNumberByCode("VG01"), 5);  // Vorgan's, whose costume is shown as won
    // A code without a known owner gives 0 instead of some character's number.
    EXPECT_EQ(MailboxManager::GetCharNumberByCode("XX01"), 0);
    // What stands before the first underscore is replaced by "eq". Without an underscore nothing
    // is left to keep, and the result is the bare "eq".
    EXPECT_EQ(MailboxManager::RewriteEquipmentId("item_armor_barrel"), "eq_armor_barrel");
    EXPECT_EQ(MailboxManager::RewriteEquipmentId("barrel"), "eq");
    EXPECT_EQ(MailboxManager::ExpiryText("not a date"), "");
    // Small amounts are written out with a space between thousands, large ones cut to two decimals
    // and a letter.
    EXPECT_EQ(MailboxRewardItem::SetNumber(1234), "1 234");
    EXPECT_EQ(MailboxRewardItem::SetNumber(2'500'000), "2.50M");
}

}  // namespace
