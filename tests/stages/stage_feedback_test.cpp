/*
 * Checks that a player's like or dislike is sent to the server and kept for the right stage. The
 * tests vote on the result screen or through a FeedbackButton and read the rows of
 * StageFeedbackManager, one for each stage.
 */
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "menu/menu_test.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "stages/feedback/feedback_button.h"
#include "stages/feedback/stage_feedback_manager.h"
#include "stages/progress/world_mode_carrier.h"
#include "stages/selection/stages.h"

namespace {

class StageFeedbackTest : public MenuTest {
protected:
    void EndRun(bool won) {
        WaitForRun();
        Play(5);
        GameManager::instance->gameplayUIManager->OpenGameOver(won);
        WaitForText("Tap to continue");
    }
    static std::vector<StageFeedback>& Rows() {
        return Find<StageFeedbackManager>()->playerFeedbackData.stageFeedbacks;
    }
};

TEST_F(StageFeedbackTest, TheLatestVoteIsSentAndKept) {
    BootMenu();
    Stages::Select(1);
    Tap(kPlay);
    EndRun(true);
    WaitForServer();
    WebRequest sent;
    // Set after the run's own saves are through. A later vote overwrites an earlier one in sent,
    // so the last one stays.
    Network::SetResponder([&sent](const WebRequest& request) {
        if (request.url.ends_with("vote/save")) sent = request;
        return WebReply::WithStatus(200, "{}");
    });
    Tap("Like");
    Tap("Dislike");
    WaitForServer();
    const std::string votes = sent.Field("jsn");
    // Stages::Select(1) counts from 0, so the row is stage 2; the dislike has taken the like back
    // to 0.
    EXPECT_NE(votes.find(R"({"upp":0,"dwn":1,"stg":2,"res":1})"), std::string::npos) << votes;
    EXPECT_EQ(sent.Field("sig"), Player().Signature()) << "the server takes votes only from the player's device";

    Reboot();
    EXPECT_EQ(Rows().at(1).isDisliked, 1);
}

TEST_F(StageFeedbackTest, AVoteAfterACourageRunDoesNotGoToThePreviousStage) {
    BootMenu();
    // Leaves stage 1 in the carrier as if from a run before; the courage run must not pass its
    // vote to it.
    Find<WorldModeCarrier>()->stageStatus = Map().stageStatus.at(0);
    Menu().StartGameplayCourageTest(Map().listOfScene.at(0), 2);
    WaitForRun();
    LoadScene("- {name: Votes, use: stages/feedback_buttons}");
    EXPECT_FALSE(FindObject("Votes"));
    Object::Create("Voter")->Add<FeedbackButton>()->SetStageFeedback(true);
    EXPECT_EQ(Rows().at(0).isLiked, 0);
}

TEST_F(StageFeedbackTest, AShortFileGainsRowsForNewStages) {
    Boot(Account::Free, [](AccountSetup&) {
        Files::Write(Files::DataPath("playerFeedback.json"), R"({"stageFeedbacks":[{"stageNumber":1,"isLiked":1}]})");
    });
    // The one row in the file keeps its like, and the rest are added up to the stage count.
    ASSERT_EQ(std::ssize(Rows()), Map().StageCount());
    EXPECT_EQ(Rows().front().isLiked, 1);
    EXPECT_EQ(Rows().back().stageNumber, Map().StageCount());
}

}  // namespace
