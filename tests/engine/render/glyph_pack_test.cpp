/*
 * Writes glyph masters to a pack file and checks that opening it gives them back exactly, or
 * leaves out what cannot be used. The fixture writes a pack of two masters to its own folder and
 * keeps the file's bytes, from which tests make damaged copies. The last test compares the pack
 * beside the executable with one drawn afresh.
 */
#include "engine/render/glyph_pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/font.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return (std::ostringstream() << stream.rdbuf()).str();
}

void WriteAll(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A ring and a bar, as a face might draw two characters.
DistanceField FieldOf(int width, int height, int inset) {
    Bitmap shape(width, height);
    for (int y = inset; y < height - inset; ++y) {
        for (int x = inset; x < width - inset; ++x) shape.At(x, y).a = (x + y) % 5 == 0 ? 128 : 255;
    }
    return DistanceField(shape);
}

class SmallGlyphPack : public testing::Test {
protected:
    // Open must be given the number that Write was given; with another one the pack comes out
    // empty.
    static constexpr std::uint64_t kSource = 0x5eed;

    SmallGlyphPack() {
        fs::create_directories(folder);
        GlyphPack::Write(masters, kSource, path.string());
        bytes = ReadAll(path);
    }
    ~SmallGlyphPack() override { fs::remove_all(folder); }

    // These members are initialised in the order they are declared, before the constructor's body
    // uses them, so folder must stay above path. The process id keeps test processes running side
    // by side out of each other's folder.
    const std::vector<GlyphPack::Master> masters{{'A', {3.5f, 20}, FieldOf(24, 30, 6)},
                                                 {'-', {1, 9.25f}, FieldOf(17, 11, 3)}};
    const fs::path folder = fs::temp_directory_path() / ("wildmarch-glyphs-" + std::to_string(getpid()));
    const fs::path path = folder / kGlyphPack;
    std::string bytes;
};

TEST_F(SmallGlyphPack, GivesBackEachMasterAsItWasDrawn) {
    const GlyphPack pack = GlyphPack::Open(path.string(), kSource);
    ASSERT_EQ(pack.Size(), 2u);
    for (const GlyphPack::Master& master : masters) {
        const std::optional<GlyphPack::Master> found = pack.Find(master.code);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->penInField, master.penInField);
        EXPECT_EQ(found->field.Width(), master.field.Width());
        EXPECT_EQ(found->field.Height(), master.field.Height());
        EXPECT_TRUE(std::ranges::equal(found->field.Distances(), master.field.Distances()));
        // For the '-', whose field is 11 high, y = 11.6 lies beyond the edge, so sampling outside
        // is compared too.
        EXPECT_EQ(found->field.At({7.3f, 11.6f}), master.field.At({7.3f, 11.6f}));
    }
    EXPECT_FALSE(pack.Find('B'));
}

TEST_F(SmallGlyphPack, IsIgnoredWhenMissingDamagedOrMadeFromAnotherFace) {
    EXPECT_EQ(GlyphPack::Open(path.string(), kSource + 1).Size(), 0u);
    EXPECT_EQ(GlyphPack::Open((folder / "missing").string(), kSource).Size(), 0u);
    // A pack cut short is refused as a whole, even when just its last byte is missing.
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{30}, bytes.size() - 1}) {
        WriteAll(path, bytes.substr(0, size));
        EXPECT_EQ(GlyphPack::Open(path.string(), kSource).Size(), 0u) << size;
    }

    // A field whose bytes changed is drawn again; the rest of the pack still serves.
    std::string changed = bytes;
    // Flips one bit near the end, within the field of '-', which was written last.
    changed[changed.size() - 9] ^= 0x40;
    WriteAll(path, changed);
    const GlyphPack pack = GlyphPack::Open(path.string(), kSource);
    EXPECT_TRUE(pack.Find('A'));
    EXPECT_FALSE(pack.Find('-'));
}

// The pack beside the game is what drawing the masters now gives, byte for byte, so a glyph taken from it is the one
// that would have been drawn.
TEST(GlyphPackOfTheBuild, HoldsTheMastersThatTheFaceDrawsNow) {
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / kGlyphPack;
    const fs::path drawn = fs::temp_directory_path() / ("wildmarch-masters-" + std::to_string(getpid()));
    Font::PackMasters(drawn.string());
    const std::string packed = ReadAll(built), fresh = ReadAll(drawn);
    fs::remove(drawn);
    // Since ReadAll gives an empty string for a missing file, this lower limit of 3.6 million
    // bytes keeps two empty results from passing as equal.
    EXPECT_GT(fresh.size(), 90u * 100 * 100 * sizeof(float));  // nearly every printable character, each a field
    EXPECT_TRUE(packed == fresh);
}

}  // namespace
