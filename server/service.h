#pragma once

#include <mutex>
#include <string>

#include "server/catalog.h"
#include "server/local_server.h"
#include "server/reply.h"
#include "server/store.h"

namespace server {

// The server without its sockets: finds a request's route and runs it, one at a time, as one transaction.
class Service {
public:
    explicit Service(Options options);

    // For the links that replies carry. Set before the first request.
    void SetBaseUrl(std::string url) { baseUrl = std::move(url); }

    // `form` is a post's body or a get's query, still URL-encoded. Never throws.
    Reply Answer(Method method, const std::string& path, const std::string& form);

private:
    Reply Run(Method method, const std::string& path, const std::string& form);

    const Options options;
    std::mutex mutex;  // guards the store
    // Before the catalog, so that a database that cannot be opened fails the start at once: the game tries again.
    Store store;
    const Catalog catalog;
    std::string baseUrl;
};

}  // namespace server
