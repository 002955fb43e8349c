/*
 * Keeps a player's mails in one JSON document: the constructor loads it, delivers the scheduled
 * mails that are due and drops the expired ones, and the other methods work on that copy. Nothing
 * is stored until Save, deliveries included. Amounts are kept as text and a missing attachment as
 * "-", so the helpers compare and parse text. The record of received occasions outlives the mails,
 * which keeps a dropped one from being delivered again.
 */
#include "server/mailbox.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace server {
namespace {

constexpr const char* mailboxDocument = "mailbox";
constexpr const char* stateNew = "0";
constexpr const char* stateRead = "1";
constexpr const char* stateClaimed = "2";
constexpr const char* none = "-";

std::string KindText(MailKind kind) { return std::to_string(static_cast<int>(kind)); }

std::string OrNone(const std::string& text) { return text.empty() ? none : text; }

bool IsClaimable(const Json& mail) {
    return mail.at("cat") == KindText(MailKind::Reward) && mail.at("hit") != stateClaimed;
}

Json Attachments(const Mail& mail) {
    Json attachments = {
        {"eqp", OrNone(Join(mail.equipment))}, {"sub", OrNone(mail.subscription)}, {"cst", OrNone(mail.costume)}};
    for (const Currency& currency : currencies) {
        // Each currency is written, even at 0, because AddTo reads them all with at(), which
        // throws on an absent key.
        attachments[currency.key] =
            std::to_string(mail.amounts.contains(currency.key) ? mail.amounts.at(currency.key) : 0);
    }
    return attachments;
}

// A reply has room for one costume and one subscription; a mail with a second waits for the next claim.
bool FitsInto(const Mail& total, const Json& mail) {
    return (total.costume.empty() || mail.at("cst") == none) && (total.subscription.empty() || mail.at("sub") == none);
}

// Mails add up as the game's counts do: past the largest int the sum stops there, where the game would keep it, and
// never wraps to an amount that the game cannot take.
void AddTo(Mail& total, const Json& mail) {
    for (const Currency& currency : currencies) {
        const std::int64_t amount = ParseInt(mail.at(currency.key).get<std::string>()).value_or(0);
        int& sum = total.amounts[currency.key];
        // The sum is made in 64 bits: 2,147,483,000 and 1,000 give 2,147,483,647. A negative
        // amount adds 0.
        sum = static_cast<int>(std::clamp<std::int64_t>(sum + std::max<std::int64_t>(amount, 0), 0, INT_MAX));
    }
    if (mail.at("eqp") != none) total.equipment.push_back(mail.at("eqp"));
    if (mail.at("cst") != none) total.costume = mail.at("cst");
    if (mail.at("sub") != none) total.subscription = mail.at("sub");
}

}  // namespace

Mailbox::Mailbox(const Call& call, Player player) : call(call), player(std::move(player)) {
    // The parameter has been moved from, so only the member still holds the player.
    const Json stored = call.store.Load(this->player, mailboxDocument, Json::object());
    mails = stored.value("mails", Json::array());
    received = stored.value("received", Json::object());
    lastId = stored.value("lastId", 0);
    for (const ScheduledMail& scheduled : call.catalog.mails) DeliverIfDue(scheduled);
    DropExpired();
}

bool Mailbox::HasReceived(const std::string& occasion) const { return received.contains(occasion); }

void Mailbox::Deliver(const std::string& occasion, const Mail& mail) {
    if (HasReceived(occasion)) return;
    received[occasion] = 0;
    Add(mail);
}

bool Mailbox::HasRewards() const { return std::any_of(mails.begin(), mails.end(), IsClaimable); }

void Mailbox::MarkRead(const std::string& id) {
    Json& mail = Find(id);
    // Only a new mail changes; marking a claimed one as read would open it to a second claim.
    if (mail.at("hit") == stateNew) mail["hit"] = stateRead;
}

void Mailbox::Claim(const std::string& id) {
    Json& mail = Find(id);
    if (!IsClaimable(mail)) throw Refusal(Status::AlreadyClaimed, "nothing to claim in this mail");
    mail["hit"] = stateClaimed;
}

Json Mailbox::ClaimAll() {
    if (!HasRewards()) throw Refusal(Status::AlreadyClaimed, "nothing to claim");
    Mail total;
    for (Json& mail : mails) {
        // A mail is taken whole or not at all: of three rewards with costume A, costume B and
        // none, the first and third are claimed, and the second keeps its currencies too. The
        // first claimable mail always fits, so at least one is claimed.
        if (!IsClaimable(mail) || !FitsInto(total, mail)) continue;
        AddTo(total, mail);
        mail["hit"] = stateClaimed;
    }
    return Attachments(total);
}

void Mailbox::Save() const {
    call.store.Save(player, mailboxDocument, {{"mails", mails}, {"received", received}, {"lastId", lastId}});
}

void Mailbox::DropExpired() {
    std::erase_if(mails.get_ref<Json::array_t&>(), [this](const Json& mail) { return mail.at("expires") <= call.now; });
}

// A player who was away gets only the latest round, and gets it with its whole time to run.
void Mailbox::DeliverIfDue(const ScheduledMail& scheduled) {
    const Day sinceFirst = call.Today() - DayOf(player.joined) - scheduled.day;
    if (sinceFirst < 0) return;
    // With day 2 and every 7, a player who joined 18 days ago is 16 days past the first mail, in
    // round 2; if round 0 came last, round 1 is skipped. Without a period the round stays 0, so
    // the mail comes once.
    const Day round = scheduled.every > 0 ? sinceFirst / scheduled.every : 0;
    const std::string occasion = "scheduled/" + scheduled.id;
    // The default of -1 lies below round 0, which makes a first mail due.
    if (received.value(occasion, Day{-1}) >= round) return;
    received[occasion] = round;
    Add(scheduled.mail);
}

void Mailbox::Add(const Mail& mail) {
    const UnixTime expires = call.now + mail.lasts * secondsPerDay;
    Json entry = Attachments(mail);
    // The counter is saved with the mails, so the id of a dropped mail is not given out again.
    entry.update({{"id", std::to_string(++lastId)},
                  {"hit", stateNew},
                  {"cat", KindText(mail.kind)},
                  {"tle", mail.title},
                  {"msg", mail.text},
                  {"img", mail.picture},
                  {"sdt", DateTimeText(call.now)},
                  {"edt", DateTimeText(expires)},
                  {"expires", expires}});
    mails.insert(mails.begin(), entry);
}

// The reference points into the array, so it holds only until a mail is added or dropped.
Json& Mailbox::Find(const std::string& id) {
    for (Json& mail : mails) {
        if (mail.at("id") == id) return mail;
    }
    throw Refusal(Status::NotFound, "no such mail");
}

}  // namespace server
