/*
 * Checks which control a finger reaches and what that control then does, from covered buttons to
 * sliders, dropdowns and typed text. Scenes name TapLog actions in their authored calls, and tests
 * feed pointer or key input, play frames and read the log. UiProbe::Find reports why something
 * can't be tapped, and several tests check that its answer agrees with what a real tap does.
 */
#include "engine/data/assets.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace {

// Records what authored calls pass on. Words are appended, so the text shows both the order and
// the number of calls, while only the last position is kept.
class TapLog : public Component {
public:
    std::string text;
    Vec2 point;

    void Note(std::string word) { text += word; }
    void Mark(Vec2 position) { point = position; }

    DESCRIBE(TapLog, Component, ACTIONS(Note, Mark))
};
REGISTER(TapLog)

using UiPointer = UiTest;

const std::string kButton = "{name: Under, rect: {size: 200}, TapLog: {}, Button: {onClick: [TapLog.Note a]}}";
constexpr Vec2 kMiddle{270, 480};

TEST_F(UiPointer, WhatLiesOverAButtonDecidesWhetherItIsTapped) {
    // Blocking does not depend on being visible or enabled: a clear image and a disabled button
    // both cover what lies below. A scale of 0 takes the area away, but flattening only the depth
    // does not.
    const std::pair<std::string, std::string> cases[] = {
        {"Image: {color: clear}", "covered by Test/Canvas/Over"},
        {"Button: {interactable: false}", "covered by Test/Canvas/Over"},
        {"Image: {blocksTaps: false}", ""},
        {"Image: {}, scale: 0", ""},
        {"Image: {}, scale: [1, 1, 0]", "covered by Test/Canvas/Over"},
        {"Image: {}, Group: {blocksTaps: false}", ""},
        {"Label: {text: Hello}", ""},
    };
    for (const auto& [over, problem] : cases) {
        Show(kButton + ", {name: Over, rect: {size: 300}, " + over + "}");
        EXPECT_EQ(UiProbe::Find("Under").problem, problem) << over;
        TapAt(kMiddle);
        EXPECT_EQ(Find<TapLog>()->text, problem.empty() ? "a" : "") << over;
        // Closes the scene so that the next case's Find<TapLog>() can't meet this log.
        Scenes::Close("Test");
        PlayFrames();
    }
}

TEST_F(UiPointer, AButtonNeedsThePressAndTheReleaseAndRunsAuthoredCallsFirst) {
    Show(kButton);
    const Ref<TapLog> taps = Find<TapLog>();
    On<Button>("Under")->clicked.Add(taps, [taps] { taps->text += "b"; });
    // First a press on the button released outside, then a press outside released on it; neither
    // is a tap. The later drag of 50 stays inside, as the button reaches 100 from its middle.
    Drag(kMiddle, {0, 300});
    Drag(kMiddle + Vec2(0, 300), {0, -300});
    EXPECT_EQ(taps->text, "");
    Drag(kMiddle, {0, 50});
    EXPECT_EQ(taps->text, "ab");

    // A group on the canvas switches off every button below it, though the button's own flag is
    // unchanged.
    FindObject("Canvas")->Add<Group>()->interactable = false;
    TapAt(kMiddle);
    EXPECT_EQ(taps->text, "ab");
    EXPECT_EQ(UiProbe::Find("Under").problem, "not interactable");
}

// A tap meant for what lay there before must not take a button that is only beginning to show.
TEST_F(UiPointer, AButtonTakesTapsOnlyOnceItHasGrownIn) {
    Show(kButton +
         ", {name: Late, active: false, rect: {size: 300}, Image: {}, TapLog: {}, Button: {onClick: [TapLog.Note b]},"
         "   Animator: {animations: animations/pop_in}}");
    const Ref<Object> late = FindObject("Canvas")->FindChild("Late");
    late->SetActive(true);
    PlayFrames();
    EXPECT_EQ(UiProbe::Find("Late").problem, "still coming in");
    TapAt(kMiddle);
    EXPECT_EQ(On<TapLog>("Late")->text, "");
    EXPECT_EQ(On<TapLog>("Under")->text, "");  // nor does it fall through to what the button covers

    // Pressed while it grows in, let go once it shows: still no tap.
    late->SetActive(false);
    late->SetActive(true);
    PlayFrames();
    // The 30 frames let the animation finish, so only the moment of the press can be what refuses
    // this tap.
    Input::FeedPointerDown(kMiddle);
    PlayFrames(30);
    Input::FeedPointerUp(kMiddle);
    PlayFrames();
    EXPECT_EQ(On<TapLog>("Late")->text, "");

    Tap("Late");
    EXPECT_EQ(On<TapLog>("Late")->text, "b");

    // A pulse that goes on for ever does not keep it from taps.
    On<Animator>("Late")->animations = Assets::Load<AnimationSet>("animations/pulse");
    PlayFrames();
    Tap("Late");
    EXPECT_EQ(On<TapLog>("Late")->text, "bb");
}

TEST_F(UiPointer, ANestedCanvasIsLiftedButNeverSinksBehindItsParent) {
    LoadScene(R"(
- name: Low
  Canvas: {order: 1}
  children: [{name: Lifted, rect: {size: 100}, Canvas: {order: 9}, Button: {}}]
- name: High
  Canvas: {order: 5}
  children:
    - {name: Cover, rect: {anchor: fill}, Image: {}}
    - {name: Inner, rect: {at: [0, 400], size: 100}, Canvas: {order: 0}, Button: {}}
)");
    PlayFrames();
    // Lifted's order of 9 puts it over High's cover, and Inner stays in front of its parent's
    // cover despite its order of 0.
    EXPECT_EQ(UiProbe::Tappables().size(), 2u);
    // Now below High's order of 5, so the cover hides it.
    On<Canvas>("Lifted")->order = 4;
    EXPECT_EQ(UiProbe::Find("Lifted").problem, "covered by Test/High/Cover");
}

TEST_F(UiPointer, APressedButtonSinksOnlyInThePictureAndADisabledOneIsGrey) {
    Show("{name: Go, use: ui/button, with: {color: red}}");
    const auto redAt = [](int x) {
        const Pixel pixel = Renderer::TakePicture().At(x, 480);
        // The margin lets any shade of red pass but not grey, whose red and blue are about equal.
        return pixel.r > pixel.b + 80;
    };
    // Searches from the left for the button's first red column. If none were found, edge would end
    // at 270, and the two checks after the press would contradict each other.
    int edge = 60;
    while (edge < 270 && !redAt(edge)) edge += 2;
    Input::FeedPointerDown(kMiddle);
    PlayFrames();
    EXPECT_FALSE(redAt(edge));
    EXPECT_TRUE(redAt(270));
    // The layout scale is untouched, so only the drawing shrinks.
    EXPECT_EQ(FindObject("Go")->Scale(), Vec3::All(1));

    On<Button>("Go")->interactable = false;
    EXPECT_FALSE(redAt(270));
}

TEST_F(UiPointer, AWorldCanvasIsDrawnThroughTheCameraAndTakesNoTaps) {
    LoadScene(R"(
- {name: Camera, at: [10, 0], Camera: {size: 4.8}}
- name: Hero
  at: [11, 2]
  children: [{rect: {size: 100}, scale: 0.005, Canvas: {worldSpace: true}, Image: {color: "#ff0000"}, Button: {}}]
)");
    PlayFrames();
    const Bitmap picture = Renderer::TakePicture();
    // The view is 9.6 units high, or 100 pixels a unit, so the hero stands 100 right of and 200
    // above the middle. Pictures count rows from the top, hence 280 here and 680 for the pointer.
    // The image is 0.5 units wide, so it ends at 395.
    EXPECT_EQ(picture.At(370, 280).r, 255);
    EXPECT_LT(picture.At(400, 280).r, 100);
    // Neither its pixel position nor its world position may hit it.
    EXPECT_FALSE(Pointer::HitAt({370, 680}));
    EXPECT_FALSE(Pointer::HitAt({11, 2}));
}

TEST_F(UiPointer, AuthoredDragsBeginAtOnceAndCarryThePosition) {
    Show(
        "{rect: {anchor: fill}, TapLog: {}, "
        "PointerEvents: {onDown: [TapLog.Note d], onDrag: [TapLog.Mark], onUp: [TapLog.Note u]}}");
    // Three pixels are enough: these drags wait for no minimum distance.
    Drag({100, 100}, {3, 0});
    EXPECT_VEC2(Find<TapLog>()->point, 103, 100);
    EXPECT_EQ(Find<TapLog>()->text, "du");
}

TEST_F(UiPointer, SlidersTogglesAndDropdownsFollowTheFinger) {
    Show(
        "{name: Volume, use: ui/slider, rect: {at: [0, 400], size: [484, 90]}}, "
        "{name: Shake, use: ui/toggle, with: {onChanged: [TapLog.Note]}, rect: {at: [0, 300]}, TapLog: {}}, "
        "{name: Language, use: ui/dropdown, with: {options: [One, Two], onChanged: [TapLog.Note]}}");
    Drag(CenterOf("Volume"), {-100, 200});
    // The knob has 400 pixels of travel, so 100 to the left of the middle is 0.5 - 0.25. The
    // finger's upward drift off the slider doesn't matter.
    EXPECT_NEAR(On<Slider>("Volume")->value, 0.25f, 0.001f);
    EXPECT_NEAR(CenterOf("Knob").x, 170, 0.1f);

    Tap("Shake");
    Tap("Language");
    Tap("Two");
    Tap("Language");
    TapAt(CenterOf("Shake"));  // only closes the list
    // The toggle passes its new state and the dropdown the index of the choice, counted from 0. A
    // second toggle would have added "false".
    EXPECT_EQ(Find<TapLog>()->text, "true1");
    EXPECT_EQ(UiProbe::VisibleTexts(), std::vector<std::string>{"Two"});
}

TEST_F(UiPointer, TypingFillsTheFieldAndHidesDeveloperKeys) {
    const auto pressH = [&] {
        Input::FeedKey(KeyOf('h'));
        PlayFrames();
        return Input::KeyPressed(KeyOf('H'));
    };
    EXPECT_FALSE(pressH());
    options.devKeys = true;
    // The option is read when the engine starts.
    Restart();
    EXPECT_TRUE(pressH());

    Show("{name: Code, use: ui/input_field, with: {limit: 6}}");
    Tap("Code");
    EXPECT_FALSE(pressH());
    // The line break is dropped and the limit counts characters, not bytes, leaving "<u>aéü"
    // before Backspace. The tag is shown as typed, not taken as markup.
    Input::FeedText("<u>\naéüxyz");
    Input::FeedKey(Key::Backspace);
    PlayFrames();
    EXPECT_EQ(UiProbe::VisibleTexts(), std::vector<std::string>{"<u>aé"});

    FindObject("Code")->Destroy();
    // Destroying the field that had the focus must give the keys back.
    EXPECT_TRUE(pressH());
}

}  // namespace
