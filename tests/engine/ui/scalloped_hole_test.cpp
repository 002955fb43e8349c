#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "ui_test.h"

namespace {

using ScallopedHoleTest = UiTest;

constexpr Pixel kRed{255, 0, 0, 255}, kDeep{0x27, 0x22, 0x50, 255}, kGold{0xff, 0xc5, 0x3d, 255};

// A side of 256 pixels in the middle of the screen: its points lie 108 pixels from the middle and its scallops bulge
// out to 118.5 between them, with a rim of 4 across.
TEST_F(ScallopedHoleTest, ShowsWhatIsBelowThroughItsHoleAndCoversTheRestWithoutAPicture) {
    Show(
        R"({name: Below, rect: {anchor: fill}, Image: {color: "#ff0000"}}, {name: Hole, rect: {size: 256}, ScallopedHole: {}})");
    Renderer::BuildFrame();
    const Bitmap picture = Renderer::TakePicture();
    const struct {
        int x, y;
        Pixel pixel;
        const char* where;
    } expected[] = {
        {270, 480, kRed, "the middle"},
        {370, 480, kRed, "inside a point"},
        {378, 480, kGold, "on a point"},
        {384, 449, kGold, "on the top of a scallop"},
        {390, 480, kDeep, "beyond a point"},
        {270 + 120, 480 + 120, kDeep, "the rectangle's corner"},
        {270 + 134, 480 - 134, kDeep, "past the rectangle's corner"},
        {10, 10, kRed, "far off"},
    };
    for (const auto& [x, y, pixel, where] : expected) EXPECT_EQ(picture.At(x, y), pixel) << where;

    const std::size_t kept = Atlas::BytesKept();
    for (const float scale : {0.02f, 0.5f, 2.f, 8.f, 30.f}) {
        FindObject("Hole")->SetScale(scale);
        PlayFrames();
        Renderer::BuildFrame();
        EXPECT_TRUE(Atlas::Waits().empty()) << scale;
    }
    EXPECT_EQ(Atlas::BytesKept(), kept);
}

}  // namespace
