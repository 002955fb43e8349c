// Damaging the record's save file, as a full disk, a crash or a stray copy would.

#include "core/record/record_prefs.h"
#include "drive/driver.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace {

std::string SavePath() { return Files::DataPath(Prefs::GetString(RecordPrefs::kSaveDataPath) + ".save"); }
std::string AsidePath() { return SavePath() + ".unreadable"; }

void Damage(const std::string& how) {
    const std::optional<std::string> good = Files::Read(SavePath());
    if (!good) Driver::Fail("there is no save file");
    // So that "aside" speaks of this damage only.
    Files::Delete(AsidePath());
    if (how == "missing") return Files::Delete(SavePath());
    if (how == "empty") return Files::Write(SavePath(), "");
    if (how == "truncated") return Files::Write(SavePath(), good->substr(0, good->size() / 2));
    // A record of another kind: the owned equipment.
    const std::optional<std::string> other = Files::Read(Files::DataPath("usedEquipmentData.dat"));
    if (!other) Driver::Fail("there is no equipment file to put in its place");
    Files::Write(SavePath(), *other);
}

void SaveFile(Driver&, const Line& line) {
    const std::string& how = line.Word(0);
    if (how == "aside") {
        if (!Files::Exists(AsidePath())) Driver::Fail("the damaged save was not set aside");
        return;
    }
    if (how != "missing" && how != "empty" && how != "truncated" && how != "foreign") {
        Driver::Fail("expected missing, empty, truncated, foreign or aside");
    }
    Damage(how);
}

const DriveCommand saveFile{"savefile", "missing|empty|truncated|foreign|aside", SaveFile};

}  // namespace
