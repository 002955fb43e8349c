/*
 * Runs one block of a flowchart by taps and played time, and reads its progress from the visible
 * texts and from Flag, which the block's call switches on. The fixture loads the scene and keeps
 * the block, which the tests start by name or from a command's index.
 */
#include <gmock/gmock.h>

#include "engine/dialogue/commands.h"
#include "engine/dialogue/say_box.h"
#include "engine/input/input.h"
#include "engine/ui/ui_probe.h"
#include "support/engine_test.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

class FlowchartTest : public EngineTest {
protected:
    FlowchartTest() {
        LoadScene(R"(
- {name: Canvas, use: ui/canvas, children: [{name: SayBox, use: dialogue/say_box}]}
- {name: Flag, active: false}
- name: Chart
  Flowchart: {}
  children:
    - name: Intro
      FlowBlock: {}
      children:
        - {name: A, SayCommand: {speaker: Pavo, portrait: heroes/pavo_portrait, text: "Who ordered all of this fish?"}}
        - {name: Off, active: false, WaitCommand: {seconds: 100}}
        - {name: B, WaitCommand: {seconds: 1}}
        - {name: C, CallCommand: {calls: [/Flag/Object.SetActive true]}}
        - {name: D, SayCommand: {speaker: Vorgan, text: Nobody.}}
)");
        block = Find<Flowchart>()->FindBlock("Intro");
    }

    // Press and release are both fed before the frame is played, so that it sees a whole tap.
    void Tap(Vec2 point = {270, 120}) {
        Input::FeedPointerDown(point);
        Input::FeedPointerUp(point);
        PlayFrames();
    }

    Ref<FlowBlock> block;
};

TEST_F(FlowchartTest, ATapCompletesTheTypingAndTheNextGoesOn) {
    EXPECT_TRUE(Find<Flowchart>()->ExecuteBlock("Intro"));
    PlayFrames(2);
    EXPECT_TRUE(Find<SayBox>()->IsTyping());
    Tap();
    EXPECT_FALSE(Find<SayBox>()->IsTyping());
    EXPECT_THAT(UiProbe::VisibleTexts(), Contains("Pavo"));

    Tap();
    // The tap has led into B's wait of one second, and 0.9 stops just short of its end. Had the
    // inactive wait counted, Flag would still be off after the next second too.
    Play(0.9f);
    EXPECT_THAT(UiProbe::VisibleTexts(), IsEmpty());
    EXPECT_FALSE(FindObject("Flag"));
    Play(1);
    EXPECT_TRUE(FindObject("Flag"));
    EXPECT_THAT(UiProbe::VisibleTexts(), Contains("Nobody."));
    Tap();
    EXPECT_FALSE(block->IsExecuting());
}

TEST_F(FlowchartTest, AStoppedWaitNeverGoesOnAndABlockRestartsFromAnyCommand) {
    // Indexes count the inactive command as well: A is 0, Off 1, B 2 and C 3.
    block->Execute(2);
    block->Stop();
    Play(2);
    EXPECT_FALSE(FindObject("Flag"));

    const Ref<FlowCommand> call = block->Commands().at(3);
    EXPECT_EQ(call->LocationIdentifier(), "Intro#3:CallCommand");
    block->Execute();
    // Starting again while A is still speaking drops that run and goes on from C.
    block->Execute(call->CommandIndex());
    PlayFrames();
    EXPECT_TRUE(FindObject("Flag"));
    EXPECT_THAT(UiProbe::VisibleTexts(), Contains("Vorgan"));

    EXPECT_FALSE(Find<Flowchart>()->ExecuteBlock("Missing"));
    Scenes::Close("Test");
    PlayFrames(2);
}

}  // namespace
