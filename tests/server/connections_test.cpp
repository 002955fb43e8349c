/*
 * Tests `server::Connections` over real loopback sockets, with a handler that echoes the request
 * it was given. `Echo` opens a listening port and builds the server on it, `Connect` plays a
 * client that may send a whole request, a part of one or nothing, and `Received` tells an answer,
 * a silent close and a connection still open apart. Each test sets only the limits it is about and
 * keeps its own client sockets, which it closes at its end. Several steps depend on short sleeps,
 * which give the server's threads time to see one event before the next.
 */
#include "server/connections.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Binding to port 0 lets the system pick a free port, so tests never clash over a fixed one;
// `getsockname` then reads the choice back. Clients can connect as soon as `listen` returns, since
// the system queues them until they are accepted.
int Listen(int& port) {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr("127.0.0.1")}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listening, SOMAXCONN), 0);
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return listening;
}

int Connect(int port, const std::string& sent) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr("127.0.0.1")}};
    EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    if (!sent.empty()) EXPECT_EQ(send(client, sent.data(), sent.size(), 0), std::ssize(sent));
    return client;
}

// What the server sends before it closes; nullopt when it is still open after `wait`. A connection closed with
// bytes unread is reset.
std::optional<std::string> Received(int client, std::chrono::milliseconds wait) {
    // 3000ms becomes 3 s and 0 us, 200ms becomes 0 s and 200000 us. A `wait` of zero would mean no
    // timeout at all, and `recv` could block for good.
    const timeval timeout{.tv_sec = wait.count() / 1000, .tv_usec = wait.count() % 1000 * 1000};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string received;
    char buffer[256];
    for (;;) {
        const ssize_t size = recv(client, buffer, sizeof buffer, 0);
        if (size == 0) return received;
        // A reset counts as a close and keeps the bytes that came before it; a timeout gives
        // nullopt, even if some bytes had arrived.
        if (size < 0) return errno == ECONNRESET ? std::optional(received) : std::nullopt;
        received.append(buffer, size);
    }
}

// The request is its own reply, given after `thinking`.
server::Connections Echo(int& port, server::ConnectionLimits limits, std::chrono::milliseconds thinking = 0ms) {
    return server::Connections(
        Listen(port),
        [thinking](std::string request) {
            std::this_thread::sleep_for(thinking);
            return request;
        },
        limits);
}

}  // namespace

// Six connections under a limit of four cost the first two their place: one with a head begun, one
// that never sent a byte. The four that stay open each use up their full 200ms.
TEST(Connections, ClosesTheOneOpenLongestOverTheLimits) {
    int port = 0;
    const server::Connections connections = Echo(port, {.open = 4, .held = 1000});
    std::vector<int> quiet;
    for (int i = 0; i < 6; ++i) quiet.push_back(Connect(port, i == 0 ? "GET / HTTP/1.1\r\n" : ""));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Received(quiet[i], i < 2 ? 3000ms : 200ms).has_value(), i < 2) << i;

    // A head of 900 bytes puts the held bytes over 1000 with the next connection's 200.
    const int large = Connect(port, "GET / HTTP/1.1\r\n" + std::string(884, 'h'));
    // Lets the server read the 900 bytes first, so that the next request, 203 bytes long, is what
    // takes the total to 1103.
    std::this_thread::sleep_for(50ms);
    const std::string request = "GET / HTTP/1.1\r\nX: " + std::string(180, 'x') + "\r\n\r\n";
    const int answered = Connect(port, request);
    EXPECT_EQ(Received(answered, 3000ms), request);
    EXPECT_EQ(Received(large, 3000ms), "");
    for (const int client : quiet) close(client);
    close(large);
    close(answered);
}

// The late client sends 5 of its 10 body bytes. That is already over the body limit of 4, yet it
// gets no answer: a body is cut only once it has arrived whole. The long head is 116 bytes without
// a blank line.
TEST(Connections, ClosesAConnectionWhoseRequestIsLateOrTooLongAndCutsALongBody) {
    int port = 0;
    const server::Connections connections = Echo(port, {.head = 100, .body = 4, .request = 300ms});
    const int late = Connect(port, "POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\n12345");
    const int longHead = Connect(port, "GET / HTTP/1.1\r\n" + std::string(100, 'h'));
    const int longBody = Connect(port, "POST / HTTP/1.1\r\ncontent-length:  10 \r\n\r\n1234567890");
    EXPECT_EQ(Received(longHead, 3000ms), "");
    EXPECT_EQ(Received(late, 3000ms), "");
    EXPECT_EQ(Received(longBody, 3000ms), "POST / HTTP/1.1\r\ncontent-length:  10 \r\n\r\n1234");
    for (const int client : {late, longHead, longBody}) close(client);
}

TEST(Connections, AnswersEveryWholeRequestOfABurstOverTheLimitWhileTheWorkersAreBehind) {
    int port = 0;
    const server::Connections connections = Echo(port, {.open = 8, .workers = 1}, 5ms);
    std::vector<int> clients;
    std::vector<std::string> requests;
    for (int i = 0; i < 60; ++i) {
        // The number in the path makes each request unique, so an echo sent to the wrong client
        // fails the comparison.
        requests.push_back("GET /" + std::to_string(i) + " HTTP/1.1\r\n\r\n");
        clients.push_back(Connect(port, requests.back()));
    }
    // One worker at 5ms a request needs at least 300ms for all sixty, so most of them wait while
    // far more than eight connections are open.
    for (std::size_t i = 0; i < clients.size(); ++i) EXPECT_EQ(Received(clients[i], 5000ms), requests[i]) << i;
    for (const int client : clients) close(client);
}

// A connection whose request comes a moment late, as the game's may after a long frame, is not taken for the oldest
// idle one while the workers are busy with the others.
TEST(Connections, KeepsALateRequestWhileTheWorkersAreBusy) {
    int port = 0;
    const server::Connections connections = Echo(port, {.open = 4, .workers = 1}, 100ms);
    const int late = Connect(port, "");
    std::this_thread::sleep_for(50ms);
    std::vector<int> busy;
    for (int i = 0; i < 4; ++i) busy.push_back(Connect(port, "GET / HTTP/1.1\r\n\r\n"));
    // Five connections are now open under a limit of four, and the oldest has still sent nothing.
    // This is the moment at which it could be dropped.
    std::this_thread::sleep_for(50ms);
    const std::string request = "GET /late HTTP/1.1\r\n\r\n";
    ASSERT_EQ(send(late, request.data(), request.size(), 0), std::ssize(request));
    EXPECT_EQ(Received(late, 3000ms), request);
    for (const int client : busy) EXPECT_EQ(Received(client, 3000ms), "GET / HTTP/1.1\r\n\r\n");
    for (const int client : busy) close(client);
    close(late);
}
