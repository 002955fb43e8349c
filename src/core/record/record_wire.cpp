/*
 * Translates a player's record to and from the short keys used with the server. One table ties
 * each key to a field: Parse walks all of it to read a reply, while the two order lists pick from
 * it what a save or a reset sends. Signature hashes the ids with optional values in front, and
 * goes into each request as "sig". Fingerprint hashes the contents of a save request without the
 * ids, so that two copies of a record can be compared.
 */
#include "core/record/record_wire.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/common/generators.h"
#include "core/net/config.h"
#include "engine/storage/json.h"
#include "engine/text/strings.h"

namespace {

// The variant holds a pointer to a text, int or float member; visiting it selects the matching
// Read or FormField.
struct WireMember {
    std::string_view key;
    std::variant<std::string PlayerData::*, int PlayerData::*, float PlayerData::*> field;
};

// Each key named in an order list, except "gid" and "sig", must stand here, as FieldOf does not
// check its search. Each entry added here is also demanded of every reply by Parse. "eqp" and
// "equipments_lists" are read but in neither order list.
constexpr WireMember kMembers[] = {
    {"pid", &PlayerData::player_id},
    {"uid", &PlayerData::uid},
    {"nck", &PlayerData::nickname},
    {"ava", &PlayerData::avatar},
    {"frm", &PlayerData::frame},
    {"alv", &PlayerData::acc_lvl},
    {"trl", &PlayerData::tutorial},
    {"cin", &PlayerData::playerCoins},
    {"gem", &PlayerData::playerGems},
    {"slk", &PlayerData::silverKey},
    {"glk", &PlayerData::goldKey},
    {"sgm", &PlayerData::skillGem},
    {"rvt", &PlayerData::revivalToken},
    {"ple", &PlayerData::playerEnergy},
    {"gpy", &PlayerData::gachaPity},
    {"bnt", &PlayerData::playerBonusATK},
    {"but", &PlayerData::playerBuffATK},
    {"bdf", &PlayerData::playerBonusDEF},
    {"bhp", &PlayerData::playerBonusHP},
    {"dhp", &PlayerData::playerDebuffHP},
    {"ece", &PlayerData::essence},
    {"mdw", &PlayerData::playerModifierWeapon},
    {"plv", &PlayerData::playerLevel},
    {"chr", &PlayerData::playerCharacter},
    {"chl", &PlayerData::playerCharacterLists},
    {"eqp", &PlayerData::playerEquipment},
    {"equipments_lists", &PlayerData::playerEquipmentLists},
    {"cst", &PlayerData::costumes},
    {"wsc", &PlayerData::weaponScroll},
    {"asc", &PlayerData::armorScroll},
    {"csc", &PlayerData::accScroll},
    {"gbn", &PlayerData::gemBonus},
};

// Fingerprint hashes the fields in this order too, so adding, removing or moving a key makes
// fingerprints already stored on devices stop matching.
constexpr char kSaveOrder[] =
    "uid,pid,gid,sig,nck,ava,frm,alv,trl,cin,gem,slk,glk,sgm,rvt,ple,gpy,bnt,but,bdf,bhp,dhp,ece,mdw,plv,chr,chl,cst,"
    "wsc,asc,csc,gbn";
// Besides the order, this differs from a save by leaving out "trl" and "cst".
constexpr char kResetOrder[] =
    "uid,pid,gid,cin,gem,sig,nck,ava,frm,alv,sgm,slk,glk,rvt,ple,bnt,but,bdf,bhp,dhp,ece,mdw,plv,chr,chl,wsc,asc,csc,"
    "gbn,gpy";

bool Read(const std::string& text, std::string& into) {
    into = text;
    return true;
}

bool Read(const std::string& text, int& into) {
    const std::optional<int> number = TryParseInt(text);
    into = number.value_or(0);
    return number.has_value();
}

bool Read(const std::string& text, float& into) {
    const std::optional<float> number = TryParseFloat(text);
    into = number.value_or(0);
    // Infinity and NaN can come out of parsing, but are refused here.
    return number && std::isfinite(*number);
}

FormField FieldOf(const PlayerData& record, const std::string& key) {
    if (key == "gid") return {key, Config::kGameId};
    if (key == "sig")
        return {key, RecordWire::Signature(record, ToText(record.playerGems) + ToText(record.playerCoins))};
    const WireMember* member = std::ranges::find(kMembers, key, &WireMember::key);
    return std::visit([&](auto field) { return FormField(key, record.*field); }, member->field);
}

WebRequest RequestInOrder(const PlayerData& record, std::string_view keys) {
    WebRequest request{.url = Config::URL() + "/player/save"};
    for (const std::string& key : Split(keys)) request.form.push_back(FieldOf(record, key));
    return request;
}

}  // namespace

std::optional<PlayerInfoJsonResponse> PlayerInfoJsonResponse::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    PlayerInfoJsonResponse reply;
    for (const WireMember& member : kMembers) {
        const auto read = [&](auto field) { return Read(json[member.key].AsString(), reply.*field); };
        // One member that does not read as its type rejects the whole reply, so an unreadable coin
        // count never passes as 0 coins.
        if (!json[member.key].IsPlain() || !std::visit(read, member.field)) return std::nullopt;
    }
    // Reading a text accepts an empty one, so the id needs its own check.
    if (reply.player_id.empty()) return std::nullopt;
    // These three are outside the table and cannot cause a reply to be refused.
    reply.block = json["blk"].AsString();
    reply.status = json["sts"].AsString();
    reply.stage_lvl = json["stage_lvl"].AsString();
    return reply;
}

PlayerInfoJsonResponse PlayerInfoJsonResponse::Blank() {
    PlayerInfoJsonResponse blank;
    // A new PlayerData may carry starting values; this sets every member of the table to 0 or
    // empty text.
    for (const WireMember& member : kMembers) std::visit([&](auto field) { blank.*field = {}; }, member.field);
    return blank;
}

std::string RecordWire::Signature(const PlayerData& record, std::string_view signedValues) {
    const std::string input = std::string(signedValues) + Config::kGameId + record.player_id + record.uid;
    return Wildmarch::Common::GeneratorValue::Md5Hash(input);
}

WebRequest RecordWire::SaveRequest(const PlayerData& record) { return RequestInOrder(record, kSaveOrder); }

std::string RecordWire::Fingerprint(const PlayerData& record) {
    std::string kept;
    for (const FormField& field : SaveRequest(record).form) {
        // The ids and the signature made from them say whose copy it is, not what it holds.
        if (field.name == "uid" || field.name == "pid" || field.name == "gid" || field.name == "sig") continue;
        // The name and line end keep neighbours apart: 1 and 23 must not hash like 12 and 3.
        kept += field.name + "=" + field.value + "\n";
    }
    return Wildmarch::Common::GeneratorValue::Md5Hash(kept);
}

WebRequest RecordWire::ResetRequest(const PlayerData& record) { return RequestInOrder(record, kResetOrder); }
