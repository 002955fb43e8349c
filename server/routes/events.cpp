// The list of events, and a player's state in one: the login calendar and the bundles bought.
#include <limits>

#include "server/routes/routes.h"

namespace server {
namespace {

constexpr int loginDays = 30;
constexpr std::size_t streakBoxes = 6;
constexpr std::size_t daysPerStreakBox = 5;
// The game needs at least one flag for each of its bundles and ignores the rest.
constexpr std::size_t bundleFlags = 8;

// The game names the player as `player_id` and sends no game id.
constexpr SenderFields eventSender = {.game = nullptr, .player = "player_id"};

const char* YesNo(bool yes) { return yes ? "Y" : "N"; }

UnixTime SecondsLeft(const Call& call, const Event& event) {
    return std::max<UnixTime>(0, event.schedule.End(call.now) - call.now);
}

Reply ListEvents(const Call& call) {
    Json list = Json::array();
    for (const Event& event : call.catalog.events) {
        list.push_back({{"enm", event.name},
                        {"ety", event.kind},
                        {"ecd", event.code},
                        {"sdt", std::to_string(event.schedule.Start(call.now))},
                        {"edt", std::to_string(event.schedule.End(call.now))},
                        {"sts", YesNo(event.schedule.IsOpen(call.now))},
                        {"erm", SecondsLeft(call, event)}});
    }
    return JsonReply(list);
}

const Event& NamedEvent(const Call& call) {
    for (const Event& event : call.catalog.events) {
        if (event.code == call.form.Text("event_code")) return event;
    }
    throw Refusal(Status::NotFound, "unknown event");
}

std::string StateDocument(const Call& call) { return "event/" + NamedEvent(call).code; }

void StartLoginCalendar(Json& state, UnixTime round) {
    state["streak"] = PadList("", streakBoxes, "0");
    state["day"] = 0;
    state["claimedOn"] = -1;
    state["round"] = round;
}

// Each round of an event starts its login calendar again; bought bundles stay bought.
Json LoadState(const Call& call, const Player& player) {
    Json state = call.store.Load(player, StateDocument(call), {{"bundle", PadList("", bundleFlags, "0")}});
    const UnixTime round = NamedEvent(call).schedule.Start(call.now);
    if (!state.contains("day")) {
        StartLoginCalendar(state, round);
    } else if (!state.contains("round")) {
        state["round"] = round;  // kept from before rounds were counted
    } else if (state.at("round") != round) {
        StartLoginCalendar(state, round);
    }
    return state;
}

Reply LoadEvent(const Call& call) {
    const Player player = call.SignedPlayer({}, eventSender);
    const Event& event = NamedEvent(call);
    const Json state = LoadState(call, player);
    return JsonReply({{"msg", "200"},
                      {"pid", player.id},
                      {"gid", gameId},
                      {"plf", "1"},
                      {"e_name", event.name},
                      {"e_sts", YesNo(event.schedule.IsOpen(call.now))},
                      {"e_rem", SecondsLeft(call, event)},
                      {"bundle", state.at("bundle")},
                      {"b_shop", ""},
                      {"sale", ""},
                      {"streak", state.at("streak")},
                      {"claim", YesNo(state.at("claimedOn") < call.Today())},
                      {"day", state.at("day")},
                      {"next", StartOf(call.Today() + 1)}});
}

// A flag once set stays set, so that a late or stale post cannot put a reward on offer again. Only the first
// `settable` flags may be set.
void MergeFlags(const Call& call, const char* field, Json& state,
                std::size_t settable = std::numeric_limits<std::size_t>::max()) {
    if (!call.form.Has(field)) return;
    const std::vector<std::string> posted = Split(call.form.Counts(field));
    std::vector<std::string> flags = Split(PadList(state.at(field).get<std::string>(), posted.size(), "0"));
    for (std::size_t i = 0; i < posted.size() && i < settable; ++i) {
        if (posted[i] == "1") flags[i] = "1";
    }
    state[field] = Join(flags);
}

// Only a new card uses up the day: a streak box claimed just after midnight still posts yesterday's "N". There is
// one card a day of the round, so a count beyond that comes from an earlier round.
void MergeLoginDay(const Call& call, Json& state) {
    if (!call.form.Has("day")) return;
    const int day = call.form.Int("day", 0, loginDays);
    const int stored = state.at("day");
    const Day sinceRound = call.Today() - DayOf(state.at("round"));
    if (day <= stored || day > std::max<Day>(sinceRound, stored) + 1) return;
    state["day"] = day;
    if (call.form.Text("claim") == "N") state["claimedOn"] = call.Today();
}

Reply SaveEvent(const Call& call) {
    const Player player = call.SignedPlayer({}, eventSender);
    Json state = LoadState(call, player);
    MergeLoginDay(call, state);
    MergeFlags(call, "streak", state, state.at("day").get<std::size_t>() / daysPerStreakBox);
    MergeFlags(call, "bundle", state);
    call.store.Save(player, StateDocument(call), state);
    return Accepted();
}

}  // namespace

Routes EventRoutes() {
    return {
        {Method::Get, "/api/event/list", ListEvents},
        {Method::Post, "/api/event/general_load", LoadEvent},
        {Method::Post, "/api/event/general_save", SaveEvent},
        {Method::Post, "/api/s/event/general_save", SaveEvent},
    };
}

}  // namespace server
