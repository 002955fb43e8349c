/*
 * Builds a ready-made player in memory, then writes it to the device and posts it to the server,
 * so that a game started afterwards finds the same progress in both. PrepareAccount logs in, fills
 * an AccountSetup, lets the registered steps and then the caller change it, and only then stores
 * it. The steps come from AccountStep objects, here and in other files, which register themselves
 * during static initialization. Posts wait for their replies by running the setup's playFrame.
 */
#include "support/accounts/accounts.h"

#include <stdexcept>

#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/record/record_prefs.h"
#include "core/record/record_wire.h"
#include "engine/data/assets.h"
#include "engine/storage/device_id.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"
#include "run/stage/world_mode_data.h"
#include "stages/progress/map_mode_manager.h"

namespace {

constexpr int kKillsPerClear = 300;

// The list is a local static, built on the first call, so an AccountStep in another source file
// can register before this file's own globals exist. The order of steps across files is therefore
// not fixed, and no step may count on one from another file.
std::vector<std::function<void(AccountSetup&)>>& Steps() {
    static std::vector<std::function<void(AccountSetup&)>> steps;
    return steps;
}

int StageCount() { return static_cast<int>(Assets::LoadAll<WorldModeData>("stages/campaign").size()); }

// Appends without looking for duplicates, so giving the same id twice makes two separate pieces.
void Give(AccountSetup& account, std::string id, int level, int rarity, bool equipped = false) {
    account.inventory.inventoryEquipments.push_back(MakeShared<EquipmentPlayer>(
        EquipmentPlayer{.eqId = std::move(id), .eqLevel = level, .eqRarity = rarity, .isUsed = equipped ? 1 : 0}));
}

void MakeFree(AccountSetup& account) {
    PlayerData& record = account.record;
    record.tutorial = 10;
    record.acc_lvl = "2,40";
    record.playerCoins = 9000;
    record.playerGems = 100;
    record.essence = 100;
    record.weaponScroll = 8;
    record.playerLevel = "2,1,0,0,0,0";
    Give(account, EquipmentPlayer::kStarterWeaponId, 2, 2, true);
    Give(account, EquipmentPlayer::kStarterWeaponId, 1, 1);
    // Stage 1 is cleared, stage 2 is open and the rest are locked. The extreme mode keeps its
    // default of 1, so nothing is cleared there.
    account.lastStage = 2;
}

void MakeVeteran(AccountSetup& account) {
    PlayerData& record = account.record;
    record.tutorial = 14;
    record.acc_lvl = "30,5000";
    record.playerCoins = 2'000'000;
    record.playerGems = 50'000;
    record.essence = 100'000;
    record.silverKey = record.goldKey = 50;
    record.revivalToken = 20;
    record.skillGem = 500;
    record.weaponScroll = record.armorScroll = record.accScroll = 2000;
    record.playerLevel = "20,10,5,0,0,0";
    // Appended, so the avatars that a new record starts with are kept.
    record.avatar += ",a3";
    Give(account, EquipmentPlayer::kStarterWeaponId, 40, 4, true);
    Give(account, "eq_armor_knight_plate", 40, 4, true);
    Give(account, "eq_boots_sneakers", 40, 4, true);
    Give(account, "eq_weapon_spy_gun", 10, 3);
    Give(account, "eq_armor_life_vest", 1, 2);
    for (int i = 0; i < 3; ++i) Give(account, "eq_boots_flip_flops", 1, 1);
    // The last stage is open but not cleared: with 20 stages, 1 to 19 are cleared and 20 is seen.
    account.lastStage = account.lastExtremeStage = StageCount();
}

// Uses Post and not PostSigned, because the player id that PostSigned sends is only learnt from
// this reply.
void LogIn(AccountSetup& account) {
    account.record.uid = DeviceId();
    const WebReply reply = account.Post(
        {.url = Config::URL() + "player/login", .form = {{"uid", account.record.uid}, {"gid", Config::kGameId}}});
    account.record.player_id = Json::Parse(reply.text)["pid"].AsString();
}

void StoreRecord(const AccountSetup& account) {
    // The preference holds the bare name, while the file itself is written with ".save" after it.
    Prefs::SetString(RecordPrefs::kSaveDataPath, "playerdata");
    Records::Save(Files::DataPath("playerdata.save"), account.record);
    account.Post(RecordWire::SaveRequest(account.record));

    Records::Save(Files::DataPath("usedEquipmentData.dat"), account.inventory);
    account.PostSigned("player/save_equipment", {{"eqp", Records::ToJson(account.inventory).ToText()}});
}

// With a last stage of 2, stage 1 is cleared, 2 is seen and 3 is locked.
int StatusOf(int stage, int lastStage) {
    if (stage == lastStage) return StageStatus::kSeen;
    return stage < lastStage ? StageStatus::kCleared : StageStatus::kLocked;
}

// Writes the same progress in three forms: a file with one entry per stage, two posts and the
// preferences. The lists run in stage order, so index 0 is stage 1.
void StoreStages(const AccountSetup& account) {
    StageStatusListJSON list;
    std::vector<int> kills, extremeKills;
    for (int stage = 1, count = StageCount(); stage <= count; ++stage) {
        // With a last stage of 2 among four stages, the kills are 300, 0, 0, 0.
        kills.push_back(stage < account.lastStage ? kKillsPerClear : 0);
        extremeKills.push_back(stage < account.lastExtremeStage ? kKillsPerClear : 0);
        list.stageStatus.push_back(
            MakeShared<StageStatus>(StageStatus{.stageNumber = stage,
                                                .kill = kills.back(),
                                                .status = StatusOf(stage, account.lastStage),
                                                .exMode_Kill = extremeKills.back(),
                                                .exMode_Status = StatusOf(stage, account.lastExtremeStage)}));
    }
    Records::Save(Files::DataPath("userStageStatus.dat"), list);

    const std::string seen = ToText(StageStatus::kSeen), noBoxes = JoinRepeated("0", StageCount());
    const std::string stg = ToText(account.lastStage), kil = JoinNumbers(kills);
    const std::string sgm = ToText(account.lastExtremeStage), ktm = JoinNumbers(extremeKills);
    // The signed text joins the values in the order stage, status, kills, and must be built from
    // the very strings that the form sends.
    account.PostSigned("score/saves", {{"stg", stg}, {"sts", seen}, {"kil", kil}, {"cwd", noBoxes}}, stg + seen + kil);
    account.PostSigned("score/extm_saves", {{"sgm", sgm}, {"stm", seen}, {"ktm", ktm}, {"ctm", noBoxes}},
                       sgm + seen + ktm);

    Prefs::SetInt(StagePrefs::kLastStage, account.lastStage);
    Prefs::SetInt(StagePrefs::kLastStatus, StageStatus::kSeen);
    Prefs::SetString(StagePrefs::kKillData, kil);
    Prefs::SetInt(StagePrefs::kLastStageExtreme, account.lastExtremeStage);
    Prefs::SetInt(StagePrefs::kLastStatusExtreme, StageStatus::kSeen);
    Prefs::SetString(StagePrefs::kKillDataExtreme, ktm);
}

const AccountStep passedTheDailyReset([](AccountSetup&) {
    Prefs::SetString("LastCheckTime", DateTime::Now().ToText());
    Prefs::SetInt(PlayerInfo::loginDayReset, 1);
});

}  // namespace

// The object keeps nothing itself; the function lives on in the list until the program ends.
AccountStep::AccountStep(std::function<void(AccountSetup&)> step) { Steps().push_back(std::move(step)); }

WebReply AccountSetup::Post(WebRequest request) const {
    const PendingReply pending = Http::Post(request);
    while (!pending.IsDone()) playFrame();
    // Only a protocol error throws. Other failures are returned like a reply, so a server that
    // cannot be reached does not stop the preparation here.
    if (pending.Reply().result == WebResult::ProtocolError) {
        throw std::runtime_error("the account's " + request.url + " was refused: " + pending.Reply().text);
    }
    return pending.Reply();
}

// Needs the ids that LogIn puts in the record, since they go into the form and the record goes
// into the signature.
WebReply AccountSetup::PostSigned(const std::string& path, Form form, const std::string& signedValues) const {
    form.insert(form.end(), {{"gid", Config::kGameId},
                             {"pid", record.player_id},
                             {"uid", record.uid},
                             {"sig", RecordWire::Signature(record, signedValues)}});
    return Post({.url = Config::URL() + path, .form = std::move(form)});
}

void PrepareAccount(Account kind, std::function<void()> playFrame, const std::function<void(AccountSetup&)>& adjust) {
    // Returns before the login, so a new account sends nothing either.
    if (kind == Account::New) return;
    AccountSetup account{.kind = kind, .playFrame = std::move(playFrame)};
    LogIn(account);
    if (account.IsVeteran()) {
        MakeVeteran(account);
    } else {
        MakeFree(account);
    }
    // The steps see the finished account of its kind, and `adjust` comes after them, so its
    // changes win. Both must run before the two Store functions, which write the setup as it then
    // stands.
    for (const auto& step : Steps()) step(account);
    if (adjust) adjust(account);
    StoreRecord(account);
    StoreStages(account);
    // Comes last to include the preferences set by the steps and by both Store functions.
    Prefs::Save();
}
