/*
 * Starts tweens on two plain objects and checks their values after a counted number of frames,
 * each a sixtieth of a second. Box is mostly the target that moves, while Owner mostly stands for
 * whoever wants to hear of the end, so the tests can destroy or deactivate one without the other.
 * The calls that arrive are counted in the fixture. Where no ease is set, a move has covered three
 * quarters of its way at half its time.
 */
#include "engine/motion/tween.h"

#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    TweenTest() {
        LoadScene("[{name: Box}, {name: Owner}]");
        box = FindObject("Box");
        owner = FindObject("Owner");
    }
    float X() const { return box->Position().x; }

    Ref<Object> box, owner;
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST(EaseTest, CurvesHaveNoJumpsAndTheirKnownValues) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step is left out because a jump is what it is for.
        if (ease == Ease::Step) continue;
        for (float t = 0; t < 1; t += 0.001f) {
            // Over a thousandth of the time the value may change by 0.03, which leaves room for
            // the steep curves but not for a gap between two pieces.
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.03f) << NameOf(ease) << " at " << t;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.765625f, 0.001f);
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.15f), 1.3536f, 0.001f);
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndOutlivesDeactivation) {
    Tween::MoveX(box, 4, 0.5f).SetRelative().SetDelay(0.5f).OnComplete(owner, count);
    PlayFrames(15);
    // The box moves while the delay still runs, so the tween must start from 10 and, being
    // relative, end at 14. A quarter second in, it stands at 10 + 4 * 0.75 = 13, although the box
    // is inactive.
    box->SetPosition({10, 7});
    box->SetActive(false);
    PlayFrames(30);
    EXPECT_NEAR(X(), 13, 0.01f);
    PlayFrames(15);
    EXPECT_EQ(box->Position(), Vec3(14, 7));
    // Some frames more, to show that the end is told once.
    PlayFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, EndsWithItsTargetAndCallsNoDeadOwner) {
    // The two cases are opposite: here the target dies and the listener lives, on the next line
    // the target lives and the listener dies. The second tween must still arrive, but tell no one.
    const Tween orphan = Tween::Scale(owner, 2, 0.1f).OnComplete(box, count);
    Tween::MoveX(box, 1, 0.1f).OnComplete(owner, count);
    owner->Destroy();
    PlayFrames(10);
    EXPECT_FALSE(orphan.IsPlaying());
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, TheNewestWinsAndKillAndCompleteGoByTarget) {
    Tween::MoveX(box, 100, 1).OnComplete(owner, count);
    Tween::MoveX(box, 0, 1).From(-4).SetEase(Ease::Linear);
    Tween::Scale(owner, 3, 9).OnComplete(owner, count);
    // From takes hold at once, before a frame has been played.
    EXPECT_EQ(X(), -4);
    PlayFrames(30);
    // Half a second of the linear way from -4 to 0 leaves the box at -2, and it must stay there.
    // The first move, to 100, was displaced by the second and does not report an end.
    Tween::KillAll(box);
    PlayFrames(60);
    EXPECT_NEAR(X(), -2, 0.01f);
    EXPECT_EQ(calls, 0);
    Tween::CompleteAll(owner);
    EXPECT_EQ(owner->Scale(), Vec3::All(3));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, YoyoComesBackAndNoTimeAtAllStillArrives) {
    // Two loops of half a second, out and back, put the box at 2 after 30 frames and at 0 after
    // 60.
    Tween::MoveX(box, 2, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tween::Rotate(box, 90, 0).SetDelay(0.25f);
    PlayFrames(10);
    EXPECT_EQ(box->Rotation(), 0);
    PlayFrames(20);
    EXPECT_NEAR(X(), 2, 0.01f);
    EXPECT_EQ(box->Rotation(), 90);
    PlayFrames(30);
    EXPECT_EQ(X(), 0);
}

// One round lasts 0.5 + 0.5 + 0.5 seconds, or 90 frames, which the loop below plays as 15 + 60 +
// 15. The joined scaling starts together with the move before it.
TEST_F(TweenTest, ALoopingSequencePlaysItsPartsInOrderEachTime) {
    const Tween sequence = Sequence(owner)
                               .AppendCallback(count)
                               .Append(Tween::MoveX(box, 2, 0.5f))
                               .Join(Tween::Scale(box, 3, 0.25f))
                               .AppendInterval(0.5f)
                               .Append(Tween::MoveX(box, 6, 0.5f).SetEase(Ease::Linear))
                               .AppendCallback(count)
                               .SetLoops(Tween::kForever);
    for (int loop = 0; loop < 3; ++loop) {
        PlayFrames(15);
        EXPECT_NEAR(X(), 1.5f, 0.01f);
        EXPECT_NEAR(box->Scale().x, 3, 0.01f);
        // At this point of a round its first callback has run and its last has not, so the third
        // round finds 5 calls.
        EXPECT_EQ(calls, 2 * loop + 1);
        PlayFrames(60);
        // At 1.25 seconds the linear move is halfway between 2 and 6. The next round must start
        // from 0 again, or the 1.5 above would not come out.
        EXPECT_NEAR(X(), 4, 0.01f);
        PlayFrames(15);
    }
    owner->Destroy();
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, JumpsAndSwingsLeaveTheWayAndEndOnIt) {
    Tween::Jump(box, {4, 2}, 3, 1, 1);
    Tween::PunchScale(box, {1, 1, 0}, 1, 2, 0);
    Tween::Shake(owner, 1, 1);
    PlayFrames(30);
    // Halfway the straight line is at (2, 1), and the jump's height of 3 lifts the box to (2, 4).
    EXPECT_LT(Distance(box->Position(), Vec3(2, 4)), 0.01f);
    EXPECT_NEAR(box->Scale().x, 2, 0.01f);
    EXPECT_GT(owner->Position().Length(), 0.1f);
    PlayFrames(30);
    EXPECT_EQ(box->Position(), Vec3(4, 2));
    EXPECT_EQ(box->Scale(), Vec3::All(1));
    EXPECT_EQ(owner->Position(), Vec3());
}

TEST_F(TweenTest, FadeAndFillChangeOnlyTheirOwnValue) {
    const Ref<Image> image = box->Add<Image>();
    // Tint and Fade write to the same colour at the same time, so neither may put back the part
    // that the other one changes.
    Tween::Tint(image, Palette::gold, 0.25f);
    Tween::Fade(image, 0.25f, 0.5f);
    Tween::Fill(image, 0.5f, 0.5f);
    PlayFrames(30);
    EXPECT_EQ(image->color, Palette::gold.WithAlpha(0.25f));
    EXPECT_EQ(image->fillAmount, 0.5f);
}

// The reference is taken by value because the routine lives on after the call that made it.
Routine MoveThere(Ref<Object> box) { co_await Tween::MoveX(box, 1, 0.5f).Finished(); }

TEST_F(TweenTest, ARoutineWaitsForItAndAFailingSetterEndsOnlyItsOwn) {
    Tween::Value(owner, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    const RoutineHandle routine = StartDetached(MoveThere(box));
    PlayFrames(28);
    EXPECT_TRUE(routine.IsRunning());
    PlayFrames(4);
    EXPECT_FALSE(routine.IsRunning());
    // The setter would throw in each of the 32 frames; one exception means that its tween was
    // dropped after the first.
    EXPECT_EQ(TakeExceptions(), 1);
}

}  // namespace
