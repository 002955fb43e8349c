/*
 * Exercises whole-file writes, writes made together, preferences, the data folder's single user
 * and the device id, on a real folder. Two views of the disk are compared throughout: calls
 * through Files find the preferences that earlier frames left to the writer, while DiskNow looks
 * past Files and shows only what has landed so far. SetDiskFull makes writes fail, SetBeforeWrite
 * runs a hook ahead of each step that changes the disk, and HeldWriter stops the background writer
 * so that a test can look in between. A hook or a full disk set by a test has to be undone before
 * its later steps can write normally.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <semaphore>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/device_id.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/md5.h"
#include "support/engine_test.h"

namespace {

using Storage = EngineTest;

// The inode number tells a replaced file from one left alone. The status starts zeroed, so a path
// that cannot be read gives inode 0 and mode 0.
struct stat StatusOf(const std::string& path) {
    struct stat status{};
    stat(path.c_str(), &status);
    return status;
}

// The files of the data folder by name, read and written past Files, as a kill would leave them for the next start.
using Disk = std::map<std::string, std::string>;

// Waits for nobody, so a write still held by the writer does not show here. It reads in binary, as
// the tests compare exact bytes.
Disk DiskNow(const std::string& folder) {
    Disk disk;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        disk[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return disk;
}

// Clears the folder first, so that a file which the snapshot lacks is gone afterwards too.
void PutBack(const std::string& folder, const Disk& disk) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : disk) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

// No file and no such key both read as 0, which the tests use as the count before anything has
// been saved.
int CoinsIn(const std::optional<std::string>& prefs) {
    return Json::Parse(prefs.value_or(""))["ints"]["coins"].AsInt();
}

// Holds the writer's thread before each write that it makes, until let go or for five seconds, and counts them.
struct HeldWriter {
    HeldWriter() {
        // The hook captures its own shares of both pointers, since it runs on another thread and
        // may still be using them when this struct goes.
        Files::SetWriterHold([go = go, writes = writes] {
            // Counted before the wait, so a write that is being held is already in the number.
            ++*writes;
            (void)go->try_acquire_for(std::chrono::seconds(5));
        });
    }
    // Permits come before the hook is taken away, so that a writer already waiting goes on at once
    // and not after its five seconds.
    ~HeldWriter() {
        LetGo();
        Files::SetWriterHold({});
    }
    // Permits add up and stay, so later writes pass without waiting as well. Calling it in the
    // test and again from the destructor does no harm.
    void LetGo() const { go->release(100); }

    // Starts with no permits, so the first write waits.
    std::shared_ptr<std::counting_semaphore<>> go = std::make_shared<std::counting_semaphore<>>(0);
    std::shared_ptr<std::atomic<int>> writes = std::make_shared<std::atomic<int>>(0);
};

// A new file renamed over the old one has another inode, as both exist for a moment; writing in
// place would keep it. The same number after the second write therefore means that nothing was
// written, and a different one after the third that the file was replaced.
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

// A name kept in a preference: nothing else, however it was edited, leads out of the folder or fails every write.
TEST_F(Storage, OnlyAPlainNameIsKeptForAFile) {
    // Exactly at the limit; the table also tries it with one byte more, which must be refused.
    const std::string longest(Files::kMostPlainNameBytes, 'a');
    // Spaces are allowed inside a name but not at its ends, and a dot anywhere but in front. The
    // name with a zero byte is built with its length, 3, as a plain literal would end at the zero
    // and pass as "a".
    const std::pair<std::string, bool> names[] = {{"qwertyuiop", true},
                                                  {"Save_2-b.v1", true},
                                                  {longest, true},
                                                  {longest + "a", false},
                                                  {"", false},
                                                  {"../escape", false},
                                                  {"..", false},
                                                  {".hidden", false},
                                                  {"a/b", false},
                                                  {"/etc/passwd", false},
                                                  {"two words", true},
                                                  {"my save 2", true},
                                                  {" leading", false},
                                                  {"trailing ", false},
                                                  {" ", false},
                                                  {"tab\tbed", false},
                                                  {"../two words", false},
                                                  {"two words/..", false},
                                                  {std::string("a\0b", 3), false},
                                                  {"line\nbreak", false},
                                                  {"back\\slash", false},
                                                  {"caf\xc3\xa9", false}};
    for (const auto& [name, plain] : names) EXPECT_EQ(Files::IsPlainName(name), plain) << name;

    // A refused name is also removed from the preferences, so the key reads as unset from then on.
    Prefs::SetString("file", "../escape");
    EXPECT_EQ(Prefs::GetFileName("file"), std::nullopt);
    EXPECT_FALSE(Prefs::HasKey("file"));
    // A number is no file name, even where its digits would make a plain one.
    Prefs::SetInt("file", 3);
    EXPECT_EQ(Prefs::GetFileName("file"), std::nullopt);
    Prefs::SetString("file", "qwertyuiop");
    EXPECT_EQ(Prefs::GetFileName("file"), "qwertyuiop");
    EXPECT_EQ(Prefs::GetFileName("missing"), std::nullopt);

    // A name that an earlier key holds is that key's file.
    Prefs::SetString("first", "qwertyuiop");
    // The listed keys have first claim: "first" already holds "qwertyuiop", so "file" loses its
    // key. "missing" has no value and claims nothing. The next call runs the other way round, and
    // "first" keeps its name because "file" is gone by then.
    EXPECT_EQ(Prefs::GetFileName("file", {"missing", "first"}), std::nullopt);
    EXPECT_FALSE(Prefs::HasKey("file"));
    EXPECT_EQ(Prefs::GetFileName("first", {"file"}), "qwertyuiop");
}

TEST_F(Storage, AFailedWriteThrowsAndLeavesTheOldFile) {
    const std::string path = Files::DataPath("a.save");
    Files::Write(path, "old");
    // A write goes to a draft at the path plus ".new" before it takes the file's place. A folder
    // standing there makes the draft impossible to open.
    mkdir((path + ".new").c_str(), 0700);
    EXPECT_THROW(Files::Write(path, "new"), FileError);
    EXPECT_EQ(Files::Read(path), "old");
}

TEST_F(Storage, AFullDiskFailsTheWriteAndLeavesTheOldFile) {
    const std::string path = Files::DataPath("a.save");
    Files::Write(path, "the old text");
    Files::SetDiskFull(true);
    // Caught by hand, as the message is checked too; without the ADD_FAILURE a write that went
    // through would pass unnoticed.
    try {
        Files::Write(path, "the new text");
        ADD_FAILURE() << "it wrote";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("No space left on device"));
    }
    EXPECT_EQ(Files::Read(path), "the old text");
    // The half-made draft must go as well, or it would keep taking room on a disk that has none.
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
    // Each snapshot is the disk as a kill at that moment would leave it.
    Files::SetBeforeWrite([&](const std::string&) { stops.push_back(DiskNow(options.dataFolder)); });
    Files::WriteTogether({{a, "new a"}, {b, "new b"}, {c, "new c"}, {Files::DataPath("same"), "kept"}});
    Files::SetBeforeWrite({});
    // The hook runs only ahead of a step, so the state after the last rename has to be added by
    // hand.
    stops.push_back(DiskNow(options.dataFolder));

    EXPECT_EQ(StatusOf(Files::DataPath("same")).st_ino, same) << "a file whose bytes are the same is left alone";

    // Before each of the three drafts and the marker, then before each of the three renames, and after.
    ASSERT_EQ(stops.size(), 8u);
    // Stops 0 to 2 come before the drafts of a, b and c, and stop 3 before the marker: without a
    // marker the old files count. From stop 4 on the marker is there, so the renames are carried
    // through even if none had been made. Stop 5, for instance, has a new "a" but old "b" on the
    // disk, and must still read as all new.
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        Restart();
        // Put back after the restart, which would otherwise meet the disk of the round before. It
        // is then up to the reads below to settle what the stop left.
        PutBack(options.dataFolder, stops[stop]);
        const bool landed = stop >= 4;
        EXPECT_EQ(Files::Read(a), landed ? "new a" : "old a") << stop;
        EXPECT_EQ(Files::Read(b), landed ? "new b" : "old b") << stop;
        EXPECT_EQ(Files::Read(c), landed ? std::optional<std::string>("new c") : std::nullopt) << stop;
        // a, b and "same" make three files; c.json, which did not exist before, is the fourth.
        EXPECT_EQ(DiskNow(options.dataFolder).size(), landed ? 4u : 3u) << "no draft or marker is left";
    }
}

TEST_F(Storage, FilesWrittenTogetherOnAFullDiskAreAllLeftAsTheyWere) {
    const std::string a = Files::DataPath("a.save"), b = Files::DataPath("b.dat");
    Files::Write(a, "old a");
    Files::SetDiskFull(true);
    EXPECT_THROW(Files::WriteTogether({{a, "new a"}, {b, "new b"}}), FileError);
    Files::SetDiskFull(false);
    // The whole folder is compared, so a leftover draft, a marker or a new b.dat would fail here
    // too.
    EXPECT_EQ(DiskNow(options.dataFolder), (Disk{{"a.save", "old a"}}));
}

// A data path that climbs out throws, while an asset path that does so reads as nothing. The last
// check shows that the plain name can be read, so it is the climbing that is refused.
TEST_F(Storage, NamesCannotLeaveTheirFolder) {
    EXPECT_THROW(Files::DataPath("a/../../b"), FileError);
    EXPECT_FALSE(Files::ReadAsset("../CMakeLists.txt"));
    EXPECT_TRUE(Files::ReadAsset("CMakeLists.txt"));
}

TEST_F(Storage, TheDataFolderHasOneUserAtATime) {
    const std::string path = Files::DataPath("deep/folder");
    {
        // Held for this block only: the second user is turned away while `first` lives, and let in
        // once it is destroyed.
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
    // Compared exactly, so the text on the disk must carry enough digits to give the same float
    // back.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("day"), "12");
    // The text "12" is not read as a number: asking for an int gives the fallback, 7.
    EXPECT_EQ(Prefs::GetInt("day", 7), 7);
    // An empty text is a value, unlike a deleted key.
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(Storage, PreferencesReachTheDiskAtTheEndOfTheFrame) {
    Prefs::SetInt("count", 1);
    // Until the frame ends, the change is only in memory.
    EXPECT_FALSE(Files::Exists(Files::DataPath("prefs.json")));
    PlayFrames();
    EXPECT_TRUE(Files::Exists(Files::DataPath("prefs.json")));
}

// The frames go on while the disk takes the changes, and whatever touches the files next finds them there first.
TEST_F(Storage, PreferencesAreWrittenWhileTheFramesGoOnAndLandBeforeAnythingLater) {
    const std::string prefs = Files::DataPath("prefs.json"), a = Files::DataPath("a.save"), b = Files::DataPath("b");
    // What each operation found of the preferences on the disk: in its result, or as it began to write.
    const auto foundAtWrite = [&](const std::function<void()>& write) {
        // Only the first write counts, as that is when the preferences must already be there. An
        // operation that wrote nothing would leave this empty and read as 0 coins, failing the
        // test.
        std::optional<std::string> found;
        Files::SetBeforeWrite([&](const std::string&) {
            if (!found) found = DiskNow(options.dataFolder)["prefs.json"];
        });
        write();
        Files::SetBeforeWrite({});
        return found;
    };
    // The numbers written differ from round to round, because a file whose bytes stay the same is
    // not written and the hook would not run. The negative count keeps b's bytes distinct from
    // those of the joint write. The map runs in the order of its keys, with 3, 6, 9 and 12 coins.
    const std::map<std::string, std::function<std::optional<std::string>(int)>> operations = {
        {"a read of the file", [&](int) { return Files::Read(prefs); }},
        {"a write of another",
         [&](int coins) { return foundAtWrite([&] { Files::Write(a, std::to_string(coins)); }); }},
        {"files written together",
         [&](int coins) {
             return foundAtWrite(
                 [&] { Files::WriteTogether({{a, std::to_string(coins)}, {b, std::to_string(coins)}}); });
         }},
        {"a save with the preferences",
         [&](int coins) { return foundAtWrite([&] { Prefs::SaveTogetherWith({{b, std::to_string(-coins)}}); }); }},
    };

    int landed = 0;
    for (const auto& [operation, run] : operations) {
        // A new one for each operation, so its count of writes starts at 0.
        const HeldWriter held;
        for (int change = 1; change <= 3; ++change) {
            // In the first round the write of 1 is held; 2 waits behind it, and 3 replaces 2. The
            // writer thus makes two writes for three changes.
            Prefs::SetInt("coins", landed + change);
            PlayFrames();
        }
        EXPECT_EQ(CoinsIn(DiskNow(options.dataFolder)["prefs.json"]), landed) << operation << ": the frames went on";
        held.LetGo();
        landed += 3;
        EXPECT_EQ(CoinsIn(run(landed)), landed) << operation;
        EXPECT_EQ(*held.writes, 2) << operation << ": the newest bytes take the place of those waiting";
    }
}

// A run's resume file is named in the preferences: the name must be on the disk before the file, and the run must
// wait for neither.
TEST_F(Storage, ANameSavedAheadLandsBeforeTheFileItNamesWhileTheFrameGoesOn) {
    const std::string file = Files::DataPath("resume.save");
    const HeldWriter held;
    Prefs::SetString("resume", "resume.save");
    Prefs::SaveAhead();
    Files::WriteInBackground(file, "the run");
    EXPECT_FALSE(DiskNow(options.dataFolder).contains("prefs.json")) << "the frame waited for the name";

    // One permit lets the first write through and holds the next, which shows the order of the
    // two.
    held.go->release(1);
    // Looks at the disk for up to 500 times 10 ms, since the write lands on another thread.
    for (int tries = 0; tries < 500 && !DiskNow(options.dataFolder).contains("prefs.json"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One snapshot serves the checks below, so that they speak of the same moment.
    const auto disk = DiskNow(options.dataFolder);
    ASSERT_TRUE(disk.contains("prefs.json"));
    EXPECT_NE(disk.at("prefs.json").find("resume.save"), std::string::npos);
    EXPECT_FALSE(disk.contains("resume.save")) << "the file landed with the name, or before it";
    held.LetGo();
    // Reading through Files waits for the background write.
    EXPECT_EQ(Files::Read(file), "the run");
}

TEST_F(Storage, APreferenceSaveThatFailsIsLoggedAndMadeAgainByTheNextChangeOrTheQuit) {
    const std::string prefs = Files::DataPath("prefs.json");
    for (const bool atQuit : {false, true}) {
        const int coins = atQuit ? 2 : 1;
        // Otherwise the second round could pass on the message logged in the first.
        log.clear();
        Files::SetDiskFull(true);
        Prefs::SetInt("coins", coins);
        PlayFrames();
        EXPECT_FALSE(Files::Exists(prefs + ".new"));
        // The save fails on the writer's thread; by the end of this further frame it has been
        // logged.
        PlayFrames();
        EXPECT_TRUE(Logged("No space left on device"));
        Files::SetDiskFull(false);
        // Room on the disk does not by itself bring the save back: the file still holds the count
        // before, 0 in the first round and 1 in the second.
        EXPECT_EQ(CoinsIn(Files::Read(prefs)), coins - 1);

        if (atQuit) {
            engine->Quit();
        } else {
            // Another key is changed on purpose: the save that follows must carry the coins that
            // failed to land as well.
            Prefs::SetString("other", "change");
            PlayFrames();
        }
        EXPECT_EQ(CoinsIn(Files::Read(prefs)), coins) << (atQuit ? "at the quit" : "with the next change");
    }
}

TEST_F(Storage, AnEngineStopsOnlyOnceThePreferencesAreWritten) {
    const HeldWriter held;
    Prefs::SetInt("coins", 4);
    PlayFrames();
    // Let go before the engine stops, which waits for the writer.
    held.LetGo();
    engine.reset();
    // Read past Files, as the engine is gone.
    EXPECT_EQ(CoinsIn(DiskNow(options.dataFolder)["prefs.json"]), 4);
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    // The closing brace is left off. The bytes are kept as they were under another name, and the
    // preferences start empty.
    Files::Write(Files::DataPath("prefs.json"), R"({"ints": {"count": 1)");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("count"));
    EXPECT_EQ(Files::Read(Files::DataPath("prefs.json.unreadable")), R"({"ints": {"count": 1)");
}

TEST_F(Storage, TheDeviceIdIsMadeOnceAndKeptPrivate) {
    const std::string id = DeviceId();
    // The id lives in a file of its own, so clearing the preferences does not change it.
    Prefs::DeleteAll();
    Restart();
    EXPECT_EQ(DeviceId(), id);
    // The mask leaves the permission bits: the owner may read and write, others nothing.
    EXPECT_EQ(StatusOf(Files::DataPath("device_id")).st_mode & 0777, 0600u);

    // Both the id and a digest made from it are blanked in the log, while the text around them
    // stays.
    const std::string signature = Md5Hex("4" + id);
    Log::Info("signed 20150047" + id + " =MD5 " + signature + ".");
    EXPECT_TRUE(Logged("signed 20150047*** =MD5 ***."));

    Files::Delete(Files::DataPath("device_id"));
    Restart();
    EXPECT_NE(DeviceId(), id);
}

}  // namespace
