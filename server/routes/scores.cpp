// Stage progress, the courage test and the competition.
#include "server/routes/routes.h"

namespace server {
namespace {

constexpr const char* stageDocument = "stages";
constexpr const char* courageDocument = "courage";
constexpr int statusCleared = 3;
// Each courage entry of "kil" and "rwd" holds this many counts, which is why LoadCourage fills up
// with "0-0-0".
constexpr std::size_t difficulties = 3;

// What one mode's values are called in a save; a load calls only the stage differently.
struct Mode {
    const char* postedStage;
    const char* lastStage;
    const char* status;
    const char* kills;
    const char* boxes;
};

// The names serve both as form fields and as keys of the stored document, apart from postedStage,
// which is only posted. No stored key occurs in both modes, so one document holds them side by
// side. Renaming a key would leave the progress saved under the old one unread.
constexpr Mode normal = {"stg", "lsg", "sts", "kil", "cwd"};
constexpr Mode extreme = {"sgm", "lse", "stm", "ktm", "ctm"};

// A player without a save starts both modes at stage 1 with status 1 and empty lists.
Json LoadProgress(const Call& call, const Player& player) {
    Json fresh;
    for (const Mode& mode : {normal, extreme}) {
        fresh.update({{mode.lastStage, 1}, {mode.status, 1}, {mode.kills, ""}, {mode.boxes, ""}});
    }
    return call.store.Load(player, stageDocument, fresh);
}

// Stretches each list to the game's number of stages, so that the game may index it unchecked.
Reply PaddedReply(const Call& call, Json record, std::initializer_list<std::pair<const char*, const char*>> fillers) {
    // The game sends its number of stages as "tsg": at 5, a stored list of 3 gains 2 fillers. Only
    // the reply is padded, as the record is a copy and is not saved.
    const int stages = call.form.Int("tsg", 1, maxStages);
    for (const auto& [list, filler] : fillers)
        record[list] = PadList(record.at(list).get<std::string>(), stages, filler);
    record.update({{"msg", "200"}, {"tsg", stages}});
    return JsonReply(record);
}

Reply LoadStages(const Call& call) {
    return PaddedReply(call, LoadProgress(call, call.SignedPlayer({"tsg"})),
                       {{normal.kills, "0"}, {normal.boxes, "0"}, {extreme.kills, "0"}, {extreme.boxes, "0"}});
}

// The last save wins even when it names an earlier stage: the game follows it with one for each stage beyond.
Reply SaveStages(const Call& call, const Mode& mode) {
    const Player player = call.SignedPlayer({mode.postedStage, mode.status, mode.kills});
    // Starts from the stored document, because a save carries one mode only and must leave the
    // other mode's values in place.
    Json progress = LoadProgress(call, player);
    progress[mode.lastStage] = call.form.Int(mode.postedStage, 1, maxStages);
    progress[mode.status] = call.form.Int(mode.status, 0, statusCleared);
    progress[mode.kills] = call.form.Counts(mode.kills);
    // Boxes are optional in a save; when they are missing, the stored list stays.
    if (call.form.Has(mode.boxes)) progress[mode.boxes] = call.form.Counts(mode.boxes);
    call.store.Save(player, stageDocument, progress);
    return Accepted();
}

Reply SaveNormal(const Call& call) { return SaveStages(call, normal); }

Reply SaveExtreme(const Call& call) { return SaveStages(call, extreme); }

// Each round of a competition has a board of its own.
std::string RoundDocument(const Call& call, const Event& competition) {
    // The round is told by the day it starts on: one starting on day 20000 is kept under
    // "competition/CODE/20000". Saving and ranking both take the name from here, so they meet on
    // the same board, and a new round begins with an empty one.
    return "competition/" + competition.code + "/" + std::to_string(DayOf(competition.schedule.Start(call.now)));
}

Reply SaveCompetition(const Call& call) {
    const Player player = call.SignedPlayer({"stg", "sts", "kil"});
    const Event* competition = call.catalog.RunningCompetition(call.now);
    // Here "stg" carries the competition's code, not a stage number as in SaveStages.
    if (!competition || competition->code != call.form.Text("stg")) {
        throw Refusal(Status::NotFound, "no competition on this stage");
    }
    const std::string document = RoundDocument(call, *competition);
    // A first entry counts as 0. The better result stays while the nickname follows the latest
    // post: after 120 kills, a post of 90 leaves 120 but still renames the player.
    const int best = call.store.Load(player, document, Json::object()).value("kills", 0);
    call.store.Save(player, document,
                    {{"nickname", call.form.Text("nck")}, {"kills", std::max(best, call.form.Int("kil"))}});
    return Accepted();
}

Json LoadCourageRecord(const Call& call, const Player& player) {
    return call.store.Load(player, courageDocument, {{"sts", ""}, {"kil", ""}, {"rwd", ""}});
}

Reply LoadCourage(const Call& call) {
    return PaddedReply(call, LoadCourageRecord(call, call.SignedPlayer({"tsg"})),
                       {{"sts", "0"}, {"kil", "0-0-0"}, {"rwd", "0-0-0"}});
}

Reply SaveCourage(const Call& call) {
    const Player player = call.SignedPlayer({"sts"});
    Json record = LoadCourageRecord(call, player);
    // The statuses are required, while the two lists below keep their stored values when not
    // posted.
    record["sts"] = call.form.Counts("sts");
    for (const char* list : {"kil", "rwd"}) {
        if (call.form.Has(list)) record[list] = call.form.Counts(list, difficulties);
    }
    call.store.Save(player, courageDocument, record);
    return Accepted();
}

}  // namespace

std::string LastStageText(const Call& call, const Player& player) {
    const Json progress = LoadProgress(call, player);
    // Both are stored as numbers, so dump writes them without quotes: stage 7 with status 3 gives
    // "7-3".
    return progress.at(normal.lastStage).dump() + "-" + progress.at(normal.status).dump();
}

std::vector<Score> StageScores(const Call& call, int stage) {
    std::vector<Score> scores;
    for (const Player& player : call.store.PlayersWith(stageDocument)) {
        const std::vector<std::string> kills = Split(LoadProgress(call, player).at(normal.kills).get<std::string>());
        // Lists are stored unpadded, so a player who has not got as far as this stage has no entry
        // and is left out.
        if (stage > std::ssize(kills)) continue;
        // Stages count from 1 and the list from 0, so stage 3 reads entry 2. An entry that is no
        // number counts as 0, which the ranking drops.
        scores.push_back({player.id, Nickname(call, player), ParseInt(kills.at(stage - 1)).value_or(0)});
    }
    return scores;
}

std::vector<Score> CompetitionScores(const Call& call, const Event& competition) {
    const std::string document = RoundDocument(call, competition);
    std::vector<Score> scores;
    for (const Player& player : call.store.PlayersWith(document)) {
        // SaveCompetition stores nickname and kills together, so an entry it wrote has both
        // members read below.
        const Json entry = call.store.Load(player, document, {});
        scores.push_back({player.id, entry.at("nickname"), entry.at("kills")});
    }
    return scores;
}

Routes ScoreRoutes() {
    return {
        {Method::Post, "/api/score/loads", LoadStages},       {Method::Post, "/api/score/saves", SaveNormal},
        {Method::Post, "/api/score/extm_saves", SaveExtreme}, {Method::Post, "/api/score/saves_event", SaveCompetition},
        {Method::Post, "/api/courage/load", LoadCourage},     {Method::Post, "/api/courage/save", SaveCourage},
    };
}

}  // namespace server
