// The owned equipment, which has a file and a server record of its own.
#include <algorithm>
#include <array>

#include "core/debug_logger.h"
#include "core/net/config.h"
#include "core/record/inventory_equipment.h"
#include "core/record/player_info.h"
#include "core/record/record_prefs.h"
#include "engine/base/clock.h"
#include "engine/net/http.h"
#include "engine/scene/engine.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"

namespace {

constexpr char equipmentKeyLocalTime[] = "local_eq_save_time";  // Unix seconds, as text
constexpr char kUnsentKey[] = "local_eq_unsent";                // 1 while the file holds what the server lacks
constexpr char equipmentTimeUrl[] = "player/date_equipment";
constexpr float kRequestTimeout = 3;  // seconds
constexpr float kTwoMinutes = 120;

std::string FilePath() { return Files::DataPath("/usedEquipmentData.dat"); }

std::optional<InventoryEquipment> ReadFile() {
    std::optional<InventoryEquipment> saved = Records::Load<InventoryEquipment>(FilePath());
    if (saved) return saved;
    DebugLogger::Log("There is no saved used equipment data file");
    DebugLogger::Log("Create new equipment file");
    return std::nullopt;
}

std::optional<std::int64_t> LocalSaveTime() { return TryParseInt64(Prefs::GetString(equipmentKeyLocalTime)); }

void NoteSave(std::int64_t time, bool unsent) {
    Prefs::SetString(equipmentKeyLocalTime, ToText(time));
    Prefs::SetInt(kUnsentKey, unsent ? 1 : 0);
    Prefs::Save();
}

// The two preferences that say how the file stands against the server's copy.
struct SaveTimeNote {
    std::optional<std::string> time;
    int unsent = 0;

    static SaveTimeNote Now() {
        return {Prefs::HasKey(equipmentKeyLocalTime) ? std::optional(Prefs::GetString(equipmentKeyLocalTime))
                                                     : std::nullopt,
                Prefs::GetInt(kUnsentKey)};
    }
    void Keep() const {
        if (time) {
            Prefs::SetString(equipmentKeyLocalTime, *time);
        } else {
            Prefs::DeleteKey(equipmentKeyLocalTime);
        }
        Prefs::SetInt(kUnsentKey, unsent);
    }
};

void WriteWaitingInventory() {
    if (PlayerInfo::instance.IsAlive()) PlayerInfo::instance->WriteInventory();
}

// Before the preferences' own write at the end of the frame and at quit, which this one takes along.
const PhaseHook writeInventory(Phase::FrameEnd, WriteWaitingInventory, -1);
const PhaseHook writeInventoryAtQuit(Phase::Quit, WriteWaitingInventory, -1);

bool DeviceCopyIsNewer(std::int64_t serverTime) {
    const std::optional<std::int64_t> localTime = LocalSaveTime();
    if (!localTime || *localTime < serverTime) return false;
    const bool hasChanges = Prefs::GetInt(kUnsentKey) == 1 || PlayerInfo::IsMoreThanTwoMinutes(serverTime, *localTime);
    // A lost or damaged file must not put the starter item in the place of the server's copy.
    return hasChanges && Records::Load<InventoryEquipment>(FilePath());
}

PendingReply Ask(const PlayerInfo& record, std::string_view path) {
    return Http::Post({.url = Config::URL() + std::string(path),
                       .form = {{"pid", record.player_id},
                                {"uid", record.uid},
                                {"gid", Config::kGameId},
                                {"sig", record.Signature()}},
                       .timeout = kRequestTimeout});
}

PendingReply Upload(const PlayerInfo& record) {
    const std::string json = Records::ToJson(InventoryEquipment{record.equipmentInventory}).ToText();
    return Http::Post({.url = Config::URL() + "player/save_equipment",
                       .form = {{"pid", record.player_id},
                                {"gid", Config::kGameId},
                                {"uid", record.uid},
                                {"eqp", json},
                                {"sig", record.Signature()}}});
}

std::optional<std::int64_t> TimeOf(const WebReply& reply) {
    return reply.Ok() ? TryParseInt64(reply.text) : std::nullopt;
}

// An item that names its equipment and gives its four numbers. Of the wrong kinds, it would read as a nameless item
// of level 0, and the list of them would then replace the device's file.
bool IsWholeItem(const Json& item) {
    const Json& id = item["eqId"];
    if (!item.IsObject() || !id.IsPlain() || id.AsString().empty()) return false;
    return std::ranges::all_of(std::to_array({"eqLevel", "eqRarity", "eqRating", "isUsed"}), [&](const char* key) {
        return item[key].IsPlain() && TryParseInt(item[key].AsString()).has_value();
    });
}

std::optional<InventoryEquipment> InventoryOf(const WebReply& reply) {
    const Json items = Json::Parse(reply.text)["inventoryEquipments"];
    if (!reply.Ok() || !items.IsArray() || !std::ranges::all_of(items.Items(), IsWholeItem)) return std::nullopt;
    return Records::FromJson<InventoryEquipment>(reply.text);
}

}  // namespace

bool PlayerInfo::IsMoreThanTwoMinutes(std::int64_t time1, std::int64_t time2) {
    return std::abs(static_cast<double>(time1) - static_cast<double>(time2)) > kTwoMinutes;
}

Shared<EquipmentInfo> PlayerInfo::GetEquipmentInfo(const std::string& eqId) const {
    const auto found = eqDictionary.find(eqId);
    if (found != eqDictionary.end()) return found->second;
    DebugLogger::Log("There is no equipment data with this id: " + eqId);
    return {};
}

PlayerInfo::EquipmentList PlayerInfo::GetUsedPlayerEquipment() const {
    EquipmentList used = equipmentInventory;
    std::erase_if(used, [](const Shared<EquipmentPlayer>& item) { return item->isUsed != 1; });
    return used;
}

void PlayerInfo::AddnewEquipment(Shared<EquipmentPlayer> equipment) {
    equipmentInventory.push_back(std::move(equipment));
    SaveInventory();
}

void PlayerInfo::SaveNewEquipmentOrder(EquipmentList newEquipmentOrder) {
    equipmentInventory = std::move(newEquipmentOrder);
    SaveInventory();
}

void PlayerInfo::SaveInventory() {
    // The list holds only what was gained meanwhile. The end of the load saves that together with the rest.
    if (loadingEquipment) return;
    // So that all the items of one draw land together, and with what was paid for them in the same frame.
    inventoryUnwritten = true;
    ++inventorySaves;
    Start(OfferInventoryToServer());
}

void PlayerInfo::WriteInventory() {
    if (loadingEquipment || !std::exchange(inventoryUnwritten, false)) return;
    if (!WriteEquipmentFile(equipmentInventory, static_cast<std::int64_t>(Time::UnixNow()), true)) {
        itemsNotInFile = equipmentInventory;
    }
}

bool PlayerInfo::WriteEquipmentFile(const EquipmentList& items, std::optional<std::int64_t> saveTime, bool unsent) {
    std::vector<FileChange> files{{FilePath(), Records::ToBinary(InventoryEquipment{items})}};
    // No kill can then leave the change without its price, or the price without the change.
    const bool withRecord = savePending && hasRecord;
    if (withRecord) files.push_back(RecordFile());
    const SaveTimeNote before = SaveTimeNote::Now();
    SaveTimeNote{saveTime ? std::optional(ToText(*saveTime)) : std::nullopt, unsent ? 1 : 0}.Keep();
    if (!Prefs::SaveTogetherWith(std::move(files))) {
        // A file that could not be written must not outrank the server's copy.
        before.Keep();
        return false;
    }
    if (withRecord) savePending = false;
    itemsNotInFile.reset();
    return true;
}

Routine PlayerInfo::OfferInventoryToServer() {
    const WebReply date = co_await Ask(*this, equipmentTimeUrl);
    const std::optional<std::int64_t> serverTime = TimeOf(date);
    if (!serverTime) {
        DebugLogger::Error("Error getting server time, equipment not saved to API " + date.error);
        co_return;
    }
    DebugLogger::Log("Success getting equipment save time: " + date.text);
    const std::optional<std::int64_t> localTime = LocalSaveTime();
    if (loadingEquipment || !localTime) co_return;
    if (!IsMoreThanTwoMinutes(*serverTime, *localTime)) {
        DebugLogger::Log("Difference less than two minutes, don't save to API");
        co_return;
    }

    DebugLogger::Log("Difference more than two minutes, save to API");
    const int savesSent = inventorySaves;
    const WebReply reply = co_await Upload(*this);
    const std::optional<std::int64_t> savedAt = TimeOf(reply);
    if (!savedAt) {
        DebugLogger::Error("Save equipment to API Error: " + reply.error);
        co_return;
    }
    DebugLogger::Log("Save equipment to API Success: " + reply.text);
    NoteSave(*savedAt, inventorySaves != savesSent);
}

void PlayerInfo::ForgetEquipmentSaveTime() { Prefs::DeleteKey(equipmentKeyLocalTime); }

// A save file that was lost leaves the equipment's file as it is.
void PlayerInfo::CreateEquipmentFile() {
    if (!ReadFile()) Records::TrySave(FilePath(), InventoryEquipment::Starter());
}

void PlayerInfo::StartEquipmentLoad() {
    WriteInventory();
    if (Prefs::GetInt(RecordPrefs::kOnUsingLocal) == 1) {
        LoadEquipmentLocal();
        return;
    }
    equipmentLoad.Stop();
    equipmentLoad = Start(LoadEquipmentServerTime());
}

void PlayerInfo::LoadEquipmentLocal() {
    DebugLogger::Log("Load equipment from local Mode");
    equipmentLoad.Stop();
    if (!loadingEquipment) equipmentInventory.clear();
    TakeDeviceEquipment(true);
}

Routine PlayerInfo::LoadEquipmentServerTime() {
    if (!loadingEquipment) equipmentInventory.clear();
    loadingEquipment = true;
    DebugLogger::Log("Load equipment server time: " + Config::URL() + equipmentTimeUrl);
    const WebReply date = co_await Ask(*this, equipmentTimeUrl);
    const std::optional<std::int64_t> serverTime = TimeOf(date);
    if (!serverTime) {
        DebugLogger::Error("Error getting server time, equipment data from API will not be loaded.");
        DebugLogger::Log("Load equipment data from local file");
        TakeDeviceEquipment(false);
        co_return;
    }
    DebugLogger::Log("Success getting equipment save time: " + date.text);
    if (DeviceCopyIsNewer(*serverTime)) {
        TakeDeviceEquipment(true);
    } else {
        co_await LoadEquipment(*serverTime);
    }
}

Routine PlayerInfo::LoadEquipment(std::int64_t serverTime) {
    DebugLogger::Log("Load equipment");
    const WebReply reply = co_await Ask(*this, "player/load_equipment");
    const std::optional<InventoryEquipment> loaded = InventoryOf(reply);
    if (!loaded) {
        DebugLogger::Error("Load equipment data from API failed: " + reply.error);
        DebugLogger::Log("Load equipment from local");
        TakeDeviceEquipment(false);
        co_return;
    }
    DebugLogger::Log("Load equipment from API success: " + reply.text);
    // The next start may be offline, and then has only the file.
    WriteEquipmentFile(loaded->inventoryEquipments, serverTime, false);
    FinishEquipmentLoad(loaded->inventoryEquipments, false);
    DebugLogger::Log("Equipment loaded from API");
}

void PlayerInfo::TakeDeviceEquipment(bool save) {
    if (itemsNotInFile) {
        DebugLogger::Log("Equipment kept from play, as its file is older");
        return FinishEquipmentLoad(*std::exchange(itemsNotInFile, std::nullopt), true);
    }
    if (const std::optional<InventoryEquipment> saved = ReadFile()) {
        DebugLogger::Log("Equipment loaded from local");
        FinishEquipmentLoad(saved->inventoryEquipments, save);
        return;
    }
    // Unless the device's copy was asked for, the starter item only stands in for one that could not be fetched: it
    // gets no save time, and so cannot outrank the server's.
    WriteEquipmentFile(InventoryEquipment::Starter().inventoryEquipments, std::nullopt, false);
    FinishEquipmentLoad(InventoryEquipment::Starter().inventoryEquipments, save);
}

void PlayerInfo::FinishEquipmentLoad(EquipmentList loaded, bool save) {
    const EquipmentList gainedMeanwhile = std::exchange(equipmentInventory, std::move(loaded));
    equipmentInventory.insert(equipmentInventory.end(), gainedMeanwhile.begin(), gainedMeanwhile.end());
    std::erase(equipmentInventory, nullptr);
    loadingEquipment = false;
    isLoaded = true;
    if (save || !gainedMeanwhile.empty()) SaveInventory();
    // With the file of those items at the end of the frame.
    if (std::exchange(recordHeldBack, false)) Save();
}
