/*
 * Checks where canvases, rows, grids, popups and scrolling lists put their contents, by loading
 * small scenes, playing frames and comparing positions. Layout and motion take effect as frames
 * are played, so most checks follow PlayFrames or Play. Expected positions are pixels counted from
 * the bottom left of a window that starts at 540 by 960.
 */
#include "engine/ui/layout.h"

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_snap.h"
#include "ui_test.h"

namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, ACanvasCoversTheScreenInPixelsWhateverItsShape) {
    LoadScene("- {name: Canvas, Canvas: {}, children: [{name: Corner, rect: {anchor: top-right}}]}");
    // Size is in canvas units and Position in pixels. The scale here is 0.433, the geometric mean
    // of 540/1440 and 960/1920, and 960 / 0.433 gives 2217. At 600 by 800 both ratios agree, so
    // the canvas is exactly 1440 by 1920.
    EXPECT_VEC2(FindObject("Canvas")->Size(), 1247.1, 2217);
    EXPECT_VEC2(FindObject("Corner")->Position(), 540, 960);
    Screen::Resize(600, 800);
    PlayFrames();
    EXPECT_VEC2(FindObject("Canvas")->Size(), 1440, 1920);
    EXPECT_VEC2(FindObject("Corner")->Position(), 600, 800);
}

TEST_F(UiLayout, ARowFollowsItsChildrenAndOtherwiseLeavesThemAlone) {
    Show(
        "{name: Row, rect: {size: [400, 100]}, Row: {spacing: 10, align: Left, padLeft: 20}, children: ["
        "{name: A, rect: {size: 50}}, {name: B, rect: {size: 50}}, {name: C, rect: {size: 50}, LayoutItem: {grow: "
        "1}}]}");
    // The row starts at 270 - 200 = 70, so after the padding A spans 90 to 140 and B 150 to 200. C
    // grows over the rest, from 210 to 470.
    EXPECT_VEC2(CenterOf("B"), 175, 480);
    EXPECT_VEC2(FindObject("C")->Size(), 260, 50);

    FindObject("B")->Translate({0, 30});
    PlayFrames();
    // Moving a child by hand does not make the row lay it out again, so the shift lasts until the
    // rebuild below.
    EXPECT_VEC2(CenterOf("B"), 175, 510);

    FindObject("A")->Destroy();
    Layout::Rebuild(FindObject("Row"));
    // B takes A's place and loses its shift, and C now starts at 150, which makes it 320 wide.
    EXPECT_VEC2(CenterOf("B"), 115, 480);
    EXPECT_VEC2(FindObject("C")->Size(), 320, 50);
}

TEST_F(UiLayout, NestedGridsAndTextsSettleInOneFrame) {
    Show(
        "{name: Page, rect: {anchor: top, size: [330, 0]}, Column: {stretch: true}, FitContent: {height: true}, "
        "children: [{name: Words, use: ui/paragraph, with: {text: Short}}, "
        "{name: Grid, rect: {}, Grid: {cellSize: 100, spacing: 10}, FitContent: {height: true}, "
        "children: [{name: 'Cell${n}', repeat: 4, rect: {}}]}]}");
    const float line = FindObject("Words")->Size().y;
    // Three cells of 100 with two gaps take 320 of the 330, so the fourth wraps and two rows make
    // 210. The spare 10 is split between the sides, which puts the first column's middle at 105 +
    // 5 + 50 = 160.
    EXPECT_VEC2(FindObject("Page")->Size(), 330, line + 210);
    EXPECT_VEC2(CenterOf("Cell4"), 160, 960 - line - 160);

    On<Label>("Words")->SetText("Far too long a text for a single line");
    PlayFrames();
    EXPECT_GT(FindObject("Page")->Size().y, 1.8f * line + 210);
}

TEST_F(UiLayout, APopupsTitleStaysBelowTheBarsAtTheTopOnAShortScreen) {
    LoadScene(
        "[{name: Tall, use: ui/popup, with: {title: Tall, size: [980, 1720]}},"
        " {name: Short, use: ui/popup, with: {title: Short, size: [960, 1100]}}]");
    PlayFrames();
    const Ref<Object> tall = FindObject("Tall")->FindChild("Panel"), shortOne = FindObject("Short")->FindChild("Panel");
    EXPECT_EQ(tall->Scale(), Vec3::All(1));  // the default window has room for it

    Screen::Resize(600, 800);
    PlayFrames();
    const float unit = 800.f / 1920;  // pixels
    EXPECT_LE(tall->FindChild("Title")->WorldBounds().max.y, 800 - 220 * unit + 0.5f);
    EXPECT_GE(tall->WorldBounds().min.y, 40 * unit - 0.5f);
    // Of the canvas height of 1920, 220 stay free at the top and 40 at the bottom, which leaves
    // 1660.
    EXPECT_NEAR(tall->Scale().x, 1660.f / 1782, 0.001f);
    EXPECT_VEC2(shortOne->WorldBounds().Center(), 300, 400);  // it had room: it stays where it was
    EXPECT_EQ(shortOne->Scale(), Vec3::All(1));

    // While its screen pops it open, the panel is theirs; after that, it is fitted again.
    tall->SetScale(0.5f);
    PlayFrames();
    EXPECT_EQ(tall->Scale(), Vec3::All(0.5f));
    tall->SetScale(1);
    PlayFrames();
    EXPECT_NEAR(tall->Scale().x, 1660.f / 1782, 0.001f);
}

class UiScroll : public UiTest {
protected:
    // Shows a list 400 high with rows of 100 and no gaps, so four rows fit. With 24 rows there are
    // 2400 - 400 = 2000 units to scroll, and position 1 is the top.
    void ShowList(int rows) {
        Show(
            "{name: List, use: ui/list, with: {spacing: 0, padding: 0}, rect: {anchor: center, size: 400}, children: "
            "[{name: Items, children: [{name: 'Row${n}', rect: {size: 100}, Toggle: {}, repeat: " +
            std::to_string(rows) + "}]}]}");
        view = On<ScrollView>("List");
    }
    Ref<ScrollView> view;
};

TEST_F(UiScroll, ADragOnARowScrollsInsteadOfTappingAndAFlickCoasts) {
    ShowList(24);
    EXPECT_EQ(UiProbe::Find("Row5").problem, "scrolled out of view");
    // The long rest before release takes away the speed, so the list moves by the drag alone: 200
    // of 2000, from 1 to 0.9.
    Drag(CenterOf("Row4"), {0, 200}, 40);
    Play(1);
    EXPECT_NEAR(view->NormalizedPosition().y, 0.9f, 0.001f);
    EXPECT_FALSE(On<Toggle>("Row4")->isOn);
    Tap("Row5");
    EXPECT_TRUE(On<Toggle>("Row5")->isOn);

    Drag(CenterOf("Row5"), {0, 200});
    Play(3);
    // The finger alone would bring it from 0.9 to 0.8; the rest is coasting after a release at
    // speed.
    EXPECT_LT(view->NormalizedPosition().y, 0.65f);
}

TEST_F(UiScroll, ItSpringsBackFromItsEndsAndFollowsWheelAndBar) {
    ShowList(24);
    Drag(CenterOf("Row1"), {0, -200});
    EXPECT_GT(view->NormalizedPosition().y, 1.01f);
    Play(1.5f);
    EXPECT_NEAR(view->NormalizedPosition().y, 1, 1e-4f);

    Input::FeedWheel(-2);
    Play(1);
    // Two notches of the wheel move the list by 440 units.
    EXPECT_NEAR(view->NormalizedPosition().y, 1 - 440 / 2000.f, 1e-4f);

    Drag(CenterOf("Handle"), {0, -500});
    // The handle is dragged past the end of its track, and the last row rests in the lowest place,
    // 280 + 50.
    EXPECT_VEC2(CenterOf("Row24"), 270, 330);
    view->CenterOn(FindObject("Row10"));
    EXPECT_VEC2(CenterOf("Row10"), 270, 480);
}

TEST_F(UiScroll, AShortListRestsAtTheTopAndAnEmptyOneSaysSo) {
    ShowList(1);
    Drag(CenterOf("Row1"), {0, -100});
    Play(1.5f);
    // One row can't fill the list, so there is nothing to scroll, and it returns to the top place,
    // 680 - 50.
    EXPECT_VEC2(CenterOf("Row1"), 270, 630);
    EXPECT_TRUE(UiProbe::VisibleTexts().empty());
    FindObject("Items")->DestroyChildren();
    PlayFrames();
    EXPECT_EQ(UiProbe::VisibleTexts(), std::vector<std::string>{"Nothing here yet."});
}

TEST_F(UiScroll, ARowInsideAPageTakesOnlyTheDragsAlongIt) {
    Show(
        "{name: Page, use: ui/list, children: [{name: Items, children: ["
        "{name: Strip, use: ui/list_horizontal, children: [{name: Items, children: [{repeat: 9, use: "
        "ui/item_tile}]}]}, "
        "{rect: {size: 2000}}]}]}");
    // The longer direction of the drag decides which list takes it. The rest before release keeps
    // the strip from coasting on, which would change its value between the two readings.
    Drag(CenterOf("Strip"), {-100, 20}, 40);
    const float along = On<Scrollbar>("Strip")->Value();
    EXPECT_GT(along, 0);
    EXPECT_FLOAT_EQ(On<ScrollView>("Page")->NormalizedPosition().y, 1);
    Drag(CenterOf("Strip"), {-20, 100}, 40);
    EXPECT_FLOAT_EQ(On<Scrollbar>("Strip")->Value(), along);
    EXPECT_LT(On<ScrollView>("Page")->NormalizedPosition().y, 1);
}

TEST_F(UiScroll, AWheelComesToRestOnTheNearestItemAndEnlargesIt) {
    Show(
        "{name: Wheel, use: ui/wheel, children: [{name: Items, children: "
        "[{name: 'Item${i}', use: ui/wheel_item, repeat: 10}]}]}");
    Drag(CenterOf("Wheel"), {0, 270}, 40);
    // Gives the wheel time to settle on an item and the scales time to follow.
    Play(2);
    const Ref<Object> centered = On<ScrollSnap>("Wheel")->GetCenteredObject();
    EXPECT_EQ(centered->Name(), "Item3");
    EXPECT_VEC2(centered->Position(), 270, 480);
    EXPECT_NEAR(centered->Scale().x, 1.5f, 0.01f);
    EXPECT_NEAR(FindObject("Item5")->Scale().x, 0.8f, 0.01f);
}

}  // namespace
