// Requests to a web server, awaited from a routine.
//
//     const WebReply reply = co_await Http::Post({.url = url, .form = {{"pid", id}, {"gem", 20}}, .timeout = 6});
//     if (!reply.Ok()) Log::Error(reply.error);
//
// A request is sent whether or not anyone waits for it, also when its routine is stopped, and quitting gives it up to
// 2 s. Requests to one URL go one at a time, in the order in which they were started.
#pragma once

#include <memory>
#include <optional>

#include "engine/net/web_request.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"

// A request under way. Awaiting it gives the WebReply.
class PendingReply {
public:
    using Slot = std::shared_ptr<std::optional<WebReply>>;
    explicit PendingReply(Slot slot) : slot(std::move(slot)) {}

    bool IsDone() const { return slot->has_value(); }
    // Throws until it is done.
    const WebReply& Reply() const { return slot->value(); }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        wait = Until([slot = slot] { return slot->has_value(); });
        wait.await_suspend(awaiting);
    }
    WebReply await_resume() const { return Reply(); }

private:
    Slot slot;
    Wait wait;
};

struct ImageReply : WebReply {
    Sprite image;  // no picture on failure
};

class Http {
public:
    static PendingReply Get(WebRequest request);
    static PendingReply Post(WebRequest request);
    // Starts when it is awaited. A body that is no picture is a DataProcessingError.
    static Task<ImageReply> GetImage(WebRequest request);
};
