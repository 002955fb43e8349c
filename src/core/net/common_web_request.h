// One request, with or without retries. The result is the reply's body, or nothing after a logged failure.
//
//     const std::optional<std::string> text = co_await CommonWebRequest::PostRequestWithRetry(url, form);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/web_request.h"
#include "engine/scene/routine.h"

class CommonWebRequest {
public:
    using Result = Task<std::optional<std::string>>;

    static constexpr int maxRetries = 3;       // the first attempt included
    static constexpr int retryDelay = 2000;    // milliseconds
    static constexpr int timeoutSeconds = 10;  // of each attempt

    static Result GetRequest(std::string uri);
    static Result PostRequest(std::string uri, Form form);
    static Result GetRequestWithRetry(std::string uri);
    static Result PostRequestWithRetry(std::string uri, Form form);

    // Whether a save's answer is the server's word that it took it: "200" in FIELD of a JSON body. A 200 with any other
    // body proves nothing, since a spoilt answer may come from a server that never saw the request.
    static bool Took(const WebReply& reply, std::string_view field = "msg");
};
