/*
 * Passes on only a positive time, so a failed request and a reply without a usable number, both
 * read as 0, end in the same empty result.
 */
#include "missions/server_time.h"

#include "core/debug_logger.h"
#include "core/net/config.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"

Task<std::optional<int>> AskServerTime(float timeout) {
    constexpr char url_time[] = "get_time";
    const WebReply reply = co_await Http::Get({.url = Config::URL() + url_time, .timeout = timeout});
    const int now = reply.Ok() ? Json::Parse(reply.text)["i_time_now"].AsInt() : 0;
    if (now > 0) co_return now;
    DebugLogger::Error("Request time error");
    co_return std::nullopt;
}
