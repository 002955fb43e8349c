/*
 * Checks that a pack of parsed YAML files gives back the same node trees that Node::Parse makes
 * from the text, and gives nothing where it cannot. Difference is the common yardstick. The first
 * test applies it to the pack lying beside the test program, the SmallPack tests to a pack of
 * their own that is then cut short or altered byte by byte. Find takes the path together with the
 * present text of the file, so an entry made from older text does not count. The last test follows
 * that rule through Assets::Load.
 */
#include "engine/data/node_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/assets.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

// Empty when the two are the same in everything that the readers of assets look at.
std::string Difference(const Node& made, const Node& parsed, const std::string& where = "") {
    // The path grows from keys and item numbers on the way down. Under a root without a key, a
    // mismatch in its first item "lemon" is reported as "/[0]/lemon".
    const std::string here = where + "/" + parsed.key;
    // The item counts are compared here, before the loop, because the loop uses one index for both
    // lists.
    if (made.kind != parsed.kind || made.key != parsed.key || made.text != parsed.text || made.line != parsed.line ||
        made.file != parsed.file || made.items.size() != parsed.items.size()) {
        return here + " (line " + std::to_string(parsed.line) + ")";
    }
    for (std::size_t i = 0; i < made.items.size(); ++i) {
        if (std::string found = Difference(made.items[i], parsed.items[i], here + "[" + std::to_string(i) + "]");
            !found.empty()) {
            return found;
        }
    }
    return "";
}

// Reads in binary so that the text reaches Find byte for byte. A file that cannot be opened gives
// an empty string and no error.
std::string ReadAll(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return (std::ostringstream() << stream.rdbuf()).str();
}

// Asks Linux where the running program lies, so the result does not depend on the folder the tests
// are started from.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TEST(NodePack, TheBuildPacksEveryAssetFileJustAsParsingGivesIt) {
    // The assets lie beside the folder that holds the build folder: a program in /w/out/debug
    // gives /w/assets.
    const fs::path assets = BuildFolder().parent_path().parent_path() / "assets";
    const NodePack pack = NodePack::Open((BuildFolder() / kAssetPack).string());
    std::size_t files = 0;
    for (const char* folder : {"scenes", "templates", "data"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".yaml") continue;
            ++files;
            // Forward slashes and a path relative to the assets folder make up the key under which
            // the pack knows a file.
            const std::string relative = entry.path().lexically_relative(assets).generic_string();
            const std::string text = ReadAll(entry.path());
            const std::optional<Node> packed = pack.Find(relative, text);
            // This has to end the test on a miss, since the next line dereferences the result.
            ASSERT_TRUE(packed) << relative << " is not in the pack";
            // The nodes carry the name of their file, which Difference compares too, so the text
            // must be parsed under the same "assets/" name.
            EXPECT_EQ(Difference(*packed, Node::Parse(text, "assets/" + relative)), "") << relative;
        }
    }
    // Without this floor a wrong assets path with hardly any files in it could pass, as an empty
    // walk and an empty pack agree.
    EXPECT_GT(files, 100u);
    // Equal counts also show that the pack holds no entry for a file that is gone from the assets.
    EXPECT_EQ(pack.Size(), files);
}

class SmallPack : public testing::Test {
protected:
    SmallPack() {
        NodePack::Write(files, path);
        bytes = ReadAll(path);
    }
    ~SmallPack() override { fs::remove_all(folder); }

    // Whatever the pack gives must be exactly the parsed file.
    void ExpectNothingWrong(const std::string& damage) {
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // Open reads them.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damage;
        const NodePack damaged = NodePack::Open(path);
        for (const NodePack::File& file : files) {
            // A miss is a fair answer from a damaged pack; what is tested is that a hit equals the
            // parsed file.
            if (const std::optional<Node> found = damaged.Find(file.relative, file.text)) {
                ASSERT_EQ(Difference(*found, Node::Parse(file.text, "assets/" + file.relative)), "")
                    << file.relative << " from a pack of " << damage.size() << " bytes";
            }
        }
    }

    // The third text lacks its closing brace and so does not parse. The members from here to path
    // are initialized in this order, and path needs folder.
    const std::vector<NodePack::File> files{
        {"data/snacks.yaml", "lemon: {price: 7, sides: [water, 'salt']}\nwater:\n  price: 1\n"},
        {"scenes/Stall.yaml", "- name: Stall\n  children:\n    - {name: Roof}\n"},
        {"data/broken.yaml", "lemon: {price: 7\n"},
    };
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("wildmarch-pack-" + std::to_string(getpid()));
    const std::string path = (fs::create_directories(folder), (folder / kAssetPack).string());
    std::string bytes;
};

TEST_F(SmallPack, HoldsWhatParsesAndOnlyForTheSameText) {
    const NodePack pack = NodePack::Open(path);
    EXPECT_EQ(pack.Size(), 2u);  // the broken file is left for the game to report
    const std::optional<Node> snacks = pack.Find("data/snacks.yaml", files[0].text);
    ASSERT_TRUE(snacks);
    EXPECT_EQ(Difference(*snacks, Node::Parse(files[0].text, "assets/data/snacks.yaml")), "");
    EXPECT_EQ(snacks->Find("water")->file, "assets/data/snacks.yaml");

    // The path is known but the text differs, as after an edit, so the entry must not be used.
    EXPECT_FALSE(pack.Find("data/snacks.yaml", "lemon: {price: 8}\n"));
    EXPECT_FALSE(pack.Find("data/broken.yaml", files[2].text));
    EXPECT_FALSE(pack.Find("data/other.yaml", files[0].text));
    EXPECT_EQ(NodePack::Open((folder / "missing").string()).Size(), 0u);
}

TEST_F(SmallPack, ADamagedPackGivesNothingWrong) {
    // Tries each shorter length from the empty file up to one byte less than the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) ExpectNothingWrong(bytes.substr(0, size));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        // Flipping bits with a mask that is not zero is sure to change the byte: 0x61 becomes
        // 0x3b. Each round starts from a fresh copy, so one byte differs at a time.
        changed[at] = static_cast<char>(changed[at] ^ 0x5a);
        ExpectNothingWrong(changed);
    }
    ExpectNothingWrong(bytes + "x");
}

struct Pastry {
    int price = 0;
    DESCRIBE_RECORD(Pastry, FIELDS(price))
};

// A file edited since the build is read as it now stands.
using ChangedAsset = EngineTest;

TEST_F(ChangedAsset, IsReadFromItsText) {
    options.assetFolder = options.dataFolder + "/assets";
    options.builtFolder = options.dataFolder + "/build";
    fs::create_directories(options.assetFolder + "/data");
    fs::create_directories(options.builtFolder);
    // The pack says 7 and the file written next says 9, so the price that is loaded tells which of
    // the two was read.
    NodePack::Write({{"data/pastries.yaml", "tart: {price: 7}\n"}}, options.builtFolder + "/" + kAssetPack);
    std::ofstream(options.assetFolder + "/data/pastries.yaml") << "tart: {price: 9}\n";
    Restart();
    EXPECT_EQ(Assets::Load<Pastry>("pastries/tart")->price, 9);
}

}  // namespace
