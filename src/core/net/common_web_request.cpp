/*
 * Sends GET and POST requests as coroutines and hands back the body, or nothing on failure. The
 * plain calls go through SendOnce, the others through SendWithRetry, which repeats a failed
 * request after a pause. Took is separate: it judges a reply that the caller already holds.
 */
#include "core/net/common_web_request.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"

namespace {

using Send = PendingReply (*)(WebRequest);

CommonWebRequest::Result SendOnce(Send send, WebRequest request) {
    const WebReply reply = co_await send(std::move(request));
    // A DataProcessingError still yields its text here, while the retrying calls treat it as a
    // failure.
    if (reply.Ok() || reply.result == WebResult::DataProcessingError) co_return reply.text;
    Log::Error("Error: " + reply.error);
    co_return std::nullopt;
}

// Gives the last attempt's reply.
Task<WebReply> SendWithRetry(Send send, WebRequest request) {
    // Whole-number division: 2000 ms gives 2 s, but a delay under 1000 would give no pause.
    constexpr int kPauseSeconds = CommonWebRequest::retryDelay / 1000;
    request.timeout = CommonWebRequest::timeoutSeconds;
    for (int attempt = 1;; ++attempt) {
        // The request is passed without a move, because a later attempt needs it intact.
        const WebReply reply = co_await send(request);
        if (reply.Ok()) co_return reply;
        Log::Error(fmt::format("Attempt {0}: Error: {1}", attempt, reply.error));
        // Checked before the pause, so the last failure returns at once. At worst: three timeouts
        // of 10 s and two pauses of 2 s, 34 s in all.
        if (attempt == CommonWebRequest::maxRetries) {
            Log::Error("Max retry attempts reached. Aborting.");
            co_return reply;
        }
        Log::Info(fmt::format("Retrying in {0} seconds...", kPauseSeconds));
        co_await Seconds(kPauseSeconds);
    }
}

}  // namespace

CommonWebRequest::Result CommonWebRequest::GetRequest(std::string uri) {
    return SendOnce(Http::Get, {.url = std::move(uri)});
}

CommonWebRequest::Result CommonWebRequest::PostRequest(std::string uri, Form form) {
    return SendOnce(Http::Post, {.url = std::move(uri), .form = std::move(form)});
}

CommonWebRequest::Result CommonWebRequest::GetRequestWithRetry(std::string uri) {
    const WebReply reply = co_await SendWithRetry(Http::Get, {.url = uri});
    if (!reply.Ok()) co_return std::nullopt;
    co_return reply.text;
}

CommonWebRequest::Result CommonWebRequest::PostRequestWithRetry(std::string uri, Form form) {
    const WebReply reply = co_await SendWithRetry(Http::Post, {.url = uri, .form = form});
    if (reply.Ok()) co_return reply.text;
    Log::Error("Error Response: " + reply.text);
    co_return std::nullopt;
}

bool CommonWebRequest::Took(const WebReply& reply, std::string_view field) {
    return reply.Ok() && Json::Parse(reply.text)[field].AsString() == "200";
}
