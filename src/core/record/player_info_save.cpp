// The save file, and the record's upload.
#include <fmt/core.h>

#include <algorithm>

#include "core/common/generators.h"
#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/load_data_api.h"
#include "core/record/player_info.h"
#include "core/record/record_prefs.h"
#include "core/record/record_wire.h"
#include "engine/base/counts.h"
#include "engine/net/http.h"
#include "engine/net/web_request.h"
#include "engine/storage/device_id.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/text/strings.h"
#include "menu/survey/local_data_demography.h"

using Wildmarch::Common::GeneratorValue;
using Wildmarch::Common::LocalDataDemography;

namespace {

constexpr float kSaveDelay = 0.1f;  // seconds
constexpr int kFileNameLength = 10;
constexpr std::size_t kFewestPityCounts = 7;
// Copies sent and never confirmed, kept to recognise on the server: one per change while the answers are lost.
constexpr int kSentCopiesKept = 32;

std::optional<std::string> SaveFilePath() {
    const std::optional<std::string> name = Prefs::GetFileName(RecordPrefs::kSaveDataPath);
    if (!name) return std::nullopt;
    return Files::DataPath(*name + ".save");
}

std::optional<PlayerData> ReadSaveFile() {
    if (!PlayerInfo::CheckLocalDataExist()) return std::nullopt;
    return Records::Load<PlayerData>(SaveFilePath().value());
}

void LogFailedUpload(const PlayerData& record, const std::string& error) {
    DebugLogger::Error("SAVE API FAILED: " + error);
    // The device id and the signature would let a reader of the log act as the player.
    DebugLogger::Error(fmt::format("RECIPE SIGNATURE: {}-{}-{}-{}-*** =MD5 ***", record.playerGems, record.playerCoins,
                                   Config::kGameId, record.player_id));
    DebugLogger::Error(fmt::format("RECIPE SAVE: {}-{}-{}-{}-{}", record.playerCoins, record.playerGems,
                                   record.silverKey, record.goldKey, record.playerEnergy));
}

// Set before the file is written, so that no kill between the write and the upload can lose the mark.
void MarkUnsent() {
    if (Prefs::GetInt(RecordPrefs::kRecordUnsent) == 1) return;
    Prefs::SetInt(RecordPrefs::kRecordUnsent, 1);
    Prefs::Save();
}

}  // namespace

std::string PlayerInfo::GetMd5Hash(std::string_view input) { return GeneratorValue::Md5Hash(input); }

std::string PlayerInfo::Signature(std::string_view signedValues) const {
    return RecordWire::Signature(*this, signedValues);
}

std::string PlayerInfo::SenderQuery() const { return "&uid=" + EscapeUrl(uid) + "&sig=" + Signature(); }

std::string PlayerInfo::CreateRandomString(int stringLength) { return GeneratorValue::RandomString(stringLength); }

void PlayerInfo::Save() { Start(SyncAndSavePlayerData()); }

Routine PlayerInfo::SyncAndSavePlayerData() {
    // Until then the fields are a new account's, and would replace the player's.
    if (!hasRecord) co_return;
    DebugLogger::Log("Save Data Sync");
    playerData = *this;
    savePending = true;
    ++recordChanges;
    MarkUnsent();
    co_await Seconds(kSaveDelay);

    if (HoldsGainsOfTheLoad()) {
        recordHeldBack = true;
        co_return;
    }
    SavePlayerDataToLocal();
    if (onOffline) co_return;
    SavePlayerDataToAPI();
    if (!LocalDataDemography::DemographyStatusAPI()) LocalDataDemography::SaveDemographyToAPI();
}

void PlayerInfo::FlushPendingSave() {
    const bool recordWaits = savePending;
    // It takes the record along.
    WriteInventory();
    if (!recordWaits) return;
    if (savePending) SavePlayerDataToLocal();
    if (!onOffline) SavePlayerDataToAPI();
}

std::function<void()> PlayerInfo::WrittenAtOnce(std::function<void()> grant) {
    return [grant = std::move(grant)] {
        grant();
        if (instance) instance->FlushPendingSave();
    };
}

void PlayerInfo::WriteAtFrameEnd() {
    if (!std::exchange(flushQueued, true)) Start(FlushAtFrameEnd());
}

Routine PlayerInfo::FlushAtFrameEnd() {
    co_await EndOfFrame();
    flushQueued = false;
    FlushPendingSave();
}

void PlayerInfo::OnPause(bool paused) {
    if (paused && !HoldsGainsOfTheLoad()) FlushPendingSave();
}

void PlayerInfo::OnQuit() {
    // The items land with the record at the end of the quit.
    if (HoldsGainsOfTheLoad()) return TakeDeviceEquipment(true);
    FlushPendingSave();
}

void PlayerInfo::SavePlayerDataToLocal() {
    // Else the next save, or the quit, tries again.
    if (Prefs::SaveTogetherWith({RecordFile()})) savePending = false;
}

FileChange PlayerInfo::RecordFile() {
    DebugLogger::Log("Save Data Local");
    // The name lands with the file, which cannot then be lost by a name that is not kept.
    if (!Prefs::GetFileName(RecordPrefs::kSaveDataPath)) {
        Prefs::SetString(RecordPrefs::kSaveDataPath, CreateRandomString(kFileNameLength));
    }
    return {SaveFilePath().value(), Records::ToBinary(playerData)};
}

void PlayerInfo::SavePlayerDataToAPI() {
    DebugLogger::Log("Save Data API");
    Start(UploadRecord(*this, recordChanges));
}

Routine PlayerInfo::UploadRecord(PlayerData record, int changesSent) {
    RememberSentCopy(record);
    const std::string fingerprint = RecordWire::Fingerprint(record);
    // The server may take an older copy still on its way after this one, and keep that: both answers say it took them.
    const bool mayBeOvertaken =
        std::ranges::any_of(uploadsUnderway, [&](const std::string& sent) { return sent != fingerprint; });
    uploadsUnderway.push_back(fingerprint);
    const WebReply reply = co_await Http::Post(RecordWire::SaveRequest(record));
    uploadsUnderway.erase(std::ranges::find(uploadsUnderway, fingerprint));
    // A spoilt answer may come from a server that never saw the record: the changes stay marked as unsent.
    if (!CommonWebRequest::Took(reply)) {
        LogFailedUpload(record, reply.Ok() ? "an answer that does not say the server took it" : reply.error);
        co_return;
    }
    DebugLogger::Log("SAVE API SUCCESS: " + reply.text);
    NoteServerCopy(record);
    // A change made since this upload began is still on its way, or still to be sent.
    if (changesSent == recordChanges && !mayBeOvertaken) Prefs::SetInt(RecordPrefs::kRecordUnsent, 0);
    // The answer may come in the middle of a run, which must not wait for the disk. Should this not land, the next
    // start finds the copy among those sent and sends it again.
    Prefs::SaveAhead();
}

void PlayerInfo::NoteServerCopy(const PlayerData& serverCopy) {
    Prefs::SetString(RecordPrefs::kRecordServerCopy, RecordWire::Fingerprint(serverCopy));
}

void PlayerInfo::NoteLoginCopy(const PlayerData& serverCopy) {
    NoteServerCopy(serverCopy);
    // What was sent before is older than what the device goes on from.
    Prefs::DeleteKey(RecordPrefs::kRecordSentCopies);
}

void PlayerInfo::RememberSentCopy(const PlayerData& record) {
    std::vector<std::string> sent = SplitNonEmpty(Prefs::GetString(RecordPrefs::kRecordSentCopies));
    const std::string fingerprint = RecordWire::Fingerprint(record);
    std::erase(sent, fingerprint);
    sent.push_back(fingerprint);
    if (std::ssize(sent) > kSentCopiesKept) sent.erase(sent.begin(), sent.end() - kSentCopiesKept);
    Prefs::SetString(RecordPrefs::kRecordSentCopies, Join(sent));
    // Before the request leaves: once the server may hold this copy, a kill must not make it a stranger's.
    Prefs::Save();
}

bool PlayerInfo::HasUnsentChangesOver(const PlayerData& serverCopy) {
    if (Prefs::GetInt(RecordPrefs::kRecordUnsent) != 1) return false;
    // A copy that the device sent itself, whose answer never came, is as much its own as the one it was made over.
    const std::string fingerprint = RecordWire::Fingerprint(serverCopy);
    const std::vector<std::string> sent = SplitNonEmpty(Prefs::GetString(RecordPrefs::kRecordSentCopies));
    return Prefs::GetString(RecordPrefs::kRecordServerCopy) == fingerprint || std::ranges::count(sent, fingerprint) > 0;
}

bool PlayerInfo::CheckLocalDataExist() {
    const std::optional<std::string> path = SaveFilePath();
    return path && Files::Exists(*path);
}

std::optional<PlayerData> PlayerInfo::DeviceRecord() {
    FlushPendingSave();
    // Until the disk has room again, the file is older than what the player has.
    if (hasRecord && savePending) return playerData;
    return ReadSaveFile();
}

void PlayerInfo::LoadLocalData() {
    DebugLogger::Log("Check if there is save data");
    const std::optional<PlayerData> saved = DeviceRecord();
    if (!saved) {
        DebugLogger::Log("Local data doesn't exist, load default");
        DefaultPlayerData();
        return;
    }
    DebugLogger::Log("Local data exist, load from local");
    playerData = *saved;
    LoadPlayerDataToPlayerInfo();
}

void PlayerInfo::LoadLocalDataToCheck() {
    if (const std::optional<PlayerData> saved = DeviceRecord()) {
        playerData = *saved;
    } else {
        DefaultPlayerDataTemp();
    }
}

void PlayerInfo::DefaultPlayerDataTemp() { playerData = {.uid = DeviceId()}; }

void PlayerInfo::DefaultPlayerData() {
    DefaultPlayerDataTemp();
    CreateEquipmentFile();
    SavePlayerDataToLocal();
    LoadPlayerDataToPlayerInfo();
}

void PlayerInfo::LoadPlayerDataToPlayerInfo() {
    static_cast<PlayerData&>(*this) = playerData;
    RepairCounts();
    if (Split(gachaPity).size() < kFewestPityCounts) gachaPity = kEightZeros;
    if (player_id.empty() && LoadDataAPI::instance) player_id = LoadDataAPI::instance->login.player_id;
    if (playerCharacter < 0 || playerCharacter >= std::ssize(charInfos)) playerCharacter = 0;

    // Whichever copy was kept, the login's is the one that the server holds until this record reaches it.
    if (LoadDataAPI::instance && !onOffline && !LoadDataAPI::instance->login.player_id.empty()) {
        NoteLoginCopy(LoadDataAPI::instance->login);
    }

    isLoaded = true;
    hasRecord = true;
    Save();
    StartEquipmentLoad();
}

void PlayerInfo::RepairCounts() {
    for (int* count : {&playerCoins, &playerGems, &silverKey, &goldKey, &revivalToken, &skillGem, &playerEnergy,
                       &weaponScroll, &armorScroll, &accScroll}) {
        *count = Counts::Within(*count);
    }
    essence = Counts::AmountWithin(essence);
}

void PlayerInfo::SyncApiToLocal() {
    LoadPlayerDataToPlayerInfo();
    SavePlayerDataToLocal();
}
