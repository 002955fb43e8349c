/*
 * Keeps one JSON record per preference key in a file, and builds the survey's status checks and
 * upload on that store. The preference holds only the file's random name, so reading takes two
 * steps, name and then file, and either can be absent. File errors are logged or turned into an
 * empty result instead of reaching the caller. A successful upload writes the record back with its
 * sent flag set, which is how later status checks learn of it.
 */
#include "menu/survey/local_data_demography.h"

#include "core/common/generators.h"
#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/record/record_prefs.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "menu/survey/demography_data.h"
#include "menu/survey/local_data.h"

std::string DemographyData::ToJson() const { return Records::ToJson(*this).ToPrettyText(); }

namespace Wildmarch::Common {

namespace {

constexpr int kNameLength = 10;

// A name abc becomes /abc.save below the data folder.
std::string PathOf(const std::string& name) { return Files::DataPath("/" + name + ".save"); }

// The record's file goes before this one: the two are named alike, and kept apart.
std::optional<std::string> FileName(const std::string& keySaveData) {
    return Prefs::GetFileName(keySaveData, {RecordPrefs::kSaveDataPath});
}

std::optional<::DemographyData> Stored() {
    return LocalData::LoadDataToLocal<::DemographyData>(LocalDataDemography::kSaveKey);
}

}  // namespace

// ---- The generic store

bool LocalData::CheckLocalDataExist(const std::string& keySaveData) {
    const std::optional<std::string> name = FileName(keySaveData);
    if (!name) return false;
    try {
        return Files::Exists(PathOf(*name));
    } catch (const FileError&) {
        // A path that cannot be checked counts as no record.
        return false;
    }
}

// Gives nothing in three cases, each logged differently: the key has no name, the file is absent,
// or reading throws.
std::optional<std::string> LocalData::ReadText(const std::string& keySaveData) {
    const std::optional<std::string> name = FileName(keySaveData);
    if (!name) {
        DebugLogger::Warning("No data found for key: " + keySaveData);
        return std::nullopt;
    }
    try {
        const std::string path = PathOf(*name);
        DebugLogger::Log("Attempting to load data from path: " + path);
        std::optional<std::string> text = Files::Read(path);
        if (!text) DebugLogger::Warning("File not found: " + path);
        return text;
    } catch (const std::exception& error) {
        DebugLogger::Error(std::string("Error loading data: ") + error.what());
        return std::nullopt;
    }
}

void LocalData::LogNoRecord() { DebugLogger::Error("Deserialized data is null."); }

void LocalData::WriteText(const std::string& keySaveData, const std::string& text) {
    try {
        std::optional<std::string> name = FileName(keySaveData);
        // The name is made on the first save only; later saves find it and write to the same file.
        // It is stored before the write, so after a failed write the key can name a file that does
        // not exist, which is why CheckLocalDataExist tests both.
        if (!name) {
            name = GeneratorValue::RandomString(kNameLength);
            Prefs::SetString(keySaveData, *name);
        }
        const std::string path = PathOf(*name);
        Files::Write(path, text);
        DebugLogger::Log("Data successfully saved to: " + path);
    } catch (const std::exception& error) {
        DebugLogger::Error(std::string("Error saving data: ") + error.what());
    }
}

// ---- The survey

bool LocalDataDemography::DemographyStatus() {
    // The leading colons select the global struct, because inside this class the bare name means
    // the method DemographyData.
    const std::optional<::DemographyData> record = Stored();
    return record && record->submited;
}

bool LocalDataDemography::DemographyStatusAPI() {
    const std::optional<::DemographyData> record = Stored();
    return record && record->submitedAPI;
}

std::optional<std::string> LocalDataDemography::DemographyData() {
    const std::optional<::DemographyData> record = Stored();
    if (!record) return std::nullopt;
    // Only the answers are turned into text; the two flags stay on the device.
    return Records::ToJson(record->sendData).ToText();
}

// The caller gets no result back; the outcome shows in the log and in DemographyStatusAPI.
void LocalDataDemography::SaveDemographyToAPI() { StartDetached(Upload()); }

Routine LocalDataDemography::Upload() {
    // Checked first so that a player without a record ends here quietly, without the warnings
    // ReadText would log.
    if (!LocalData::CheckLocalDataExist(kSaveKey)) co_return;
    const std::optional<::DemographyData> stored = Stored();
    if (!stored) co_return;
    const PlayerInfo& player = *PlayerInfo::instance;
    const Form form{{"gid", Config::kGameId}, {"pid", player.player_id},
                    {"lan", "ind"},           {"asw", Records::ToJson(stored->sendData).ToText()},
                    {"uid", player.uid},      {"sig", player.Signature()}};
    const std::optional<std::string> reply =
        co_await CommonWebRequest::PostRequestWithRetry(Config::BACKADMIN() + "demographic/answer_save", form);
    // The record is left untouched, so it still counts as not sent.
    if (!reply) {
        DebugLogger::Error("FAILED SAVE DEMOGRAPHY TO API");
        co_return;
    }
    DebugLogger::Warning("SUCCESS SAVE DEMOGRAPHY TO API");
    ::DemographyData sent;
    for (const ::DemographyData::SendData& answer : stored->sendData) {
        // The question number comes from the position: the list is empty for the first answer,
        // giving 1, and holds one for the second, giving 2. This matches the order in which the
        // survey saves gender and year.
        sent.sendData.push_back({.cat = "GNQ", .qst = static_cast<int>(sent.sendData.size()) + 1, .asw = answer.asw});
    }
    sent.submited = true;
    sent.submitedAPI = true;
    LocalData::SaveDataToLocal(kSaveKey, sent);
    DebugLogger::Warning("SUCCESS UPDATE DEMOGRAPHY LOCAL DATA");
}

}  // namespace Wildmarch::Common
