#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/raster_jobs.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pictures_ahead.h"
#include "engine/ui/ui_probe.h"
#include "support/engine_test.h"

namespace {

Sprite Coloured(int i) {
    return Sprite::FromBytes(fmt::format(
        R"(<svg viewBox="0 0 64 64"><rect width="64" height="64" fill="#{:02x}{:02x}ff"/></svg>)", i * 8, 255 - i * 8));
}

// Keeps drawing frames until what was prepared has been kept, or a few seconds have gone.
bool KeptWithin(std::size_t bytesBefore) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        Atlas::BeginFrame(false);
        if (Atlas::BytesKept() > bytesBefore) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The screen is 100 x 200 and shows the world from (-5, -10) to (5, 10).
class RasterisingTest : public EngineTest {
protected:
    RasterisingTest() {
        Screen::Resize(100, 200);
        LoadScene(R"([{name: Camera, Camera: {size: 10, background: black}, CameraRig: {}}])");
    }

    // Loads a screen whose "Ahead" asks for what its hidden "Later" shows, waits until that is kept, and then shows
    // "Later" for a few frames. `kept` is what was kept just before.
    void KeepAheadAndShow(const std::string& scene, int frames, std::size_t& kept) {
        LoadScene(scene);
        PlayFrames();
        Renderer::BuildFrame();
        const size_t before = Atlas::BytesKept();
        for (int i = 0; i < 12; ++i) {
            PlayFrames();
            Renderer::BuildFrame();
        }
        ASSERT_TRUE(Find<PicturesAhead>()->asked);
        ASSERT_TRUE(KeptWithin(before));
        kept = Atlas::BytesKept();
        FindObject("Canvas")->FindChild("Later")->SetActive(true);
        for (int i = 0; i < frames; ++i) {
            PlayFrames();
            Renderer::BuildFrame();
        }
    }
};

TEST_F(RasterisingTest, PicturesRasterisedOnSeveralThreadsAtOnceAreThoseOfOne) {
    const std::vector<std::pair<std::string, int>> pictures{
        {"backdrops/pattern", 180}, {"fx/shockwave", 130}, {"heroes/pavo", 96}, {"ui/panel", 150}};
    std::vector<Bitmap> alone;
    for (const auto& [name, side] : pictures)
        alone.push_back(Picture::Of(Sprite::FromText(name)).Rasterise(side, side));

    constexpr int kCopies = 6;
    std::vector<Bitmap> together(pictures.size() * kCopies);
    std::vector<std::shared_ptr<RasterJobs::Job>> jobs;
    for (size_t i = 0; i < together.size(); ++i) {
        const auto& [name, side] = pictures[i % pictures.size()];
        const Picture* picture = &Picture::Of(Sprite::FromText(name));
        jobs.push_back(RasterJobs::Start([&out = together[i], picture, side] { out = picture->Rasterise(side, side); },
                                         i % 2 == 0));
    }
    for (const auto& job : jobs) RasterJobs::Finish(*job);
    for (size_t i = 0; i < together.size(); ++i) {
        EXPECT_TRUE(together[i].pixels == alone[i % pictures.size()].pixels) << pictures[i % pictures.size()].first;
    }

    const auto failing = RasterJobs::Start([] { throw std::runtime_error("no such drawing"); }, true);
    EXPECT_THROW(RasterJobs::Finish(*failing), std::runtime_error);
    EXPECT_GE(RasterJobs::Workers(), 1);
}

TEST_F(RasterisingTest, AFrameOfNewPicturesAndLettersIsDrawnWhole) {
    for (int i = 0; i < 24; ++i) {
        const auto renderer = Object::Create("Tile")->Add<SpriteRenderer>();
        renderer->sprite = Coloured(i);
        renderer->size = {1, 1};
        renderer->object->SetPosition({-4.5f + i % 6 * 1.5f, -8.f + i / 6 * 1.5f});
    }
    Object::Create("Words")->Add<WorldText>()->SetText("Quixotic 2048");

    const DrawList& list = Renderer::BuildFrame();
    EXPECT_EQ(Atlas::SettledFrames(), 0);
    for (const DrawList::Batch& batch : list.batches) EXPECT_TRUE(batch.page);
    const size_t vertices = list.vertices.size();
    EXPECT_GT(vertices, 24u * 4);

    const Bitmap picture = Renderer::TakePicture();
    EXPECT_EQ(Atlas::SettledFrames(), 1);
    EXPECT_EQ(Renderer::BuildFrame().vertices.size(), vertices);
    for (int i = 0; i < 24; ++i) {
        const Vec2 at = Camera::Main()->WorldToScreen({-4.5f + i % 6 * 1.5f, -8.f + i / 6 * 1.5f});
        const Pixel seen = picture.At(FloorToInt(at.x), picture.height - 1 - FloorToInt(at.y));
        EXPECT_EQ(seen, (Pixel{static_cast<std::uint8_t>(i * 8), static_cast<std::uint8_t>(255 - i * 8), 255, 255}));
    }
}

TEST_F(RasterisingTest, PicturesPreparedAheadAreKeptAndFoundWhenDrawn) {
    const AtlasKey key{Coloured(1).Id(), 30, 30, 16};
    const size_t before = Atlas::BytesKept();
    Atlas::Prepare(key, [] { return Bitmap(30, 30, {1, 2, 3, 255}); });
    ASSERT_TRUE(KeptWithin(before));
    const AtlasRegion& region = Atlas::Get(key, [] {
        ADD_FAILURE() << "rasterised again";
        return Bitmap(1, 1);
    });
    EXPECT_TRUE(region.page);

    // As an Image of a screen would draw it: the same picture, so that drawing it adds nothing.
    const Sprite backdrop = Coloured(2);
    const Affine toScreen{.xAxis = {2, 0}, .yAxis = {0, 2}};
    const Rect box{{}, {50, 100}};
    const size_t withOne = Atlas::BytesKept();
    DrawList::PrepareSprite(backdrop, toScreen, box, {.mode = SpriteMode::Cover});
    ASSERT_TRUE(KeptWithin(withOne));
    const size_t withBoth = Atlas::BytesKept();
    DrawList list;
    list.Begin(Screen::Bounds(), {});
    list.AddSprite(backdrop, toScreen, box, {}, {.mode = SpriteMode::Cover});
    EXPECT_EQ(Atlas::BytesKept(), withBoth);
}

TEST_F(RasterisingTest, ALargePictureThatGrowsHasTheSizesItIsAboutToReachReady) {
    const Sprite ring = Coloured(3);
    const auto drawAt = [&](float side) {
        Atlas::BeginFrame(false);
        DrawList list;
        list.Begin(Screen::Bounds(), {});
        list.AddSprite(ring, {}, {{}, {side, side}}, {}, {.snap = false});
    };
    drawAt(300);
    drawAt(300);
    const size_t steady = Atlas::BytesKept();
    drawAt(310);  // too slowly to reach another size soon
    drawAt(310);
    drawAt(380);
    ASSERT_TRUE(KeptWithin(steady));
    for (int frame = 0; frame < 500 && Atlas::BytesKept() < steady + (1024 * 1024 + 768 * 768 + 512 * 512) * 4;
         ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Atlas::BeginFrame(false);
    }
    const size_t withNext = Atlas::BytesKept();
    for (const float side : {420.f, 700.f, 1000.f}) drawAt(side);
    EXPECT_EQ(Atlas::BytesKept(), withNext);
}

// A panel that pops in and settles: the frame that it comes to rest in draws it at its size for motion and waits for
// nothing, while the workers rasterise its exact size for the frames after. A picture taken waits for the exact size.
TEST_F(RasterisingTest, APictureThatComesToRestIsNotWaitedForAtItsExactSize) {
    const Sprite panel = Coloured(5);
    const auto drawAt = [&](float side, bool still = false) {
        Atlas::BeginFrame(still);
        DrawList list;
        list.Begin(Screen::Bounds(), {});
        list.AddSprite(panel, {}, {{}, {side, side}}, {});
    };
    for (const float side : {100.f, 160.f, 200.f, 230.f}) drawAt(side);
    const size_t moving = Atlas::BytesKept();
    drawAt(230);
    EXPECT_TRUE(Atlas::Waits().empty()) << "the frame that it settles in";
    ASSERT_TRUE(KeptWithin(moving));
    EXPECT_GE(Atlas::BytesKept() - moving, (230 + 2) * (230 + 2) * sizeof(Pixel)) << "its exact size, padded";
    drawAt(230);
    EXPECT_TRUE(Atlas::Waits().empty());

    drawAt(300);
    drawAt(300, true);
    ASSERT_EQ(Atlas::Waits().size(), 1u);
    EXPECT_EQ(Atlas::Waits()[0].key.width, 300);
}

TEST_F(RasterisingTest, APlainWhitePictureLooksTheSameWithoutBeingRasterised) {
    const std::string square = R"(<svg viewBox="0 0 16 16"><rect width="16" height="16" fill="#fff"/>{}</svg>)";
    const Sprite plain = Sprite::FromBytes(fmt::format(fmt::runtime(square), ""));
    const Sprite spaced = Sprite::FromBytes(fmt::format(fmt::runtime(square), std::string(1100, ' ')));
    EXPECT_TRUE(Picture::Of(plain).plainWhite);
    for (const char* white : {"white", "#FFFFFF", "#ffff", "rgb(255,255,255)", "rgb(100%,100%,100%)"}) {
        const auto named = fmt::format(R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="{}"/></svg>)", white);
        EXPECT_TRUE(Picture::Of(Sprite::FromBytes(named)).plainWhite) << white;
    }
    EXPECT_FALSE(Picture::Of(spaced).plainWhite);
    EXPECT_FALSE(Picture::Of(Sprite::FromText("ui/circle")).plainWhite);
    EXPECT_FALSE(Picture::Of(Coloured(5)).plainWhite);

    const auto renderer = Object::Create("Shade")->Add<SpriteRenderer>();
    renderer->color = {0.3f, 0.6f, 0.9f, 0.7f};
    renderer->size = {7.3f, 41};
    renderer->object->SetLocalRotation(20);
    renderer->sprite = spaced;
    const Bitmap rasterised = Renderer::TakePicture();
    const size_t bytes = Atlas::BytesKept();
    renderer->sprite = plain;
    EXPECT_TRUE(Renderer::TakePicture().pixels == rasterised.pixels);
    EXPECT_LT(Atlas::BytesKept(), bytes + 1024) << "no more than the white of plain rectangles";
}

TEST_F(RasterisingTest, AScreenAsksForItsNextPicturesOnceItHasSettled) {
    LoadScene(R"(
- name: Canvas
  rect: {anchor: fill}
  Canvas: {}
  children:
    - {name: Ahead, rect: {anchor: fill}, PicturesAhead: {sprites: [backdrops/coast, backdrops/deep]}})");
    const size_t before = Atlas::BytesKept();
    PlayFrames(30);
    EXPECT_FALSE(Find<PicturesAhead>()->asked) << "nothing was drawn, so nothing has settled";
    for (int i = 0; i < 12; ++i) {
        PlayFrames();
        Renderer::BuildFrame();
    }
    PlayFrames();
    EXPECT_TRUE(Find<PicturesAhead>()->asked);
    ASSERT_TRUE(KeptWithin(before));
}

// Pictures of 4 MB each, drawn once and then left unseen: more than the budget keeps.
void FillPastTheBudget(int first) {
    Atlas::BeginFrame(false);
    for (int i = 0; i < 14; ++i) {
        Atlas::Get({Coloured(first + i).Id(), 1024, 1024, 16}, [] { return Bitmap(1024, 1024, {9, 9, 9, 255}); });
    }
    for (int frame = 0; frame < 3; ++frame) Atlas::BeginFrame(false);
}

TEST_F(RasterisingTest, APictureHeldAheadOutlastsTheBudgetUntilReleased) {
    const Sprite vignette = Coloured(4);
    const Affine toScreen{.xAxis = {2, 0}, .yAxis = {0, 2}};
    const Rect box{{}, {50, 100}};
    const size_t before = Atlas::BytesKept();
    const std::optional<AtlasKey> key = DrawList::PrepareSprite(vignette, toScreen, box, {}, true);
    ASSERT_TRUE(key);
    ASSERT_TRUE(KeptWithin(before));
    int rasterised = 0;
    const auto again = [&rasterised] {
        ++rasterised;
        return Bitmap(1, 1);
    };

    FillPastTheBudget(10);
    EXPECT_LT(Atlas::BytesKept(), Atlas::kBudget) << "the unseen were forgotten";
    Atlas::Get(*key, again);
    EXPECT_EQ(rasterised, 0) << "kept while held";

    Atlas::Release(*key);
    for (int frame = 0; frame < 3; ++frame) Atlas::BeginFrame(false);
    FillPastTheBudget(30);
    Atlas::Get(*key, again);
    EXPECT_EQ(rasterised, 1) << "forgotten as any other once released";
}

// The run's HUD asks for the level-up's rays, which spin where they are shown, long before a level-up.
TEST_F(RasterisingTest, PicturesKeptAheadAreThoseThatTheirScreenDrawsLater) {
    std::size_t kept = 0;
    KeepAheadAndShow(R"(
- name: Canvas
  rect: {anchor: fill}
  Canvas: {}
  children:
    - {name: Ahead, rect: {size: 150}, PicturesAhead: {sprites: [fx/rays], mode: Stretch, keep: true, moving: true}}
    - {name: Later, active: false, rect: {size: 150}, Image: {sprite: fx/rays}, Spin: {speed: -14}}
    - {name: Square, rect: {size: 10}, Image: {color: gold}})",
                     3, kept);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Atlas::BytesKept(), kept) << "drawn moving from what was kept, at no new size";
}

// A soft picture at rest is drawn at its exact size, and so is kept ahead at it.
TEST_F(RasterisingTest, ASoftPictureKeptAheadAtRestIsTheOneItsScreenDraws) {
    const Sprite soft = Sprite::FromBytes(R"svg(<svg viewBox="0 0 64 64" data-soft="32"><defs><radialGradient id="g"
        cx="32" cy="32" r="31" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fc0"/><stop offset="1"
        stop-color="#fc0" stop-opacity="0"/></radialGradient></defs><circle cx="32" cy="32" r="31" fill="url(#g)"/>
        </svg>)svg");
    std::size_t kept = 0;
    KeepAheadAndShow(fmt::format(R"(
- name: Canvas
  rect: {{anchor: fill}}
  Canvas: {{}}
  children:
    - {{name: Ahead, rect: {{size: 600}}, PicturesAhead: {{sprites: [{0}], mode: Stretch, keep: true}}}}
    - {{name: Later, active: false, rect: {{size: 600}}, Image: {{sprite: {0}}}}}
    - {{name: Square, rect: {{size: 10}}, Image: {{color: gold}}}})",
                                 soft.ToText()),
                     1, kept);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Atlas::Waits().empty()) << "the frame that shows it waits for nothing";
    EXPECT_EQ(Atlas::BytesKept(), kept);
}

// A screen that opens while frames are drawn is left out of them, and takes no tap, until its pictures are rasterised:
// not one frame waits for its backdrop, as large as the screen. A picture taken meanwhile shows it.
TEST_F(RasterisingTest, AScreenThatOpensIsDrawnOnlyOnceItsPicturesAreReady) {
    Screen::Resize(540, 960);
    LoadAmidDrawnFrames("AdPlaceholder");
    ASSERT_TRUE(Scenes::IsLoaded("AdPlaceholder"));
    EXPECT_FALSE(Scenes::IsShown("AdPlaceholder"));
    EXPECT_FALSE(UiProbe::Find("CloseAd").IsReachable());
    EXPECT_TRUE(Atlas::Waits().empty());
    const std::size_t vertices = Renderer::BuildFrame().vertices.size();

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Scenes::IsShown("AdPlaceholder") && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        PlayFrames();
        const DrawList& frame = Renderer::BuildFrame();
        ASSERT_TRUE(Atlas::Waits().empty());
        if (Scenes::IsShown("AdPlaceholder")) EXPECT_GT(frame.vertices.size(), vertices);
    }
    EXPECT_TRUE(Scenes::IsShown("AdPlaceholder"));
    EXPECT_TRUE(UiProbe::Find("CloseAd").IsReachable());

    Scenes::Close("AdPlaceholder");
    PlayFrames();
    Screen::Resize(600, 800);  // for a backdrop of another size
    Scenes::Load("AdPlaceholder");
    PlayFrames();
    ASSERT_FALSE(Scenes::IsShown("AdPlaceholder"));
    const Bitmap picture = Renderer::TakePicture();
    EXPECT_EQ(picture.At(2, 2).a, 255);
    EXPECT_NE(picture.At(2, 2), (Pixel{0, 0, 0, 255})) << "the backdrop, over the camera's black";
    EXPECT_TRUE(Scenes::IsShown("AdPlaceholder"));
}

// What a screen hides of its own under one that it opens over it goes in the frame that first draws the new one: not
// while it is held back, nor when it closes before that. Without frames, as it loads.
TEST_F(RasterisingTest, WhatAScreenHidesUnderTheOneItOpensGoesAsThatOneShows) {
    int hid = 0;
    const auto hide = [&hid] { ++hid; };
    Scenes::LoadOver("AdPlaceholder", hide);
    PlayFrames();
    EXPECT_EQ(hid, 1);
    Scenes::Close("AdPlaceholder");
    PlayFrames();

    Screen::Resize(540, 960);
    Renderer::BuildFrame();
    Scenes::LoadOver("AdPlaceholder", hide);
    Scenes::Close("AdPlaceholder");
    Scenes::LoadOver("AdPlaceholder", hide);
    PlayFrames();
    Renderer::BuildFrame();
    ASSERT_FALSE(Scenes::IsShown("AdPlaceholder"));
    EXPECT_EQ(hid, 1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Scenes::IsShown("AdPlaceholder") && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        PlayFrames();
        Renderer::BuildFrame();
        EXPECT_EQ(hid, Scenes::IsShown("AdPlaceholder") ? 2 : 1);
    }
    PlayFrames();
    Renderer::BuildFrame();
    EXPECT_EQ(hid, 2) << "once";
}

// More pictures than a page holds, all in sight: the second page takes memory that a worker made while the first
// filled, so that no frame faults in a fresh page's 16 MB but the first one's.
TEST_F(RasterisingTest, TheNextPageIsMadeAheadOnAWorker) {
    for (int i = 0; i < 60; ++i) {
        const auto renderer = Object::Create("Square")->Add<SpriteRenderer>();
        renderer->sprite = Sprite::FromBytes(
            fmt::format(R"(<svg viewBox="0 0 64 64"><rect width="64" height="64" fill="#{:02x}{:02x}{:02x}"/></svg>)",
                        i * 4, 255 - i * 4, i % 2 * 255));
        renderer->size = {25.6f, 25.6f};  // 256 pixels
        Renderer::BuildFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(Atlas::BytesKept(), 60u * 256 * 256 * 4);
    EXPECT_EQ(Atlas::PagesMadeFresh(), 1);
}

// What a frame waited for is told until the next, and a picture kept is not waited for again.
TEST_F(RasterisingTest, TheFrameTellsWhichPicturesItWaitedFor) {
    const auto renderer = Object::Create("Square")->Add<SpriteRenderer>();
    renderer->sprite = Coloured(3);
    renderer->size = {6.4f, 6.4f};
    Renderer::BuildFrame();
    ASSERT_EQ(Atlas::Waits().size(), 1u);
    EXPECT_EQ(Atlas::Waits()[0].key.source, renderer->sprite.Id());
    EXPECT_EQ(Atlas::Waits()[0].key.width, 64);
    EXPECT_GE(Atlas::Waits()[0].seconds, 0);
    Renderer::BuildFrame();
    EXPECT_TRUE(Atlas::Waits().empty());
}

// Each frame shows one new large picture, so that the page fills with those no longer seen and is emptied again and
// again, its memory taken by the next.
TEST_F(RasterisingTest, PicturesAreRightOnPagesThatTookAnEmptiedPagesPlace) {
    const auto renderer = Object::Create("Square")->Add<SpriteRenderer>();
    renderer->size = {38, 38};
    for (int i = 0; i < 64; ++i) {
        const Pixel colour{static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i * 4), 255, 255};
        renderer->sprite = Sprite::FromBytes(
            fmt::format(R"(<svg viewBox="0 0 64 64"><rect width="64" height="64" fill="#{:02x}{:02x}ff"/></svg>)",
                        colour.r, colour.g));
        const Bitmap picture = Renderer::TakePicture();
        ASSERT_EQ(picture.At(50, 100), colour) << "picture " << i;
        ASSERT_EQ(picture.At(0, 0), colour) << "picture " << i;
    }
}

}  // namespace

// A glow with no sharp edge is rasterised small and scaled up, which a player cannot tell.
TEST_F(RasterisingTest, ASoftPictureIsRasterisedAtItsSoftestSizeAndLooksTheSame) {
    const std::string glow = R"svg(<svg viewBox="0 0 64 64"{}><defs><radialGradient id="g" cx="32" cy="32" r="31"
        gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fc0"/><stop offset="1" stop-color="#fc0"
        stop-opacity="0"/></radialGradient></defs><circle cx="32" cy="32" r="31" fill="url(#g)"/></svg>)svg";
    const Sprite sharp = Sprite::FromBytes(fmt::format(fmt::runtime(glow), ""));
    const Sprite soft = Sprite::FromBytes(fmt::format(fmt::runtime(glow), R"( data-soft="32")"));
    EXPECT_EQ(Picture::Of(soft).RasterSize({96, 48}), Vec2(32, 16));
    EXPECT_EQ(Picture::Of(soft).RasterSize({20, 32}), Vec2(20, 32));
    EXPECT_EQ(Picture::Of(sharp).RasterSize({96, 48}), Vec2(96, 48));

    const auto renderer = Object::Create("Glow")->Add<SpriteRenderer>();
    renderer->size = {9.6f, 9.6f};
    const auto draw = [&](Sprite sprite, std::size_t& added) {
        renderer->sprite = sprite;
        const std::size_t before = Atlas::BytesKept();
        Bitmap picture = Renderer::TakePicture();
        added = Atlas::BytesKept() - before;
        return picture;
    };
    std::size_t sharpBytes = 0, softBytes = 0;
    const Bitmap full = draw(sharp, sharpBytes), scaled = draw(soft, softBytes);
    EXPECT_LT(softBytes * 8, sharpBytes);
    int largest = 0;
    for (std::size_t i = 0; i < full.pixels.size(); ++i) {
        const Pixel a = full.pixels[i], b = scaled.pixels[i];
        largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_GT(full.At(50, 100).r, 200);
    EXPECT_LE(largest, 12);
}
