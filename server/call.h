#pragma once

#include <string>

#include "server/catalog.h"
#include "server/form.h"
#include "server/reply.h"
#include "server/store.h"
#include "server/text.h"

namespace server {

inline constexpr const char* gameId = "4";

// The names under which a request carries its sender. A request without a game id has null for it; the signature
// still covers the game's.
struct SenderFields {
    const char* game = "gid";
    const char* player = "pid";
    const char* signature = "sig";
};

// One request, with all that a route needs to answer it.
struct Call {
    Form form;
    std::string fileName;  // the path's last segment
    UnixTime now = 0;
    Store& store;
    const Catalog& catalog;
    const std::string& version;
    const std::string& baseUrl;

    Day Today() const { return DayOf(now); }
    void RequireGame(const char* field = "gid") const;
    // The sender, who must have signed the given fields, the game id, the player id and that player's own device id.
    Player SignedPlayer(std::initializer_list<const char*> signedFields = {}, SenderFields names = {}) const;
    // The player of that id, who need only exist: what a signed request names, before its signature is checked.
    Player NamedPlayer(const char* field = "pid") const;
};

inline Reply JsonReply(const Json& body) { return {body.dump()}; }
inline Reply Accepted() { return JsonReply({{"msg", "200"}}); }

}  // namespace server
