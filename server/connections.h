#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct ConnectionLimits {
    // Connections that no worker holds; over it, the one open longest is closed. No more than as many whole requests
    // wait for the workers: the others wait to be accepted.
    std::size_t open = 256;
    std::size_t held = 32 << 20;  // bytes of requests and replies held at once, likewise
    std::size_t head = 64 << 10;  // a request's line and headers; a longer one is closed
    std::size_t body = 2 << 20;   // what is read beyond it is dropped, and the handler sees the body cut
    // For a request to arrive whole, from the connection's opening. As long as the game's own time-outs, since the
    // game sends from its main thread, which a long frame may hold between the connection and the request.
    std::chrono::milliseconds request{10000};
    std::chrono::milliseconds reply{10000};  // for a reply to be taken
    std::size_t workers = 4;
};

// The connections of a listening socket. One thread accepts them and reads each request whole, without blocking, and
// only a whole request goes to a worker, whose reply that thread then writes; so no number of idle, slow or silent
// clients keeps the workers from the others. One request to a connection.
class Connections {
public:
    // Takes a whole request, head and body, and returns the whole reply, or nothing to close the connection.
    // Called on the workers.
    using Answer = std::function<std::string(std::string request)>;

    // Takes over `listening`, which must be listening already.
    Connections(int listening, Answer answer, ConnectionLimits limits = {});
    ~Connections();

    // Closes the socket and every connection without waiting for idle clients; a request that a worker has begun
    // is answered first, and its reply dropped. May be called twice.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace server
