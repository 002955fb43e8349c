/*
 * Writes rasterised pictures to a pack file and looks them up again by SVG text, width and height.
 * The fixture writes two small pictures to its own folder and keeps the file's bytes, so that
 * tests can write back shortened or altered ones. The last test turns to the pack that the build
 * made.
 */
#include "engine/render/picture_pack.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/picture.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;

namespace {

// Red counts the pixels, and neither picture has more than 35, so no two pixels of one are alike
// and a misplaced one is noticed.
Bitmap Stripes(int width, int height) {
    Bitmap bitmap(width, height);
    for (int i = 0; i < width * height; ++i) bitmap.pixels[i] = {static_cast<std::uint8_t>(i), 40, 200, 255};
    return bitmap;
}

class SmallPicturePack : public testing::Test {
protected:
    SmallPicturePack() {
        fs::create_directories(folder);
        PicturePack::Write(pictures, path);
        std::ifstream stream(path, std::ios::binary);
        bytes = (std::ostringstream() << stream.rdbuf()).str();
    }
    ~SmallPicturePack() override { fs::remove_all(folder); }

    void Rewrite(std::string_view changed) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(changed.data(), static_cast<std::streamsize>(changed.size()));
    }

    // The body of the constructor relies on these being initialised first, and path on folder
    // standing above it.
    const std::vector<PicturePack::Rasterised> pictures{{"<svg a/>", Stripes(7, 5)}, {"<svg b/>", Stripes(3, 9)}};
    const fs::path folder = fs::temp_directory_path() / ("wildmarch-pictures-" + std::to_string(getpid()));
    const std::string path = (folder / kPicturePack).string();
    std::string bytes;
};

TEST_F(SmallPicturePack, GivesAPictureOnlyForItsOwnDrawingAndSize) {
    const PicturePack pack = PicturePack::Open(path);
    ASSERT_EQ(pack.Size(), 2u);
    for (const auto& [svg, bitmap] : pictures) {
        const std::optional<Bitmap> found = pack.Find(svg, bitmap.width, bitmap.height);
        ASSERT_TRUE(found) << svg;
        EXPECT_TRUE(found->pixels == bitmap.pixels);
    }
    // 5 by 7 has as many pixels as 7 by 5 and must still miss, as must a text that differs by one
    // space.
    EXPECT_FALSE(pack.Find("<svg a/>", 5, 7));
    EXPECT_FALSE(pack.Find("<svg a />", 7, 5));
    EXPECT_FALSE(pack.Find("<svg b/>", 7, 5));
}

TEST_F(SmallPicturePack, IsIgnoredWhenMissingOrDamaged) {
    EXPECT_EQ(PicturePack::Open((folder / "missing").string()).Size(), 0u);
    // Losing even the last byte empties the whole pack, while a changed pixel costs just the
    // picture it belongs to.
    for (const std::size_t size : {std::size_t{0}, std::size_t{8}, std::size_t{20}, bytes.size() - 1}) {
        Rewrite(bytes.substr(0, size));
        EXPECT_EQ(PicturePack::Open(path).Size(), 0u) << size;
    }
    std::string changed = bytes;
    changed[changed.size() - 2] ^= 0x10;  // a pixel of the second picture
    Rewrite(changed);
    const PicturePack pack = PicturePack::Open(path);
    EXPECT_TRUE(pack.Find("<svg a/>", 7, 5));
    EXPECT_FALSE(pack.Find("<svg b/>", 3, 9)) << "rasterised again";
}

// The build rasterised the title's backdrop as the window's first frame shows it, and exactly as rasterising gives it.
using PicturePackOfTheBuild = EngineTest;

TEST_F(PicturePackOfTheBuild, HoldsTheFirstFramesPicturesAsRasterisingGivesThem) {
    const Picture& backdrop = Picture::Of(Sprite::FromText("backdrops/coast"));
    const PicturePack pack = PicturePack::Open(options.builtFolder + "/" + kPicturePack);
    ASSERT_TRUE(pack.Find(backdrop.svg, 540, 960));
    const Bitmap packed = backdrop.Rasterise(540, 960);
    int heard = 0;
    Picture::WatchRasterising([&heard](const Picture&, const Bitmap&) { ++heard; });
    const Bitmap fresh = backdrop.Rasterise(540, 960);
    // The watcher holds a reference to the local heard, so it has to be removed before the test
    // returns.
    Picture::WatchRasterising({});
    // One report shows that the second call really rasterised, which is what makes fresh a fair
    // measure for packed.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(packed.pixels == fresh.pixels);
}

}  // namespace
