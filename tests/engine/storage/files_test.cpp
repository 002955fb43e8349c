#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/device_id.h"
#include "engine/storage/prefs.h"
#include "engine/text/md5.h"
#include "support/engine_test.h"

namespace {

using Storage = EngineTest;

struct stat StatusOf(const std::string& path) {
    struct stat status{};
    stat(path.c_str(), &status);
    return status;
}

// The files of the data folder by name, read and written past Files, as a kill would leave them for the next start.
using Disk = std::map<std::string, std::string>;

Disk DiskNow(const std::string& folder) {
    Disk disk;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        disk[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return disk;
}

void PutBack(const std::string& folder, const Disk& disk) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : disk) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

TEST_F(Storage, AFileIsReplacedWholeAndOnlyWhenItChanges) {
    const std::string path = Files::DataPath("/a.save");
    Files::Write(path, "the first text");
    const ino_t first = StatusOf(path).st_ino;
    Files::Write(path, "the first text");
    EXPECT_EQ(StatusOf(path).st_ino, first);

    Files::Write(path, "second");
    EXPECT_NE(StatusOf(path).st_ino, first);
    EXPECT_EQ(Files::Read(path), "second");
}

TEST_F(Storage, AFailedWriteThrowsAndLeavesTheOldFile) {
    const std::string path = Files::DataPath("a.save");
    Files::Write(path, "old");
    mkdir((path + ".new").c_str(), 0700);
    EXPECT_THROW(Files::Write(path, "new"), FileError);
    EXPECT_EQ(Files::Read(path), "old");
}

TEST_F(Storage, AFullDiskFailsTheWriteAndLeavesTheOldFile) {
    const std::string path = Files::DataPath("a.save");
    Files::Write(path, "the old text");
    Files::SetDiskFull(true);
    try {
        Files::Write(path, "the new text");
        ADD_FAILURE() << "it wrote";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("No space left on device"));
    }
    EXPECT_EQ(Files::Read(path), "the old text");
    EXPECT_FALSE(Files::Exists(path + ".new"));
    Files::SetDiskFull(false);
    Files::Write(path, "the new text");
    EXPECT_EQ(Files::Read(path), "the new text");
}

TEST_F(Storage, FilesWrittenTogetherAreAllOldOrAllNewWhereverTheGameStops) {
    const std::string a = Files::DataPath("a.save"), b = Files::DataPath("b.dat"), c = Files::DataPath("c.json");
    Files::Write(a, "old a");
    Files::Write(b, "old b");
    Files::Write(Files::DataPath("same"), "kept");
    const ino_t same = StatusOf(Files::DataPath("same")).st_ino;
    std::vector<Disk> stops;
    Files::SetBeforeWrite([&](const std::string&) { stops.push_back(DiskNow(options.dataFolder)); });
    Files::WriteTogether({{a, "new a"}, {b, "new b"}, {c, "new c"}, {Files::DataPath("same"), "kept"}});
    Files::SetBeforeWrite({});
    stops.push_back(DiskNow(options.dataFolder));

    EXPECT_EQ(StatusOf(Files::DataPath("same")).st_ino, same) << "a file whose bytes are the same is left alone";

    // Before each of the three drafts and the marker, then before each of the three renames, and after.
    ASSERT_EQ(stops.size(), 8u);
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        Restart();
        PutBack(options.dataFolder, stops[stop]);
        const bool landed = stop >= 4;
        EXPECT_EQ(Files::Read(a), landed ? "new a" : "old a") << stop;
        EXPECT_EQ(Files::Read(b), landed ? "new b" : "old b") << stop;
        EXPECT_EQ(Files::Read(c), landed ? std::optional<std::string>("new c") : std::nullopt) << stop;
        EXPECT_EQ(DiskNow(options.dataFolder).size(), landed ? 4u : 3u) << "no draft or marker is left";
    }
}

TEST_F(Storage, FilesWrittenTogetherOnAFullDiskAreAllLeftAsTheyWere) {
    const std::string a = Files::DataPath("a.save"), b = Files::DataPath("b.dat");
    Files::Write(a, "old a");
    Files::SetDiskFull(true);
    EXPECT_THROW(Files::WriteTogether({{a, "new a"}, {b, "new b"}}), FileError);
    Files::SetDiskFull(false);
    EXPECT_EQ(DiskNow(options.dataFolder), (Disk{{"a.save", "old a"}}));
}

TEST_F(Storage, NamesCannotLeaveTheirFolder) {
    EXPECT_THROW(Files::DataPath("a/../../b"), FileError);
    EXPECT_FALSE(Files::ReadAsset("../CMakeLists.txt"));
    EXPECT_TRUE(Files::ReadAsset("CMakeLists.txt"));
}

TEST_F(Storage, TheDataFolderHasOneUserAtATime) {
    const std::string path = Files::DataPath("deep/folder");
    {
        const DataFolder first(path);
        EXPECT_THROW(DataFolder{path}, FileError);
    }
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_THROW(DataFolder{path + "/lock/below"}, FileError);
}

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
    Prefs::SetInt("count", -3);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("day", "12");
    Prefs::SetString("empty", "");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Prefs::GetInt("count"), -3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("day"), "12");
    EXPECT_EQ(Prefs::GetInt("day", 7), 7);
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(Storage, PreferencesReachTheDiskAtTheEndOfTheFrame) {
    Prefs::SetInt("count", 1);
    EXPECT_FALSE(Files::Exists(Files::DataPath("prefs.json")));
    PlayFrames();
    EXPECT_TRUE(Files::Exists(Files::DataPath("prefs.json")));
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    Files::Write(Files::DataPath("prefs.json"), R"({"ints": {"count": 1)");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("count"));
    EXPECT_EQ(Files::Read(Files::DataPath("prefs.json.unreadable")), R"({"ints": {"count": 1)");
}

TEST_F(Storage, TheDeviceIdIsMadeOnceAndKeptPrivate) {
    const std::string id = DeviceId();
    Prefs::DeleteAll();
    Restart();
    EXPECT_EQ(DeviceId(), id);
    EXPECT_EQ(StatusOf(Files::DataPath("device_id")).st_mode & 0777, 0600u);

    const std::string signature = Md5Hex("4" + id);
    Log::Info("signed 20150047" + id + " =MD5 " + signature + ".");
    EXPECT_TRUE(Logged("signed 20150047*** =MD5 ***."));

    Files::Delete(Files::DataPath("device_id"));
    Restart();
    EXPECT_NE(DeviceId(), id);
}

}  // namespace
