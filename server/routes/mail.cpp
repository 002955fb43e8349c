// The mailbox, and what arrives in it: redeemed codes and the gift for a new version.
#include "server/mailbox.h"
#include "server/routes/routes.h"

namespace server {
namespace {

constexpr int wishRead = 1;
constexpr int wishClaim = 2;

Reply LoadInbox(const Call& call) {
    const Mailbox mailbox(call, call.SignedPlayer());
    mailbox.Save();
    return JsonReply({{"noi", std::to_string(mailbox.Mails().size())},
                      {"bst", mailbox.HasRewards() ? "True" : "False"},
                      {"ibx", mailbox.Mails()}});
}

// A "hit" of 2 claims the mail named by "idi", and 1 only marks it as read.
Reply OpenOrClaim(const Call& call) {
    Mailbox mailbox(call, call.SignedPlayer({"idi"}));
    if (call.form.Int("hit", wishRead, wishClaim) == wishClaim) {
        mailbox.Claim(call.form.Text("idi"));
    } else {
        mailbox.MarkRead(call.form.Text("idi"));
    }
    mailbox.Save();
    return Accepted();
}

Reply ClaimAll(const Call& call) {
    Mailbox mailbox(call, call.SignedPlayer());
    const Json attachments = mailbox.ClaimAll();
    mailbox.Save();
    return JsonReply(attachments);
}

Reply Redeem(const Call& call) {
    const Player player = call.SignedPlayer({"cde"});
    const auto found = call.catalog.codes.find(call.form.Text("cde"));
    if (found == call.catalog.codes.end()) throw Refusal(Status::UnknownCode, "unknown code");
    const auto& [name, code] = *found;

    Mailbox mailbox(call, player);
    // Checked and delivered under the same key, so a second try by this player finds the first.
    const std::string occasion = "code/" + name;
    // Days since the player joined: 0 on the day itself, 1 on the next. A joining day later than
    // today also counts as 0.
    const Day day = std::max<Day>(0, call.Today() - DayOf(player.joined));
    if (mailbox.HasReceived(occasion)) throw Refusal(Status::CodeAlreadyClaimed, "code already claimed");
    if (day < code.firstDay) throw Refusal(Status::CodeNotOpenYet, "code not open yet");
    // The last day is still open: with firstDay 2 and lastDay 5, days 2 to 5 pass and day 6 is
    // refused. A code without a last day does not expire.
    if (code.lastDay && day > *code.lastDay) throw Refusal(Status::CodeExpired, "code expired");
    // Count adds to a stored counter, so this check stays last and the refusals above use up no
    // stock. A code without a stock is not counted at all.
    if (code.stock && call.store.Count(occasion) > *code.stock)
        throw Refusal(Status::CodeOutOfStock, "code out of stock");

    mailbox.Deliver(occasion, code.mail);
    mailbox.Save();
    return Accepted();
}

// The game asks at every start, so a repeat is no error.
Reply RewardVersion(const Call& call) {
    Mailbox mailbox(call, call.SignedPlayer());
    if (call.form.Text("ver") != call.version) throw Refusal(Status::BadRequest, "not the newest version");
    // A copy, because the title is filled in below and the catalog's own text must keep its
    // placeholder.
    Mail gift = call.catalog.versionGift;
    gift.title = ReplaceAll(gift.title, "{version}", call.version);
    // The version is part of the key, so the next version is a new occasion with a gift of its
    // own.
    mailbox.Deliver("version/" + call.version, gift);
    mailbox.Save();
    return Accepted();
}

}  // namespace

Routes MailRoutes() {
    return {
        {Method::Post, "/api/redeem", Redeem},
        {Method::Post, "/api/redeem/reward_version", RewardVersion},
        {Method::Post, "/api/redeem/inbox_load", LoadInbox},
        {Method::Post, "/api/redeem/inbox_claim", OpenOrClaim},
        {Method::Post, "/api/redeem/inbox_claim_all", ClaimAll},
    };
}

}  // namespace server
