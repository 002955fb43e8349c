// The login, the clock, and the three records kept whole: the player's own, the equipment and the missions.
#include "server/routes/routes.h"

namespace server {
namespace {

constexpr const char* recordDocument = "record";
constexpr const char* equipmentDocument = "equipment";
constexpr const char* missionDocument = "missions";

// A count is a whole number from 0 to the largest int, an amount one with a fraction below 2^31 (the game turns it
// into an int), and a level a count, a ",", and the amount of experience gathered within it.
enum class Type { Text, Int, Count, Float, Amount, Level };

struct RecordField {
    const char* name;
    Type type;
    const char* initial;
};

// The initial values must equal those of a new game on the device, or a new player meets the conflict screen.
constexpr RecordField recordFields[] = {
    {"nck", Type::Text, "PAVO"},
    {"ava", Type::Text, "a1,a1,a2"},
    {"frm", Type::Text, "f1,f1,f2,f3,f4"},
    {"alv", Type::Level, "1,0"},
    {"trl", Type::Int, "0"},
    {"cin", Type::Count, "0"},
    {"gem", Type::Count, "0"},
    {"slk", Type::Count, "0"},
    {"glk", Type::Count, "0"},
    {"sgm", Type::Count, "0"},
    {"rvt", Type::Count, "0"},
    {"ple", Type::Count, "100"},
    {"gpy", Type::Text, "0,0,0,0,0,0,0,0"},
    {"bnt", Type::Float, "0"},
    {"but", Type::Float, "0"},
    {"bdf", Type::Float, "0"},
    {"bhp", Type::Float, "0"},
    {"dhp", Type::Float, "0"},
    {"ece", Type::Amount, "0"},
    {"mdw", Type::Float, "1"},
    {"plv", Type::Text, "1,1,0,0,0,0"},
    {"chr", Type::Int, "0"},
    {"chl", Type::Text, "PAVO,VESK,DUNA,ORRELL,BRAMWICK,VORGAN"},
    {"cst", Type::Text, "PV00,VS00,DN00,OL00,BW00,VG00"},
    {"wsc", Type::Count, "0"},
    {"asc", Type::Count, "0"},
    {"csc", Type::Count, "0"},
    {"gbn", Type::Text, "0,0,0,0,0,0,0,0"},
};

// Values stay the texts that were posted: the game compares some of them letter by letter.
Json LoadRecord(const Call& call, const Player& player) {
    Json record = call.store.Load(player, recordDocument, Json::object());
    for (const RecordField& field : recordFields) record.emplace(field.name, field.initial);
    return record;
}

Reply Login(const Call& call) {
    call.RequireGame();
    const Player player = call.store.PlayerOfDevice(call.form.Word("uid"), call.now);
    Json reply = LoadRecord(call, player);
    reply.update({{"pid", player.id},
                  {"uid", player.deviceId},
                  {"blk", "0"},
                  {"sts", "1"},
                  {"stage_lvl", LastStageText(call, player)},
                  {"eqp", ""},
                  {"equipments_lists", ""}});
    return JsonReply(reply);
}

bool IsAmount(std::string_view value) {
    constexpr double beyond = 2147483648.0;
    const std::optional<double> number = ParseFiniteNumber(value);
    return number && *number >= 0 && *number < beyond;
}

bool Fits(Type type, const std::string& value) {
    switch (type) {
        case Type::Int: return ParseInt(value).has_value();
        case Type::Count: return ParseInt(value).value_or(-1) >= 0;
        case Type::Float: return IsFiniteNumber(value);
        case Type::Amount: return IsAmount(value);
        case Type::Level: {
            const std::size_t comma = value.find(',');
            return comma != std::string::npos && Fits(Type::Count, value.substr(0, comma)) &&
                   IsAmount(std::string_view(value).substr(comma + 1));
        }
        case Type::Text: break;
    }
    return true;
}

Reply SaveRecord(const Call& call) {
    const Player player = call.SignedPlayer({"gem", "cin"});
    // The daily shop posts here too, with balances that may be stale.
    if (call.form.Has("log_record")) return ClaimDailyGems(call, player);

    Json record = LoadRecord(call, player);
    for (const RecordField& field : recordFields) {
        if (!call.form.Has(field.name)) continue;
        const std::string& value = call.form.Text(field.name);
        if (!Fits(field.type, value)) RefuseField(field.name);
        record[field.name] = value;
    }
    call.store.Save(player, recordDocument, record);
    return Accepted();
}

// A time of 0 makes any inventory on the device the newer one, and lets its first upload through at once.
Json LoadInventory(const Call& call) {
    const Json bat = {{"eqId", "eq_weapon_biker_bat"}, {"eqLevel", 1}, {"eqRarity", 1}, {"eqRating", 0}, {"isUsed", 1}};
    return call.store.Load(call.SignedPlayer(), equipmentDocument, {{"savedAt", 0}, {"items", Json::array({bat})}});
}

Reply EquipmentDate(const Call& call) { return JsonReply(LoadInventory(call).at("savedAt")); }

Reply LoadEquipment(const Call& call) { return JsonReply({{"inventoryEquipments", LoadInventory(call).at("items")}}); }

Reply SaveEquipment(const Call& call) {
    const Player player = call.SignedPlayer();
    const Json items =
        call.form.Records("eqp", "inventoryEquipments", {"eqId"}, {"eqLevel", "eqRarity", "eqRating", "isUsed"});
    call.store.Save(player, equipmentDocument, {{"savedAt", call.now}, {"items", items}});
    return JsonReply(call.now);
}

Reply LoadMissions(const Call& call) {
    return JsonReply(call.store.Load(call.SignedPlayer(), missionDocument, Json::object()));
}

Reply SaveMissions(const Call& call) {
    const Player player = call.SignedPlayer();
    const Json posted = call.form.Document("ach");
    const auto isPlain = [](const Json& value) { return value.is_string() || value.is_number(); };
    if (!posted.is_object() || !std::all_of(posted.begin(), posted.end(), isPlain)) RefuseField("ach");

    Json missions = call.store.Load(player, missionDocument, Json::object());
    missions.update(posted);
    call.store.Save(player, missionDocument, missions);
    return Accepted();
}

Reply Reachable(const Call&) { return Accepted(); }

Reply NewestVersion(const Call& call) {
    return JsonReply({{"version", call.version}, {"humantime", DateTimeText(call.now)}});
}

Reply TimeNow(const Call& call) {
    return JsonReply(
        {{"i_time_now", call.now}, {"s_time_now", DateTimeText(call.now)}, {"time_zone", ZoneText(call.now)}});
}

}  // namespace

std::string Nickname(const Call& call, const Player& player) { return LoadRecord(call, player).at("nck"); }

Routes PlayerRoutes() {
    return {
        {Method::Get, "", Reachable},
        {Method::Get, "/api", Reachable},
        {Method::Get, "/time", TimeNow},
        {Method::Get, "/api/get_time", TimeNow},
        {Method::Get, "/api/player/servertime", NewestVersion},
        {Method::Post, "/api/player/login", Login},
        {Method::Post, "/api/player/save", SaveRecord},
        {Method::Post, "/api/player/date_equipment", EquipmentDate},
        {Method::Post, "/api/player/load_equipment", LoadEquipment},
        {Method::Post, "/api/player/save_equipment", SaveEquipment},
        {Method::Post, "/api/player/load_achievement", LoadMissions},
        {Method::Post, "/api/player/save_achievement", SaveMissions},
    };
}

}  // namespace server
