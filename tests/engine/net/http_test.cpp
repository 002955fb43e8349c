/*
 * Sends requests through Http to a real server in the same process and checks both the reply and
 * what the server got to see. The server has threads of its own, while game time moves on only as
 * frames are played, so Await plays frames until a reply is there. Network's settings add latency,
 * faults and made-up answers on top. Some tests measure game time and others real time, according
 * to which of the two must not run on.
 */
#include "engine/net/http.h"

#include <httplib.h>

#include <future>

#include "engine/base/clock.h"
#include "engine/net/network.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace {

using Lines = std::vector<std::string>;

// A real server on a free port. It echoes the target and the body, and remembers the bodies it was posted.
class HttpTest : public EngineTest {
protected:
    HttpTest() {
        server.set_tcp_nodelay(true);
        // Each connection carries one request, so none stays open and keeps a server thread busy
        // after its answer.
        server.set_keep_alive_max_count(1);
        // The server takes the first handler that matches, so the particular paths must be
        // registered before the two that match everything.
        server.Get("/missing", [](auto&, httplib::Response& response) {
            response.status = 404;
            response.body = R"({"message":3})";
        });
        server.Get("/picture", [](auto&, httplib::Response& response) {
            response.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4"/>)";
        });
        // Keeps its server thread waiting, without an answer, until the destructor lets it go.
        server.Post("/silent", [this](auto&, auto&) { released.wait(); });
        server.Get(".*", [](const httplib::Request& request, auto& response) { response.body = request.target; });
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test reads the list through Posted.
            const std::scoped_lock lock(mutex);
            posted.push_back(request.body);
            response.body = request.target + " " + request.body;
        });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so base is complete by now. The constructor
        // then waits until the server says that it is running.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        // The release must come first: a handler still waiting in /silent would keep the server
        // from finishing, and join would not return.
        release.set_value();
        server.stop();
        thread.join();
    }

    WebReply Await(const PendingReply& pending) {
        EXPECT_TRUE(PlayUntil([&] { return pending.IsDone(); }, 60));
        return pending.Reply();
    }
    // Hands out a copy, so the caller can compare it while more requests come in.
    Lines Posted() {
        const std::scoped_lock lock(mutex);
        return posted;
    }

    std::string base;

private:
    httplib::Server server;
    std::thread thread;
    std::promise<void> release;
    // Shared, so that several silent requests can wait for the one release, and declared after the
    // promise that it is made from.
    std::shared_future<void> released = release.get_future();
    std::mutex mutex;
    Lines posted;
};

// Takes the request by value, since the routine outlives the call. The string behind the pointer
// must outlive the routine, or the routine must be stopped before.
Routine PostAndKeep(WebRequest request, std::string* text) { *text = (co_await Http::Post(request)).text; }

Routine FetchImage(std::string url, std::optional<ImageReply>* reply) { *reply = co_await Http::GetImage({url}); }

TEST_F(HttpTest, AFormArrivesInOrderEscapedAndWithItsEmptyValues) {
    std::string text;
    StartDetached(
        PostAndKeep({base + "/api//save", {{"z", "a&b=é +"}, {"pid", ""}, {"gem", 20}, {"hp", 0.5f}}}, &text));
    Play(1);
    // The fields keep the order they were given in, unsorted. The é goes out as its two UTF-8
    // bytes, the space as %20 and the plus as %2B, and the double slash in the path is left alone.
    EXPECT_EQ(text, "/api//save z=a%26b%3D%C3%A9%20%2B&pid=&gem=20&hp=0.5");
    // An address that already has a query gets its fields after an "&" and no second "?".
    EXPECT_EQ(Await(Http::Get({base + "/load?a=1", {{"b", "x y"}}})).text, "/load?a=1&b=x%20y");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBody) {
    const WebReply reply = Await(Http::Get({base + "/missing"}));
    EXPECT_EQ(reply.ResultName(), "ProtocolError");
    EXPECT_EQ(reply.error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(reply.text, R"({"message":3})");
}

TEST_F(HttpTest, OnlyHttpsMayLeaveTheMachine) {
    for (const char* url :
         {"http://192.0.2.1/", "http://127.0.0.1.invalid/", "http://127.0.0.1@192.0.2.1/", "file:///etc/passwd"}) {
        EXPECT_EQ(Await(Http::Get({url})).error, "Insecure connection not allowed") << url;
    }
    // The true loopback address passes that check and fails later, at connecting to a port where
    // nobody listens.
    EXPECT_EQ(Await(Http::Get({"http://127.0.0.1:1/"})).error, "Cannot connect to destination host");
    EXPECT_EQ(Await(Http::Get({""})).result, WebResult::ConnectionError);
}

TEST_F(HttpTest, RequestsToOneUrlWaitForEachOtherAndOthersDoNot) {
    // The latency holds back the reply and not the sending. The first request and the one to
    // /other reach the server at once, while the second to /save is sent when the first is done,
    // after one second.
    Network::SetLatency(1);
    const PendingReply first = Http::Post({base + "/save", {{"n", 1}}});
    const PendingReply second = Http::Post({base + "/save", {{"n", 2}}});
    Http::Post({base + "/other", {{"n", 3}}});

    Play(0.9f);
    EXPECT_EQ(Posted(), (Lines{"n=1", "n=3"}));
    EXPECT_FALSE(first.IsDone());
    Play(0.3f);
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(second.IsDone());
    EXPECT_EQ(Posted(), (Lines{"n=1", "n=3", "n=2"}));
}

TEST_F(HttpTest, ASilentServerStopsHoldingFramesAndTimesOutInGameTime) {
    // Limits how long frames stand still in real time for an answer. After that game time runs on,
    // so the 6 seconds pass without the test taking as long.
    Network::SetLongestHold(0.05f);
    EXPECT_EQ(Await(Http::Post({.url = base + "/silent", .timeout = 6})).error, "Request timeout");
    EXPECT_NEAR(Time::Now(), 6, 0.1);
}

TEST_F(HttpTest, WithAWindowASilentServerHoldsUpNeitherFramesNorOtherRequests) {
    options.windowless = false;
    Restart();
    // A hold this long would show in the real time measured below if frames were held at all.
    Network::SetLongestHold(60);
    const auto start = std::chrono::steady_clock::now();
    const PendingReply silent = Http::Post({base + "/silent"});
    const PendingReply quick = Http::Get({base + "/time"});
    ASSERT_TRUE(PlayUntil([&] {
        // Frames alone pass too fast in real time; the short sleep gives the server a chance to
        // answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return quick.IsDone();
    }));
    EXPECT_EQ(quick.Reply().text, "/time");
    EXPECT_FALSE(silent.IsDone());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(HttpTest, FaultsKeepRequestsFromTheServer) {
    const auto postUnder = [&](NetworkFault fault) {
        Network::SetFault(fault);
        return Await(Http::Post({base + "/save"}));
    };
    EXPECT_EQ(postUnder(NetworkFault::Hang).error, "Request timeout");
    // The request sets no time-out of its own, so the 30 seconds are the default, counted in game
    // time.
    EXPECT_NEAR(Time::Now(), 30, 0.1);
    EXPECT_EQ(postUnder(NetworkFault::Down).result, WebResult::ConnectionError);
    EXPECT_EQ(postUnder(NetworkFault::Error).status, 500);
    const WebReply garbage = postUnder(NetworkFault::Garbage);
    EXPECT_TRUE(garbage.Ok() && !Json::TryParse(garbage.text));
    const WebReply empty = postUnder(NetworkFault::Empty);
    EXPECT_TRUE(empty.Ok() && empty.text.empty());
    // None of the five faulty requests above may have got through to the server.
    EXPECT_TRUE(Posted().empty());

    EXPECT_TRUE(postUnder(NetworkFault::None).Ok());
}

TEST_F(HttpTest, SpoilingFaultsLetTheServerActAndSpoilItsAnswer) {
    const auto postUnder = [&](NetworkFault fault, const std::string& body) {
        Network::SetFault(fault);
        return Await(Http::Post({base + "/save", {{"n", body}}})).text;
    };
    // The whole answer would be "/save n=1234", 12 characters, and the fault leaves the first 6.
    EXPECT_EQ(postUnder(NetworkFault::Truncated, "1234"), "/save ");
    EXPECT_EQ(postUnder(NetworkFault::Mistyped, "5"), "/save n=5") << "a body that is no JSON stays as it is";
    EXPECT_EQ(Posted(), (Lines{"n=1234", "n=5"}));

    Network::SetResponder(
        [](const WebRequest&) { return WebReply::WithStatus(200, R"({"gem":"50","n":[3,{"ok":true}],"none":null})"); });
    // Strings turn into an empty list, and numbers, booleans and null into a string, while lists
    // and objects are kept and spoiled inside.
    EXPECT_EQ(postUnder(NetworkFault::Mistyped, ""),
              R"({"gem":[],"n":["mistyped",{"ok":"mistyped"}],"none":"mistyped"})");

    // The status stays, so that the reply still claims success; the one-member form turns another member each time.
    Network::SetResponder(
        [](const WebRequest&) { return WebReply::WithStatus(200, R"({"msg":"200","gem":"50","n":[3],"log":"200"})"); });
    EXPECT_EQ(postUnder(NetworkFault::MistypedBody, ""), R"({"msg":"200","gem":[],"n":["mistyped"],"log":"200"})");
    Network::SetFault(NetworkFault::MistypedMember, 1);
    EXPECT_EQ(Await(Http::Post({base + "/save"})).text, R"({"msg":"200","gem":"50","n":["mistyped"],"log":"200"})");
    EXPECT_EQ(Await(Http::Post({base + "/save"})).text, R"({"msg":"200","gem":[],"n":[3],"log":"200"})");
}

TEST_F(HttpTest, AReplySlowerThanTheTimeOutIsLostThoughTheServerActed) {
    Network::SetLatency(4);
    // The request gives up after 3 seconds, one before the delayed reply, yet its body was posted.
    EXPECT_EQ(Await(Http::Post({base + "/save", {{"n", 1}}, 3})).error, "Request timeout");
    EXPECT_EQ(Posted(), Lines{"n=1"});
}

TEST_F(HttpTest, StoppedRoutinesAndQuittingStillSendEverythingInOrder) {
    std::string text;
    // Stopping the routine does not call back the request it has sent. It just never gets to store
    // the text, which stays empty.
    StartDetached(PostAndKeep({base + "/save", {{"n", 1}}}, &text)).Stop();
    Http::Post({base + "/save", {{"n", 2}}});
    Http::Post({base + "/save", {{"n", 3}}});
    // Quitting must still deliver the requests that wait their turn for the same address.
    Restart();
    EXPECT_EQ(Posted(), (Lines{"n=1", "n=2", "n=3"}));
    EXPECT_EQ(text, "");
}

TEST_F(HttpTest, QuittingWaitsNoLongerThanTwoSeconds) {
    Http::Post({base + "/silent"});
    const auto start = std::chrono::steady_clock::now();
    Restart();
    // Measured in real time, with some room above the 2 seconds, as starting the engine again
    // counts too.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST_F(HttpTest, AnImageIsAPictureOrADataError) {
    std::optional<ImageReply> picture;
    std::optional<ImageReply> page;
    StartDetached(FetchImage(base + "/picture", &picture));
    // No handler is made for /page, so it is answered with its own path as text, which is no
    // picture.
    StartDetached(FetchImage(base + "/page", &page));
    ASSERT_TRUE(PlayUntil([&] { return picture && page; }));
    EXPECT_TRUE(picture->Ok() && picture->image);
    EXPECT_EQ(page->result, WebResult::DataProcessingError);
}

}  // namespace
