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
    const Catalog catalog;
    std::string baseUrl;
    std::mutex mutex;  // guards the store
    Store store;
};

}  // namespace server
