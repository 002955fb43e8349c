#pragma once

#include <string>

#include "server/call.h"

namespace server {

// A player's mailbox for the length of one request. Opening it drops expired mails and delivers those that are due.
class Mailbox {
public:
    Mailbox(const Call& call, Player player);

    bool HasReceived(const std::string& occasion) const;
    // Delivers a mail, unless one came for the same occasion before.
    void Deliver(const std::string& occasion, const Mail& mail);

    // Newest first, in the form the game reads.
    const Json& Mails() const { return mails; }
    bool HasRewards() const;

    void MarkRead(const std::string& id);
    void Claim(const std::string& id);
    // Returns the attachments of all that it claimed, as those of one mail.
    Json ClaimAll();

    void Save() const;

private:
    void DropExpired();
    void DeliverIfDue(const ScheduledMail& scheduled);
    void Add(const Mail& mail);
    Json& Find(const std::string& id);

    const Call& call;
    Player player;
    Json mails;
    Json received;  // by occasion, the round that came last
    int lastId = 0;
};

}  // namespace server
