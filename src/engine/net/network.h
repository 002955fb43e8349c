// What lies between the game and every server. It is for the application's options, tests and the driver, and goes
// back to its defaults with the engine.
#pragma once

#include <functional>

#include "engine/net/web_request.h"

enum class NetworkFault {
    None,
    // With these, the server never sees the request.
    Down,     // cannot connect; this is also how to play offline
    Hang,     // no answer, until the time-out
    Error,    // status 500
    Garbage,  // status 200 with a body that is not JSON
    Empty,    // status 200 with an empty body
    // With these, the server acts, and its answer is spoilt on the way back.
    Truncated,  // the body cut in half
    Mistyped,   // every value of a JSON body of the wrong type: texts are arrays, numbers and truths are texts
    // As Mistyped, but the server's status ("msg", "msgx", "log", "message", "error") stays as it was, so that the
    // reply still says it succeeded: every other member is turned, or only one of them, another for each reply.
    MistypedBody,
    MistypedMember,
};

class Network {
public:
    // Seconds of game time that a reply takes without a window, until SetLatency.
    static constexpr float kWindowlessLatency = 0.05f;

    // Holds for the requests sent from now on. Under MistypedMember the seed chooses the member of the first reply to
    // turn, and each reply after it turns the next one.
    static void SetFault(NetworkFault fault, unsigned seed = 0);
    // No reply arrives sooner than this after its request was sent. The server acts at once all the same.
    static void SetLatency(float seconds);

    // Answers in place of every server: return WebReply::WithStatus(200, "{}"), say. An empty one restores the real
    // ones.
    using Responder = std::function<WebReply(const WebRequest&)>;
    static void SetResponder(Responder responder);

    // Without a window a frame waits for each answer, so that a run can be repeated. After this much real time the
    // frames go on, and the request times out in game time.
    static void SetLongestHold(float seconds);

    // Requests started and not yet answered.
    static int PendingCount();
};
