/*
 * Tests the web requests of both clients and the choice of addresses without a real server.
 * AnswerWith installs a responder that records each request and replies with the next status;
 * Await runs one request to its end and hands back its text, or nothing on failure. The tests then
 * look at the replies, the recorded requests, the clock and the log.
 */
#include "core/legacy/api_handler.h"
#include "core/legacy/user_data.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "engine/base/clock.h"
#include "engine/net/network.h"
#include "engine/text/md5.h"
#include "support/engine_test.h"

namespace {

class Requests : public EngineTest {
protected:
    // The last status goes on for ever.
    void AnswerWith(std::vector<int> statuses) {
        sent.clear();
        // The responder keeps its own copy of the statuses, because requests arrive after this
        // call has returned.
        Network::SetResponder([this, statuses](const WebRequest& request) {
            sent.push_back(request);
            // The request is already in `sent`, so the first one reads index 0; for {500, 200} a
            // third would read index 1 again. The list needs at least one status.
            return WebReply::WithStatus(statuses[std::min(sent.size(), statuses.size()) - 1], "body");
        });
    }
    std::optional<std::string> Await(CommonWebRequest::Result request) {
        std::optional<std::string> result;
        const RoutineHandle routine = StartDetached(Store(std::move(request), &result));
        // The routine writes into the local above, so it has to end before that is returned.
        EXPECT_TRUE(PlayUntil([&] { return !routine.IsRunning(); }, 35));
        return result;
    }
    static Routine Store(CommonWebRequest::Result request, std::optional<std::string>* into) {
        *into = co_await request;
    }

    std::vector<WebRequest> sent;
};

TEST_F(Requests, RetriesThreeTimesTwoSecondsApart) {
    AnswerWith({500});
    EXPECT_EQ(Await(CommonWebRequest::PostRequestWithRetry(Config::URL(), {})), std::nullopt);
    EXPECT_EQ(sent.size(), 3u);
    // Three tries have two pauses of 2 s between them, hence about 4 s.
    EXPECT_NEAR(Time::Now(), 4.2f, 0.2f);
    EXPECT_TRUE(Logged("Error Response: body"));

    AnswerWith({500, 200});
    EXPECT_EQ(Await(CommonWebRequest::GetRequestWithRetry(Config::URL())), "body");
    AnswerWith({404, 200});
    // Without retry the 404 is final, though a second try would have got 200.
    EXPECT_EQ(Await(CommonWebRequest::GetRequest(Config::URL())), std::nullopt);
}

TEST_F(Requests, TheFirstConfigChoosesTheAddresses) {
    LoadScene(R"(
- {name: First, Config: {isLive: false, URL_DEV: dev/, URL_LIVE: live/, SERVER_TIME_URL_LIVE: clock}}
- {name: Second, Config: {URL_LIVE: other/}})");
    EXPECT_EQ(Config::URL(), "dev/");
    // The time address is read from the live field even while isLive is false.
    EXPECT_EQ(Config::SERVER_TIME_URL(), "clock");
    EXPECT_TRUE(Config::WWW_URL().ends_with("/www/"));
}

TEST_F(Requests, TheOlderClientSendsItsStoredIdentity) {
    LoadScene(
        "- {name: Client, UserData: {playerID: '77', deviceID: abc, stageLevel: '3', status: '2'}, APIHandler: "
        "{userData: .}}");
    const Ref<UserData> user = Find<UserData>();
    user->Save();
    // Blanking the field after saving proves that Init brings 77 back from storage.
    user->playerID = "";
    user->Init();

    std::vector<std::string> replies;
    const auto keep = [&](const std::string& reply) { replies.push_back(reply); };
    AnswerWith({200, 500});
    Find<APIHandler>()->PostScoreSaves(keep);
    Find<APIHandler>()->GetChallengeMode(keep);
    Play(1);
    EXPECT_EQ(sent.at(0).Field("sig"), Md5Hex("32477abc"));
    EXPECT_EQ(sent.at(1).url, "/challengemode//get?pid=77");
    // A failed request still calls back, with an empty text.
    EXPECT_EQ(replies, (std::vector<std::string>{"body", ""}));
    EXPECT_TRUE(Logged("APIRequest: ChallengeMode_GetChallengeMode failed! ProtocolError"));
}

}  // namespace
