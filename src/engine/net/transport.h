#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/web_request.h"

// Moves requests over the network without blocking. It keeps no time-outs: the caller cancels what takes too long.
class Transport {
public:
    using Id = int;

    Transport();
    ~Transport();

    // A POST when there is a body, else a GET.
    Id Send(const std::string& url, const std::optional<std::string>& body);
    // Does what can be done now, first waiting up to so many seconds for something to do.
    void Pump(double wait = 0);
    // The reply once it is complete; the transfer is then forgotten.
    std::optional<WebReply> TakeReply(Id id);
    void Cancel(Id id);

private:
    struct Transfer;

    void CollectFinished();

    void* multi;  // libcurl's handle
    Id lastId = 0;
    std::map<Id, std::unique_ptr<Transfer>> transfers;
};
