/*
 * Draws small scenes and hand-made draw lists, then checks pixels, vertex counts, batches and the
 * bytes the atlas keeps. Scene tests change sprites under the fixture's camera and call Seen,
 * which takes a picture and reads the pixel at a world point; tests of styles and clips hand a
 * DrawList to Paint instead. Steps within a test often build on each other, so moving a line can
 * change the expectations after it.
 */
#include <fmt/core.h>

#include <cstring>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_offset.h"
#include "engine/render/in_front.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/software_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// The attributes go into the svg tag itself, which is how the slicing test passes data-slice.
// Later shapes cover earlier ones, as SVG paints in document order.
Sprite Drawing(std::string_view shapes, std::string_view attributes = "") {
    return Sprite::FromBytes(fmt::format(R"(<svg viewBox="0 0 128 128" {}>{}</svg>)", attributes, shapes));
}

Sprite Square() { return Drawing(R"(<rect width="128" height="128" fill="#fff"/>)"); }

Sprite RedLeftBlueRight() {
    return Drawing(R"(<rect width="128" height="128" fill="#00f"/><rect width="64" height="128" fill="#f00"/>)");
}

// Counts y from the bottom, while a Bitmap stores its top row first: in a picture 200 high, y = 0
// reads row 199.
Pixel At(const Bitmap& picture, int x, int y) { return picture.At(x, picture.height - 1 - y); }

// The screen is 100 x 200 and shows the world from (-5, -10) to (5, 10).
class DrawingTest : public EngineTest {
protected:
    // Twenty units of height on 200 pixels make 10 pixels a unit, and world (0, 0) falls on pixel
    // (50, 100). Black is what the tests read where nothing is drawn.
    DrawingTest() {
        Screen::Resize(100, 200);
        LoadScene(R"([{name: Camera, Camera: {size: 10, background: black}, CameraRig: {}}])");
    }

    // A sprite is 4 by 4 units, or 40 by 40 pixels, and spans -2 to 2 about the origin until it is
    // moved, so two fresh ones overlap completely.
    static Ref<SpriteRenderer> AddSprite(Color color, Sprite sprite = Square(), Ref<Object> parent = {}) {
        const auto renderer = Object::Create("Sprite", parent)->Add<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = color;
        renderer->size = {4, 4};
        return renderer;
    }

    // Takes a new picture at each call, so a change made just before shows without playing a
    // frame. World (1.5, 0) reads pixel (65, 100).
    static Pixel Seen(Vec2 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return At(Renderer::TakePicture(), FloorToInt(point.x), FloorToInt(point.y));
    }

    // Needs neither scene nor camera: list coordinates are the pixels of a 100 by 100 picture.
    static Bitmap Paint(const std::function<void(DrawList&)>& draw) {
        DrawList list;
        list.Begin({{}, {100, 100}}, Palette::black);
        draw(list);
        return PaintInSoftware(list, 100, 100);
    }
};

// With equal order and z the sprite made later wins, so green hides red. As green's child, red is
// drawn over its parent; z = 1 puts it behind again, and order 1 outweighs that z.
TEST_F(DrawingTest, OrderComesBeforeDepthAndDepthBeforeFamily) {
    const auto child = AddSprite({1, 0, 0, 1});
    const auto parent = AddSprite({0, 1, 0, 1});
    EXPECT_EQ(Seen({}), kGreen);
    child->object->SetParent(parent->object);
    EXPECT_EQ(Seen({}), kRed);
    child->object->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(Seen({}), kGreen);
    child->order = 1;
    EXPECT_EQ(Seen({}), kRed);
    child->SetEnabled(false);
    EXPECT_EQ(Seen({}), kGreen);
    parent->object->SetScale(0);
    EXPECT_EQ(Seen({}), kBlack);
}

// The red one is made first, so with the same order and z the green one lies on top.
TEST_F(DrawingTest, OrderThenZDecideOnEitherSideOfZero) {
    struct Case {
        int redOrder;
        float redZ;
        int greenOrder;
        float greenZ;
        Pixel seen;
    };
    // A higher order wins whatever z is, and at equal order the smaller z is nearer: order 5 at z
    // 3 beats order 4 at z -3, while at order 0 a z of -2 beats -1.
    const Case cases[] = {
        {0, 0, 0, 0, kGreen},    {-1, 0, -2, 0, kRed},     {-3, 0, 2, 0, kGreen},
        {0, -0.25f, 0, 0, kRed}, {0, -2, 0, -1, kRed},     {0, 1.5f, 0, -1.5f, kGreen},
        {5, 3, 4, -3, kRed},     {0, 1e-6f, 0, 0, kGreen}, {-1, -1e6f, -1, 1e6f, kRed},
    };
    const auto red = AddSprite({1, 0, 0, 1});
    const auto green = AddSprite({0, 1, 0, 1});
    for (const Case& test : cases) {
        red->order = test.redOrder;
        green->order = test.greenOrder;
        red->object->SetPosition({0, 0, test.redZ});
        green->object->SetPosition({0, 0, test.greenZ});
        EXPECT_EQ(Seen({}), test.seen) << test.redOrder << " " << test.redZ << " / " << test.greenOrder << " "
                                       << test.greenZ;
    }
}

// The red one, with its child, is kept in front of any order of the world; of two in front, the higher rank wins.
TEST_F(DrawingTest, WhatIsInFrontLiesOverEveryOrderAndKeepsItsOwnOrderWithin) {
    const auto red = AddSprite({1, 0, 0, 1});
    const auto green = AddSprite({0, 1, 0, 1});
    green->order = 1000;
    green->object->SetPosition({0, 0, -5});
    EXPECT_EQ(Seen({}), kGreen);
    // Order 1000 and z -5 put green on top by the usual rules; InFront lifts red over it with
    // red's order and z unchanged.
    const auto front = red->object->Add<InFront>();
    EXPECT_EQ(Seen({}), kRed);

    const auto child = AddSprite({0, 0, 1, 1}, Square(), red->object);
    // The child spans -1 to 1, so x = 1.5 shows its parent beside it.
    child->size = {2, 2};
    child->order = -50;
    EXPECT_EQ(Seen({}), kRed) << "below its parent, as it was";
    EXPECT_EQ(Seen({1.5f, 0}), kRed);
    child->order = 1;
    EXPECT_EQ(Seen({}), kBlue);

    green->object->Add<InFront>()->rank = 2;
    EXPECT_EQ(Seen({}), kGreen);
    // Rank 3 beats green's 2 once the component has been turned off and on. Blue shows, not red,
    // because the child comes forward along with its parent.
    front->rank = 3;
    front->SetEnabled(false);
    front->SetEnabled(true);
    EXPECT_EQ(Seen({}), kBlue);
    front->SetEnabled(false);
    EXPECT_EQ(Seen({}), kGreen);
}

// The share of what an object drew that shows: whole, half under an opaque one, part under a translucent one.
TEST_F(DrawingTest, TellsTheShareOfAnObjectsPicturesThatShows) {
    const auto under = AddSprite({1, 0, 0, 1});
    // Counts the object itself and whatever lies inside it as its own, which is why a child drawn
    // over it later restores the share to 1.
    const auto own = [&under](const Object& drawer) { return drawer.IsInside(*under->object); };
    EXPECT_NEAR(Renderer::ShareShown(own).value(), 1, 0.001f);

    const auto over = AddSprite({0, 1, 0, 1});
    over->order = 1;
    // The cover now spans 0 to 4 and hides the right half of -2 to 2, leaving 0.5. At alpha 0.5
    // the hidden half lets half through: 0.5 + 0.5 x 0.5 = 0.75.
    over->object->SetPosition({2, 0});
    EXPECT_NEAR(Renderer::ShareShown(own).value(), 0.5f, 0.02f);
    over->color.a = 0.5f;
    EXPECT_NEAR(Renderer::ShareShown(own).value(), 0.75f, 0.02f);
    over->object->SetPosition({});
    over->color.a = 1;
    EXPECT_NEAR(Renderer::ShareShown(own).value(), 0, 0.001f);

    // Its child is its own, and a picture that draws nothing has no share.
    AddSprite({0, 0, 1, 1}, Square(), under->object)->order = 2;
    EXPECT_NEAR(Renderer::ShareShown(own).value(), 1, 0.001f);
    under->object->SetActive(false);
    EXPECT_FALSE(Renderer::ShareShown(own).has_value());
    EXPECT_EQ(Seen({}), kGreen) << "the frame is drawn as before";
}

TEST_F(DrawingTest, FlipsAboutThePivotAndFlashesAndDissolves) {
    const auto sprite = AddSprite({}, RedLeftBlueRight());
    // With the pivot on its left edge the sprite spans 0 to 4, red up to 2. Flipping swings it to
    // -4 to 0, so x = 1 turns black; the scale of -1 then mirrors it back, with blue at 2 to 4.
    sprite->pivot = {0, 0.5f};
    EXPECT_EQ(Seen({1, 0}), kRed);
    sprite->flipX = true;
    EXPECT_EQ(Seen({1, 0}), kBlack);
    EXPECT_EQ(Seen({-1, 0}), kRed);
    sprite->object->SetScale({-1, 1, 0});
    EXPECT_EQ(Seen({3, 0}), kBlue);
    sprite->flash = 1;
    EXPECT_EQ(Seen({3, 0}), kWhite);

    // Counts the pixels that differ from the black background. The whole sprite is 40 x 40 = 1600;
    // at 0.5 the exact number depends on which pixels dissolve, hence the wide tolerance.
    const auto pixelsLeftAt = [&](float amount) {
        sprite->dissolve = amount;
        return 100 * 200 - std::ranges::count(Renderer::TakePicture().pixels, kBlack);
    };
    EXPECT_EQ(pixelsLeftAt(1), 1600);
    EXPECT_NEAR(pixelsLeftAt(0.5f), 800, 400);
    EXPECT_EQ(pixelsLeftAt(0), 0);
}

TEST_F(DrawingTest, TiledGroundHasNoSeamsAndScrolls) {
    const auto ground = AddSprite({1, 1, 1, 0.5f});
    ground->mode = SpriteMode::Tiled;
    ground->size = {4000, 4000};
    ground->tileSize = 3.37f;
    ground->object->SetPosition({0.123f, 0.456f});
    const Bitmap picture = Renderer::TakePicture();
    // Half-transparent white over black gives 128. Overlapping tiles would be brighter and gaps
    // darker, so a seam shows up as a missing pixel in the count.
    EXPECT_EQ(std::ranges::count(picture.pixels, Pixel{128, 128, 128, 255}), 100 * 200);
    // The ground is about 1187 tiles a side, but a view of 10 by 20 units meets at most 4 by 7 of
    // them: 112 vertices at one quad each.
    EXPECT_LT(Renderer::BuildFrame().vertices.size(), 200u);

    const auto strip = AddSprite({}, RedLeftBlueRight());
    strip->mode = SpriteMode::Tiled;
    // A tile as wide as the strip shows the picture once, red from -2 to 0. Shifting by 2.5 in a
    // repeat of 4 brings blue to x = -1.
    strip->tileSize = 4;
    EXPECT_EQ(Seen({-1, 0}), kRed);
    strip->tileOffset = {-2.5f, 0};
    EXPECT_EQ(Seen({-1, 0}), kBlue);
}

TEST_F(DrawingTest, FilteringLeavesNoDarkFringe) {
    Camera::Main()->background = Palette::white;
    // White on white must vanish. If filtering mixed in a dark colour from transparent texels, the
    // turned edge would leave grey pixels.
    AddSprite({}, Drawing(R"(<circle cx="64" cy="64" r="50" fill="#fff"/>)"))->object->SetRotation(20);
    EXPECT_EQ(std::ranges::count(Renderer::TakePicture().pixels, kWhite), 100 * 200);
}

TEST_F(DrawingTest, SlicedBordersKeepTheirWidth) {
    // The red frame is 16 units wide at the sides, 32 at the top and 8 at the bottom, and each
    // slice lies 4 units further in. At a unitSize of 0.25 the frame becomes 4, 8 and 2 pixels;
    // plain stretching to 100 pixels would give 12.5, 25 and 6.25.
    const Sprite framed = Drawing(
        R"(<rect width="128" height="128" fill="#f00"/><rect x="16" y="32" width="96" height="88" fill="#00f"/>)",
        R"(data-slice="20 40 20 12")");
    const Bitmap picture =
        Paint([&](DrawList& list) { list.AddSprite(framed, {}, {{}, {100, 100}}, {}, {.unitSize = 0.25f}); });
    for (const auto& [x, y] : {std::pair(3, 50), {96, 50}, {50, 1}, {50, 92}}) EXPECT_EQ(At(picture, x, y), kRed);
    for (const auto& [x, y] : {std::pair(4, 50), {95, 50}, {50, 2}, {50, 91}}) EXPECT_EQ(At(picture, x, y), kBlue);
}

TEST_F(DrawingTest, FillsAndClipsShowOnlyTheirPart) {
    const auto quarters = [](const Bitmap& picture) {
        std::string lit;
        for (const auto& [x, y] : {std::pair(75, 75), {75, 25}, {25, 25}, {25, 75}}) {
            lit += At(picture, x, y) == kWhite ? '#' : '.';
        }
        return lit;  // clockwise from the upper right
    };
    // A fill of 0.3 covers 30 pixels, so it reaches the samples at 25 but not those at 75. Round
    // fills start at the top: 0.7 of a turn is 252 degrees, past the samples at 45, 135 and 225
    // but short of 315.
    const std::tuple<FillFrom, float, std::string> cases[] = {{FillFrom::Left, 0.3f, "..##"},
                                                              {FillFrom::Right, 0.3f, "##.."},
                                                              {FillFrom::Bottom, 0.3f, ".##."},
                                                              {FillFrom::Top, 0.3f, "#..#"},
                                                              {FillFrom::Clockwise, 0.2f, "#..."},
                                                              {FillFrom::Clockwise, 0.7f, "###."},
                                                              {FillFrom::CounterClockwise, 0.4f, "..##"}};
    for (const auto& [from, fill, expected] : cases) {
        const SpriteStyle style{.fill = fill, .fillFrom = from};
        EXPECT_EQ(quarters(Paint([&](DrawList& list) { list.AddSprite({}, {}, {{}, {100, 100}}, {}, style); })),
                  expected);
    }
    const Bitmap clipped = Paint([](DrawList& list) {
        // Nested clips intersect: the right half and the upper half leave the upper right quarter.
        // The last sprite lies in the lower left, where both clips would have hidden it, so it
        // proves that they were popped.
        list.PushClip({{50, 0}, {100, 100}});
        list.PushClip({{0, 50}, {100, 100}});
        list.AddSprite({}, {}, {{}, {100, 100}}, {});
        list.PopClip();
        list.PopClip();
        list.AddSprite({}, {}, {{}, {50, 50}}, {});
    });
    EXPECT_EQ(quarters(clipped), "#.#.");
}

TEST_F(DrawingTest, ACrowdIsOneDrawCallAndWhatIsOutOfSightIsLeftOut) {
    for (int i = 0; i < 200; ++i) {
        // Half of them stand at x = 50, far beyond the view's edge at 5. The two pictures
        // alternate, so one draw call requires that they and the digits share an atlas page.
        AddSprite({}, i % 2 ? Square() : RedLeftBlueRight())->object->SetPosition({i < 100 ? 0.f : 50.f, 0});
    }
    Object::Create("Damage")->Add<WorldText>()->SetText(12);
    const DrawList& list = Renderer::BuildFrame();
    EXPECT_EQ(list.DrawCalls(), 1);
    // 100 sprites, plus two quads for each of the two digits, at 4 vertices a quad: 416.
    EXPECT_EQ(list.vertices.size(), (100 + 2 * 2) * 4u);
}

// The pass culls a sprite by the bounds it is drawn with, its flip and pivot included: the world shows x from -5 to 5.
TEST_F(DrawingTest, AFlippedSpriteIsCulledWhereItIsDrawn) {
    const auto sprite = AddSprite({}, RedLeftBlueRight());
    sprite->pivot = {0, 0.5f};
    // Sets position, turn and flip at every call, so no case inherits from the one before. The
    // last call also decides what Seen reads afterwards.
    const auto quadsAt = [&](float x, bool flipX, float turn = 0) {
        sprite->object->SetPosition({x, 0});
        sprite->object->SetRotation(turn);
        sprite->flipX = flipX;
        return Renderer::BuildFrame().vertices.size() / 4;
    };
    EXPECT_EQ(quadsAt(6.5f, false), 0u);  // from 6.5 to 10.5
    EXPECT_EQ(quadsAt(6.5f, true), 1u);   // from 2.5 to 6.5
    EXPECT_EQ(quadsAt(9.5f, true), 0u);
    EXPECT_EQ(quadsAt(-6.5f, false), 1u);
    EXPECT_EQ(quadsAt(-6.5f, true), 0u);
    // A half turn about the pivot swings 6.5 to 10.5 round to 2.5 to 6.5; the flipped sprite is
    // swung out of view instead.
    EXPECT_EQ(quadsAt(6.5f, false, 180), 1u);  // turned back over the screen
    EXPECT_EQ(quadsAt(6.5f, true, 180), 0u);
    EXPECT_EQ(Seen({4, 0}), kBlack);
    quadsAt(6.5f, true);
    EXPECT_EQ(Seen({3, 0}), kBlue);  // the picture's right half, flipped to its left
}

// A frame that lacked a picture is drawn again once it is rasterised, from the world's list of its first drawing.
TEST_F(DrawingTest, AFrameDrawnAgainForItsNewPicturesIsTheFrameOfKeptOnes) {
    const Ref<SpriteRenderer> back = AddSprite(Palette::white, RedLeftBlueRight());
    AddSprite(Palette::white, Drawing(R"(<circle cx="64" cy="64" r="50" fill="#0f0"/>)"), back->object)
        ->object->SetPosition({1, 2, -1});
    AddSprite(Palette::white.WithAlpha(0.5f), Square())->object->SetPosition({-2, 1});
    const DrawList& first = Renderer::BuildFrame();
    ASSERT_EQ(Atlas::SettledFrames(), 0);  // it lacked pictures
    // BuildFrame returns a reference, so the contents are copied before another call can rewrite
    // the list.
    const std::vector<DrawList::Vertex> vertices = first.vertices;
    const std::vector<int> indices = first.indices;
    ASSERT_EQ(vertices.size(), 3 * 4u);

    const DrawList& kept = Renderer::BuildFrame();
    ASSERT_EQ(Atlas::SettledFrames(), 1);
    ASSERT_EQ(kept.vertices.size(), vertices.size());
    // Compares bytes, so positions, texture coordinates and colours must agree to the last bit.
    // The size check before it keeps memcmp within both arrays.
    EXPECT_EQ(std::memcmp(kept.vertices.data(), vertices.data(), vertices.size() * sizeof(DrawList::Vertex)), 0);
    EXPECT_EQ(kept.indices, indices);
}

// A quad is written straight into the list: it must be exactly the polygon of its four corners, batches included.
TEST(DrawListTest, AQuadIsThePolygonOfItsCorners) {
    // The regions lie on two separate pages, so going from one to the other has to start a new
    // batch.
    const AtlasRegion first{std::make_shared<AtlasPage>(), {0.25f, 0.5f}, {0.125f, -0.25f}};
    const AtlasRegion second{std::make_shared<AtlasPage>(), {0.5f, 0.75f}, {0.5f, -0.5f}};
    const Affine turned{{0.8f, 0.6f}, {-1.2f, 1.6f}, {30.5f, -7.25f}};
    const Rect box{{-2, -1}, {3, 4}}, uv{{0.1f, 0.2f}, {0.9f, 0.7f}};
    const Color bottom{0.2f, 0.4f, 0.6f, 0.5f}, top{1.5f, -0.1f, 0.3f, 1};
    // Corners run round the box from its lower left, with the low colour on the bottom two and the
    // high one on the top two. AddQuad must write them in this same order.
    const auto corners = [&](Color low, Color high) {
        return std::vector<DrawList::Corner>{{turned.Point(box.min), uv.min, low},
                                             {turned.Point({box.max.x, box.min.y}), {uv.max.x, uv.min.y}, low},
                                             {turned.Point(box.max), uv.max, high},
                                             {turned.Point({box.min.x, box.max.y}), {uv.min.x, uv.max.y}, high}};
    };
    DrawList quads, polygons;
    for (DrawList* list : {&quads, &polygons}) list->Begin({{}, {100, 100}}, Palette::black);
    const auto both = [&](const AtlasRegion& region, Color low, Color high) {
        quads.AddQuad(region, turned, box, uv, low, high);
        polygons.AddPolygon(region, corners(low, high));
    };
    both(first, bottom, top);
    both(first, top, top);  // the same batch
    both(second, bottom, bottom);
    // The page stays the same here, so it is the new clip alone that starts the third batch.
    for (DrawList* list : {&quads, &polygons}) list->PushClip({{10, 10}, {60.4f, 80.6f}});
    both(second, top, bottom);

    ASSERT_EQ(quads.vertices.size(), polygons.vertices.size());
    EXPECT_EQ(
        std::memcmp(quads.vertices.data(), polygons.vertices.data(), quads.vertices.size() * sizeof(DrawList::Vertex)),
        0);
    EXPECT_EQ(quads.indices, polygons.indices);
    ASSERT_EQ(quads.DrawCalls(), 3);
    ASSERT_EQ(polygons.DrawCalls(), 3);
    for (std::size_t i = 0; i < quads.batches.size(); ++i) {
        const DrawList::Batch &quad = quads.batches[i], &polygon = polygons.batches[i];
        EXPECT_EQ(quad.page, polygon.page);
        EXPECT_EQ(quad.clip, polygon.clip);
        EXPECT_EQ(quad.firstIndex, polygon.firstIndex);
        EXPECT_EQ(quad.indexCount, polygon.indexCount);
    }
}

TEST_F(DrawingTest, AScaleTweenRasterisesFewSizesAndOldPicturesAreForgotten) {
    const Sprite sprite = Square();
    const auto drawAt = [&](float side, bool still) {
        Atlas::BeginFrame(still);
        DrawList list;
        list.Begin(Screen::Bounds(), {});
        list.AddSprite(sprite, {}, {{}, {side, side}}, {});
    };
    drawAt(1, false);
    const size_t atFirst = Atlas::BytesKept();
    // One bitmap for each side from 2 to 299 would take about 36 MB at 4 bytes a pixel; the limit
    // of 2 MiB demands that sizes be shared.
    for (float side = 2; side < 300; ++side) drawAt(side, false);
    EXPECT_LT(Atlas::BytesKept() - atFirst, 2u << 20);

    // One bitmap for each of these 90 sides would come to about 75 MB, while the limit is the
    // budget and 2 MiB above the start.
    for (float side = 410; side < 500; ++side) drawAt(side, true);
    EXPECT_LT(Atlas::BytesKept(), atFirst + Atlas::kBudget + (2u << 20));
    AddSprite({1, 0, 0, 1});
    EXPECT_EQ(Seen({}), kRed);
}

TEST_F(DrawingTest, ChildrenAndTheCameraGoAlongWithADrawOffset) {
    const Ref<Object> body = Object::Create("Body");
    const auto sprite = AddSprite({1, 0, 0, 1}, Square(), body);
    // The offset moves what is drawn, not the object: the child now appears from 3 to 7 in y,
    // which leaves the origin black.
    DrawOffset::Set(*body, {0, 5});
    EXPECT_EQ(Seen({0, 5}), kRed);
    EXPECT_EQ(Seen({0, 0}), kBlack);

    const auto rig = Find<CameraRig>();
    rig->follow = sprite->object;
    body->SetPosition({30, 0});
    PlayFrames();
    // The screen's centre shows the body's position plus its draw offset, so the rig follows the
    // sprite where it is drawn.
    EXPECT_EQ(Camera::Main()->ScreenToWorld({50, 100}), Vec2(30, 5));

    rig->shakeAmplitude = 1;
    PlayFrames(3);
    // The shake enters View but not WorldToScreen, which keeps mapping the followed point to the
    // centre.
    EXPECT_NE(Camera::Main()->View().Point({30, 5}), Vec2(50, 100));
    EXPECT_EQ(Camera::Main()->WorldToScreen({30, 5}), Vec2(50, 100));
}

TEST_F(DrawingTest, ParticlesStayWhereTheyWereMadeAndEndTheirObject) {
    LoadScene(R"(
- name: Puff
  Particles: {burst: 3, rate: 10, duration: 1, life: 0.5, speed: 0, size: 2, destroyWhenDone: true}
  children: [{name: Sparks, Particles: {burst: 5, life: 9, size: 0, playOnEnable: false}}])");
    const auto puff = FindObject("Puff")->Get<Particles>(), sparks = FindObject("Sparks")->Get<Particles>();
    PlayFrames(2);
    // The emitter moves away, but at speed 0 the particles of its burst stay at the origin.
    puff->object->SetPosition({0, 5});
    EXPECT_EQ(Seen({}), kWhite);
    EXPECT_EQ(puff->Count(), 3);
    EXPECT_FALSE(sparks->IsPlaying());

    puff->Play();
    Play(0.8f);
    // After 0.8 s the burst has outlived its 0.5 s, leaving what the rate made in the last half
    // second: 10 x 0.5 = 5. Play also started the child, whose five live for 9 s.
    EXPECT_NEAR(puff->Count(), 5, 1);
    EXPECT_EQ(sparks->Count(), 5);
    Play(1);
    // Emission ended at 1 s and the last particle by 1.5 s, so the object is gone and its Ref
    // tests false. The longer-lived particles of the child do not hold it back.
    EXPECT_FALSE(puff);
}

TEST_F(DrawingTest, ReadsPicturesAndRefusesWhatIsNone) {
    const std::string path = options.dataFolder + "/shot.png";
    AddSprite({1, 0, 0, 1});
    Renderer::SavePicture(path);
    const std::string png = Files::Read(path).value();
    EXPECT_EQ(Sprite::FromBytes(png).Size(), Vec2(100, 200));
    // A PNG cut short, other text, a view box without a value and no bytes at all each give an
    // empty Sprite, whereas an unknown name makes FromText throw.
    for (const std::string& bytes : {png.substr(0, 60), std::string("<html>"), std::string("<svg viewBox=>"), {}}) {
        EXPECT_FALSE(Sprite::FromBytes(bytes));
    }
    EXPECT_EQ(Sprite::FromText("heroes/pavo").ToText(), "heroes/pavo");
    EXPECT_THROW(Sprite::FromText("heroes/nobody"), std::runtime_error);
}

TEST(ScreenTest, HasBarsOnlyOutsideAPhonesShapes) {
    // The first size fits whole. At 1000 x 800 the width is held to 600, 3/4 of the height, with
    // bars of 200; at 360 x 1000 the height is held to 840, 7/3 of the width, with bars of 80.
    EXPECT_EQ(Screen::PlayAreaIn(540, 960), (Rect{{0, 0}, {540, 960}}));
    EXPECT_EQ(Screen::PlayAreaIn(1000, 800), (Rect{{200, 0}, {800, 800}}));
    EXPECT_EQ(Screen::PlayAreaIn(360, 1000), (Rect{{0, 80}, {360, 920}}));
}

}  // namespace
