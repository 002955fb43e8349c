/*
 * Plays small animation sets on a chest and its lid and checks the pose, the events and the
 * current state after a counted number of frames. A frame lasts a sixtieth of a second, so the
 * expected values follow from the keys in the scene texts. Most tests share the fixture's chest;
 * those about events that switch off or destroy objects load further scenes, and PoseWatch notes a
 * position late in the frame, when the animators have had their turn.
 */
#include "engine/motion/animator.h"

#include "engine/data/assets.h"
#include "engine/motion/animation.h"
#include "engine/render/tinted.h"
#include "support/engine_test.h"

namespace {

// Gives the tracks a picture, a number and the inherited colour to change, and gives events an
// action whose calls can be counted.
class AnimatedPart : public Tinted {
public:
    Sprite sprite;
    float glow = 0;
    int beats = 0;

    void Beat(int count) { beats += count; }

    DESCRIBE(AnimatedPart, Tinted, FIELDS(sprite, glow), ACTIONS(Beat))
};
REGISTER(AnimatedPart)

// Notes, after the animators, where the watched object stands.
class PoseWatch : public Component {
public:
    Ref<Object> watched;
    float seenY = -1;

    void OnLateFrame() override {
        // The reference empties once the object is gone, so seenY keeps the last position it had.
        if (watched) seenY = watched->LocalPosition().y;
    }

    DESCRIBE(PoseWatch, Component)
};
REGISTER(PoseWatch)

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        LoadScene(R"(
- name: Chest
  scale: 2
  children: [{name: Lid, AnimatedPart: {}}]
  Animator:
    animations:
      triggers: {levelup: Open}
      states:
        Idle: {loop: true, ease: Linear, tracks: {Lid/y: {0: 0, 1: 4}}, events: {0: Lid/AnimatedPart.Beat 1}}
        Squash: {tracks: {stretch: {0: 1.5 0.5}, Missing/alpha: {0: 0}}}
        Open:
          next: Idle
          length: 1
          tracks:
            Lid/AnimatedPart.glow: {0: 0, 0.5: 8 InQuad}
            Lid/color: {0: red 0.5}
            Lid/sprite: {0: "", 0.2: rewards/coin}
            Lid/active: {0: true, 0.6: false}
)");
        chest = FindObject("Chest");
        animator = chest->Get<Animator>();
        lid = Find<AnimatedPart>();
    }

    Ref<Object> chest;
    Ref<Animator> animator;
    Ref<AnimatedPart> lid;
};

TEST_F(AnimatorTest, LoopsWithItsEventsAndPlayingTheCurrentStateDoesNotRestartIt) {
    animator->speed = 2;
    // At double speed 75 frames make 2.5 seconds of Idle. That is two and a half rounds, so y
    // stands halfway from 0 to 4 and the event at 0 has run three times. Asking for Idle in each
    // frame must not start it over, and an unknown name must change nothing.
    for (int frame = 0; frame < 75; ++frame) {
        animator->Play("Idle");
        animator->Play("Unknown");
        PlayFrames();
    }
    EXPECT_NEAR(lid->object->LocalPosition().y, 2, 0.01f);
    EXPECT_EQ(lid->beats, 3);
}

TEST_F(AnimatorTest, ATriggeredStateRunsItsTracksAndPutsEverythingBack) {
    // These frames lift the lid in Idle, so that the y of 0 checked below shows it was put back
    // when Open, which has no track for y, took over.
    PlayFrames(20);
    animator->SetTrigger("levelup");
    // Fifteen frames are 0.25 seconds, half the way to the key at 0.5. With InQuad the glow is 8 *
    // 0.5 * 0.5 = 2, and the picture of the key at 0.2 is already in place.
    PlayFrames(15);
    EXPECT_EQ(lid->object->LocalPosition().y, 0);
    EXPECT_NEAR(lid->glow, 2, 0.01f);
    EXPECT_EQ(lid->color, Palette::red.WithAlpha(0.5f));
    EXPECT_EQ(lid->sprite.ToText(), "rewards/coin");
    // Now 0.75 seconds in, past the key at 0.6 that switches the lid off.
    PlayFrames(30);
    EXPECT_FALSE(lid->object->IsActive());

    // After 65 frames the length of 1 second is over and Idle follows. What Open changed on the
    // lid must be back as it was before.
    PlayFrames(20);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(lid->object->IsActive());
    EXPECT_EQ(lid->color, Palette::white);
    EXPECT_FALSE(lid->sprite);
}

// An event that switches animators off in the middle of the pass, its own among them, leaves the rest to play on.
TEST_F(AnimatorTest, AnEventThatSwitchesAnimatorsOffSkipsNoneOfTheRest) {
    LoadScene(R"(
- name: Switch
  Animator: {animations: {states: {Idle: {length: 1, events: {0: Object.SetActive false}}}}}
  children:
    - {name: Switched, Animator: {animations: {states: {Idle: {loop: true, tracks: {y: {0: 0, 1: 1}}}}}}}
- {name: Next, Animator: {animations: {states: {Idle: {loop: true, tracks: {y: {0: 0, 1: 1}}}}}}}
- {name: Last, Animator: {animations: {states: {Idle: {loop: true, tracks: {y: {0: 0, 1: 1}}}}}}}
)");
    // Taken before the first frame, because FindObject passes over inactive objects.
    const Ref<Object> switched = FindObject("Switched");
    PlayFrames();
    EXPECT_FALSE(switched->IsActive());
    EXPECT_EQ(switched->LocalPosition().y, 0);
    EXPECT_GT(FindObject("Next")->LocalPosition().y, 0);
    EXPECT_GT(FindObject("Last")->LocalPosition().y, 0);
}

// The event at the loop's end runs before the pose of the new round is shown, and what it destroys is left as it was.
TEST_F(AnimatorTest, AnEventThatDestroysItsOwnObjectLeavesItsLastPose) {
    LoadScene(R"(
- name: Doomed
  Animator: {animations: {states: {Idle: {loop: true, tracks: {y: {0: 0, 0.5: 1}}, events: {0.5: Object.Destroy}}}}}
- {name: Watch, PoseWatch: {}}
)");
    const Ref<PoseWatch> watch = Find<PoseWatch>();
    watch->watched = FindObject("Doomed");
    // The round ends at 0.5 seconds, within these 40 frames. Had the new round been shown before
    // the object went, seenY would be back near 0.
    PlayFrames(40);
    EXPECT_FALSE(watch->watched);
    EXPECT_GT(watch->seenY, 0.9f);
}

TEST_F(AnimatorTest, ActivationStartsOverUnlessAStateWasAskedFor) {
    animator->Play("Squash");
    PlayFrames();
    // The stretch multiplies the chest's own scale: 2 * 1.5 = 3 and 2 * 0.5 = 1. Its one key lies
    // at 0, so the state is finished at once.
    EXPECT_EQ(chest->Scale().XY(), Vec2(3, 1));
    EXPECT_TRUE(animator->IsFinished());
    chest->SetActive(false);
    chest->SetActive(true);
    PlayFrames();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(chest->Scale().XY(), Vec2(2, 2));

    chest->SetActive(false);
    // A state asked for while the object is inactive must survive the activation, unlike Squash
    // above, which was asked for before it went inactive.
    animator->Play("Open");
    chest->SetActive(true);
    PlayFrames();
    EXPECT_EQ(animator->CurrentState(), "Open");
}

TEST_F(AnimatorTest, ASwappedSetStretchesWhateverScaleCodeSetsOrFlips) {
    animator->animations = Assets::Load<AnimationSet>("animations/pulse");
    PlayFrames(5);
    // The new scale becomes the base that the running stretch multiplies, which gives 10 * 1.08
    // here.
    chest->SetScale(10);
    PlayFrames(25);
    EXPECT_NEAR(chest->Scale().x, 10.8f, 0.01f);
    // Flips the scale as it is shown, stretch included. The base must turn to -10 and must not
    // take up the 1.08.
    chest->SetScale({-chest->Scale().x, chest->Scale().y, 1});
    PlayFrames(30);
    EXPECT_NEAR(chest->Scale().x, -10, 0.01f);
    lid->object->Destroy();
    animator->animations = nullptr;
    PlayFrames(2);
    EXPECT_EQ(chest->Scale().XY(), Vec2(-10, 10));
}

TEST_F(AnimatorTest, TheReadySetsLoadAndMistakesAreRefused) {
    EXPECT_FALSE(Assets::LoadAll<AnimationSet>("animations").empty());
    // Each text has one mistake: in the property, the component, the field, the ease and the
    // picture. A missing object, like Missing in the fixture's scene, is let through.
    for (const char* track : {"sclae: {0: 1}", "Nothing.glow: {0: 1}", "AnimatedPart.gloom: {0: 1}", "y: {0: 1 OutBak}",
                              "sprite: {0: no/picture}"}) {
        AnimationState state;
        EXPECT_THROW(Assets::ReadYaml(TypeOf<AnimationState>(), &state, std::string("tracks: {") + track + "}"),
                     AssetError)
            << track;
    }
}

}  // namespace
