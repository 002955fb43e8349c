/*
 * Checks how stage progress is settled between the device's file and the server's summary: which
 * one wins, what is stored, and what is sent again. Boot starts the game anew with one fixed reply
 * for all requests and records them, so a test plays a history as a row of Boots: make progress,
 * lose a save or the server, then look at the lists and the saves. The device's file outlives each
 * Boot, while map and sent belong to the latest one.
 */
#include "stages/progress/map_mode_manager.h"

#include "core/record/player_info.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/text/md5.h"
#include "missions/events/data_event_list_manager.h"
#include "support/engine_test.h"

namespace {

using GlobalEnum::StageMode;
using Numbers = std::vector<int>;

constexpr const char* kDevice = "secret-device";
constexpr const char* kUnreachable = "";

// Kills cannot be passed in, so in tests that use this summary as it is, kills seen after a load
// are the device's own.
std::string Summary(int lastStage, int lastStatus, const std::string& boxes = "") {
    return Json::Object()
        .Set("msg", "200")
        .Set("tsg", 5)
        .Set("lsg", lastStage)
        .Set("sts", lastStatus)
        .Set("kil", "")
        .Set("cwd", boxes)
        .Set("lse", 1)
        .Set("stm", 0)
        .ToText();
}

class StageProgressStore : public EngineTest {
protected:
    // Starts the game anew on a map of five stages, with a server that answers the load with `reply`.
    void Boot(const std::string& reply) {
        Restart();
        // Leaves only the requests of this start, so counts of saves are not mixed with those
        // before it.
        sent.clear();
        // Copies reply because the responder is used long after Boot returns. It answers saves
        // with the same text as the load.
        Network::SetResponder([this, reply](const WebRequest& request) {
            sent.push_back(request);
            return reply.empty() ? WebReply::Unreachable() : WebReply::WithStatus(200, reply);
        });
        LoadScene("[{name: Boot, PlayerInfo: {}, Config: {}, MapModeManager: {listOfScene: [{}, {}, {}, {}, {}]}}]");
        PlayerInfo::instance->uid = kDevice;
        PlayerInfo::instance->player_id = "77";
        map = MapModeManager::instance;
        map->StartLoadMapMode(kDevice, "77");
        // A failed ASSERT leaves Boot only, not the test that called it.
        ASSERT_TRUE(PlayUntil([this] { return !map->IsLoading(); }));
    }

    // What the conflict screen does.
    void KeepDevice(int lastStage) {
        // Both last stages are set first, as the call settles the statuses for the chosen
        // progress: with 2, stage 1 is cleared and stage 2 is new.
        map->lastStage = lastStage;
        map->ex_lastStage = 1;
        map->SetStageStatusAfterConflict();
    }

    Numbers Each(int StageStatus::* field) const {
        Numbers values;
        for (const auto& entry : map->stageStatus) values.push_back((*entry).*field);
        return values;
    }

    std::vector<WebRequest> SentTo(const std::string& route) {
        // Gives waiting requests a second to go out before the filter. Matching the end of the url
        // keeps "/score/saves" apart from "score/saves_event" and "extm_saves".
        Play(1);
        std::vector<WebRequest> found = sent;
        std::erase_if(found, [&](const WebRequest& request) { return !request.url.ends_with(route); });
        return found;
    }

    Ref<MapModeManager> map;
    std::vector<WebRequest> sent;
};

TEST_F(StageProgressStore, AnyReplyGivesAPlayableList) {
    // In the lists 3 is cleared, 1 is new and 0 is closed. Stages before the last one count as
    // cleared, and a cleared last stage opens the next: Summary(3, 3) gives 3,3,3,1,0, while
    // Summary(3, 2) opens nothing more. Past the end, as with 99, all five are cleared; below the
    // start, only stage 1 is open.
    const std::pair<std::string, Numbers> cases[] = {
        {kUnreachable, {1, 0, 0, 0, 0}},          {"<html>", {1, 0, 0, 0, 0}},
        {R"({"msg":"200"})", {1, 0, 0, 0, 0}},    {Summary(3, 3), {3, 3, 3, 1, 0}},
        {Summary(3, 2), {3, 3, 2, 0, 0}},         {Summary(5, 3), {3, 3, 3, 3, 3}},
        {Summary(-4, 0, "9,x"), {1, 0, 0, 0, 0}}, {Summary(99, 1), {3, 3, 3, 3, 3}}};
    for (const auto& [reply, statuses] : cases) {
        Boot(reply);
        EXPECT_EQ(Each(&StageStatus::status), statuses) << reply;
        EXPECT_EQ(Each(&StageStatus::exMode_Status), (Numbers{1, 0, 0, 0, 0})) << reply;
        EXPECT_LE(map->stageStatus.at(0)->rewardCount, 3);
    }
}

TEST_F(StageProgressStore, RecordingRunsOnToTheFirstStageNotCleared) {
    Boot(Summary(4, 2));
    // Rewards take the stage's index from 0 and saves take its number from 1, so both lines mean
    // stage 1.
    map->UpdateStageReward(0, 2, StageMode::NormalMode);
    map->UpdateAndSaveStageStatus(1, 40, StageStatus::kCleared);
    const auto saves = SentTo("/score/saves");
    // One call sends four saves, the last of them for stage 4, which is open but not cleared.
    ASSERT_EQ(saves.size(), 4);
    // Built here part by part, so a change in the signed fields or their order fails the test.
    const std::string signature = Md5Hex(std::string("4") + "2" + "40,0,0,0,0" + "4" + "77" + kDevice);
    EXPECT_EQ(saves.back().Field("stg"), "4");
    EXPECT_EQ(saves.back().Field("cwd"), "2,0,0,0,0");
    EXPECT_EQ(saves.back().Field("sig"), signature);
    // Neither the signature nor the device id it is made from may show up in the log.
    EXPECT_FALSE(Logged(signature));
    EXPECT_FALSE(Logged(kDevice));
}

TEST_F(StageProgressStore, OnlyANormalSaveOfTheCompetitionsStageIsEntered) {
    Boot(Summary(2, 2));
    const auto events = Object::Create("Events")->Add<DataEventListManager>();
    events->EventCompetition.emplace_back().ecd = "2";
    map->UpdateAndSaveStageStatus(2, 321, StageStatus::kCleared);
    // The same stage again in extreme mode: it must go to its own route and add no second entry.
    map->stageMode = StageMode::ExtremeMode;
    map->UpdateAndSaveStageStatus(2, 9, StageStatus::kCleared);
    const auto entries = SentTo("score/saves_event");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Field("kil"), "321");
    EXPECT_EQ(SentTo("extm_saves").at(0).Field("ktm"), "0,9,0,0,0");
}

TEST_F(StageProgressStore, OfflineTheDevicesProgressStaysOpen) {
    Boot(Summary(1, 1));
    map->UpdateAndSaveStageStatus(1, 40, StageStatus::kCleared);
    map->UpdateStageThreshold(1, 2, StageMode::NormalMode);
    Boot(kUnreachable);
    EXPECT_EQ(Each(&StageStatus::threshold), (Numbers{0, 2, 0, 0, 0}));
    KeepDevice(2);
    EXPECT_EQ(Each(&StageStatus::status), (Numbers{3, 1, 0, 0, 0}));
}

TEST_F(StageProgressStore, KeepingTheDeviceKeepsItsClaimedBoxesEverywhere) {
    Boot(Summary(1, 1));
    map->UpdateStageReward(0, 3, StageMode::NormalMode);
    map->UpdateAndSaveStageStatus(1, 40, StageStatus::kCleared);
    Boot(Summary(1, 3));
    KeepDevice(2);
    EXPECT_EQ(Each(&StageStatus::status), (Numbers{3, 1, 0, 0, 0}));
    EXPECT_EQ(SentTo("/score/saves").at(0).Field("cwd"), "3,0,0,0,0");
    Boot(kUnreachable);
    EXPECT_EQ(Each(&StageStatus::rewardCount), (Numbers{3, 0, 0, 0, 0}));
}

// The server keeps answering the load with its old summary, where stage 2 is open and no box is claimed. The save is
// lost on the way, or answered with a 200 that is not the server's word.
TEST_F(StageProgressStore, AClaimTheServerNeverReceivedIsKeptAndSentAgain) {
    for (const WebReply& lost :
         {WebReply::Unreachable(), WebReply::WithStatus(200, "<html>"), WebReply::WithStatus(200, "")}) {
        SCOPED_TRACE(lost.text);
        // The summary agrees with the device on stages once stage 1 is cleared, so only the claim
        // and the kills are at stake.
        Boot(Summary(2, 1));
        // Takes the place of Boot's responder, so the saves that follow are lost and are not
        // recorded in sent.
        Network::SetResponder([lost](const WebRequest&) { return lost; });
        map->UpdateStageReward(0, 2, StageMode::NormalMode);
        map->UpdateAndSaveStageStatus(1, 40, StageStatus::kCleared);
        Play(1);
        Boot(Summary(2, 1));
        EXPECT_EQ(Each(&StageStatus::rewardCount), (Numbers{2, 0, 0, 0, 0}));
        EXPECT_EQ(Each(&StageStatus::kill), (Numbers{40, 0, 0, 0, 0}));
        const auto resent = SentTo("/score/saves");
        ASSERT_EQ(resent.size(), 1);
        EXPECT_EQ(resent[0].Field("cwd"), "2,0,0,0,0");
        EXPECT_EQ(resent[0].Field("kil"), "40,0,0,0,0");
        // Once the server has taken it, its summary holds again.
        Boot(Summary(2, 1, "1,0,0,0,0"));
        // With nothing left to send, the server's 1 replaces the device's 2.
        EXPECT_EQ(Each(&StageStatus::rewardCount), (Numbers{1, 0, 0, 0, 0}));
        EXPECT_TRUE(SentTo("/score/saves").empty());
    }
}

TEST_F(StageProgressStore, ADamagedFileStartsFreshAndLeavesTheServerAlone) {
    Files::Write(Files::DataPath("userStageStatus.dat"), "rubbish");
    Boot(kUnreachable);
    map->UpdateAndSaveStageStatus(1, 40, StageStatus::kCleared);
    EXPECT_EQ(Each(&StageStatus::status), (Numbers{3, 1, 0, 0, 0}));
    // Attempts are recorded even when no reply comes, so an empty list means that no save was
    // tried.
    EXPECT_TRUE(SentTo("/score/saves").empty());
}

}  // namespace

// The server's copy is out of reach, so the device's file and its own last stages stand for the progress.
TEST_F(StageProgressStore, WithTheServerOutOfReachTheDevicesLastStagesHold) {
    Boot(Summary(3, 2));
    map->UpdateAndSaveStageStatus(3, 25, StageStatus::kCleared);
    map->stageMode = StageMode::ExtremeMode;
    map->UpdateAndSaveStageStatus(1, 9, StageStatus::kCleared);
    for (const std::string& refused : {std::string(kUnreachable), std::string(R"({"msg":"500"})")}) {
        Boot(refused);
        EXPECT_EQ(map->lastStage, 4) << refused;
        EXPECT_EQ(map->lastStatus, StageStatus::kNew) << refused;
        EXPECT_EQ(map->ex_lastStage, 2) << refused;
        EXPECT_EQ(map->killDataString, "0,0,25,0,0") << refused;
        EXPECT_EQ(map->ex_killDataString, "9,0,0,0,0") << refused;
    }
}

// The server's summary has lost the kills, and the player keeps the device's progress.
TEST_F(StageProgressStore, KeepingTheDeviceKeepsItsKills) {
    Boot(Summary(1, 1));
    map->UpdateAndSaveStageStatus(1, 40, StageStatus::kCleared);
    Boot(Summary(1, 3));
    KeepDevice(2);
    EXPECT_EQ(Each(&StageStatus::kill), (Numbers{40, 0, 0, 0, 0}));
    EXPECT_EQ(SentTo("/score/saves").at(0).Field("kil"), "40,0,0,0,0");
}

// The server answers with a summary that has lost the device's progress, and the game is closed on the conflict
// screen: the device's file must still hold its progress. Keeping the server's summary then makes it the device's.
TEST_F(StageProgressStore, AConflictingSummaryReachesTheDeviceOnlyWhenChosen) {
    Boot(Summary(1, 1));
    map->UpdateStageReward(0, 2, StageMode::NormalMode);
    map->UpdateAndSaveStageStatus(1, 40, StageStatus::kCleared);
    Boot(Summary(1, 1));
    Boot(kUnreachable);
    // Had the load written the summary to the file, this would read 1,0,0,0,0.
    EXPECT_EQ(Each(&StageStatus::status), (Numbers{3, 1, 0, 0, 0}));
    EXPECT_EQ(Each(&StageStatus::rewardCount), (Numbers{2, 0, 0, 0, 0}));
    EXPECT_EQ(Each(&StageStatus::kill), (Numbers{40, 0, 0, 0, 0}));

    Boot(Summary(4, 2));
    map->KeepServerSummary();
    Boot(kUnreachable);
    EXPECT_EQ(map->lastStage, 4);
    EXPECT_EQ(Each(&StageStatus::status), (Numbers{3, 3, 3, 2, 0}));
    // Choosing the server gives up the device's claim as well: stage 1 goes from 2 back to 0.
    EXPECT_EQ(Each(&StageStatus::rewardCount), (Numbers{0, 0, 0, 0, 0}));
}

// A summary whose lists are of the wrong kind stands for nothing: the device keeps its kills and claimed boxes.
TEST_F(StageProgressStore, ASummaryWithSpoiltListsIsRefused) {
    // Starts from a reply that agrees with the device and changes one member, so a failure points
    // to that member alone.
    const auto spoilt = [](const char* member, Json value) {
        Json reply = Json::Parse(Summary(2, 1, "2,0,0,0,0"));
        reply.Set("kil", "40,0,0,0,0");
        reply.Set(member, std::move(value));
        return reply.ToText();
    };
    // The last is sound, and says the same as the device.
    for (const std::string& reply : {spoilt("kil", Json::Array()), spoilt("cwd", Json::Object()), spoilt("cwd", "x"),
                                     spoilt("kil", "40,0,0,0,0")}) {
        Boot(Summary(1, 1));
        map->UpdateStageReward(0, 2, StageMode::NormalMode);
        map->UpdateAndSaveStageStatus(1, 40, StageStatus::kCleared);
        Play(1);  // the server takes the saves
        Boot(reply);
        EXPECT_EQ(Each(&StageStatus::kill), (Numbers{40, 0, 0, 0, 0})) << reply;
        EXPECT_EQ(Each(&StageStatus::rewardCount), (Numbers{2, 0, 0, 0, 0})) << reply;
    }
}
