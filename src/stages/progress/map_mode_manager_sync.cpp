// The progress on the server. The log shows "***" for the device id and the signatures, which would log the player in.
#include <fmt/core.h>

#include <algorithm>

#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/md5.h"
#include "engine/text/strings.h"
#include "missions/events/data_event_list_manager.h"
#include "stages/progress/map_mode_manager.h"

namespace {

// Only the load is given this limit; the saves below are posted without one.
constexpr float kLoadTimeout = 3;  // seconds

// Empty, or a whole number for each stage.
bool IsStageList(const Json& value) {
    // Lists travel as text such as "3,0,0", so a JSON array or object is refused before its text
    // is read.
    if (value.IsArray() || value.IsObject()) return false;
    // An empty list is accepted because GetStageStatusResult puts zeros in its place.
    if (value.AsString().empty()) return true;
    // Each field between the commas has to parse, so "3,0,0" passes and "3,x,0" fails the whole
    // reply.
    return std::ranges::all_of(Split(value.AsString()),
                               [](const std::string& field) { return TryParseInt(field).has_value(); });
}

// The reply is checked in full before GetStageStatusResult writes any field, so a malformed one
// cannot leave the summary half replaced.
bool IsSummary(const Json& reply) {
    if (reply["msg"].AsString() != "200") return false;
    for (const char* number : {"tsg", "lsg", "sts", "lse", "stm"}) {
        if (!TryParseInt(reply[number].AsString())) return false;
    }
    for (const char* list : {"kil", "cwd", "ktm", "ctm"}) {
        if (!IsStageList(reply[list])) return false;
    }
    return true;
}

// Only the front entry of the event list counts, and its `ecd` is compared as text: stage 7
// matches "7". Without a manager or an entry the answer is no.
bool IsCompetitionStage(int stage) {
    const Ref<DataEventListManager> events = DataEventListManager::instance;
    return events && !events->EventCompetition.empty() && events->EventCompetition.front().ecd == ToText(stage);
}

// `kills` is taken by value so that the routine owns its text across the wait for the reply.
Routine SaveCompetitionDataAPI(int stage, int status, std::string kills) {
    if (!IsCompetitionStage(stage)) {
        DebugLogger::Warning("THERE IS NO COMPETITION");
        co_return;
    }
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    // Stages count from 1 and the list from 0: stage 3 of "5,8,2" sends "2". A list shorter than
    // the stage makes at() throw.
    const std::string stageKills = Split(kills).at(stage - 1);
    const Form form = {
        {"nck", record->nickname}, {"stg", stage},
        {"sts", status},           {"kil", stageKills},
        {"gid", Config::kGameId},  {"pid", record->player_id},
        {"uid", record->uid},      {"sig", record->Signature(ToText(stage) + ToText(status) + stageKills)}};
    // The outcome is only logged, as the ordinary save of the stage has been confirmed by the time
    // this runs.
    const auto reply = co_await CommonWebRequest::PostRequestWithRetry(Config::URL() + "score/saves_event", form);
    if (reply) {
        DebugLogger::Warning("SUCCESS SEND DATA TO API COMPETITION " + *reply);
    } else {
        DebugLogger::Error("FAILED SEND DATA TO API COMPETITION ");
    }
}

}  // namespace

// The ids come by value because the routine outlives the call that starts it.
Routine MapModeManager::GetStageStatus(std::string uid, std::string playerId) {
    DebugLogger::Log("Get Stage Status");
    // The signature hashes stage count, game id, player id and then uid, in that order. The uid is
    // kept apart so that the log can show the rest.
    const std::string publicPart = ToText(StageCount()) + Config::kGameId + playerId;
    DebugLogger::Log("Load : " + publicPart + "***");
    const Form form = {{"gid", Config::kGameId},
                       {"pid", playerId},
                       {"uid", uid},
                       {"tsg", StageCount()},
                       {"sig", Md5Hex(publicPart + uid)}};
    const WebReply reply = co_await Http::Post({Config::URL() + "/score/loads", form, kLoadTimeout});
    if (!reply.Ok()) {
        DebugLogger::Error("API ERROR, GETTING DATA FROM JSON : " + reply.text);
        FallBackOnDevice();
        co_return;
    }
    DebugLogger::Log("API SUCCESS : " + reply.text);
    GetStageStatusResult(Json::Parse(reply.text));
}

// Takes the summary into the fields, rebuilds the list from them, brings in unsent saves, and only
// then writes the strings anew. Sending comes last because the save routines read those strings.
void MapModeManager::GetStageStatusResult(const Json& reply) {
    if (!IsSummary(reply)) {
        FallBackOnDevice();
        DebugLogger::Log("LOAD STAGE FAILED");
        return;
    }
    // A mode without records gets one zero for each stage, "0,0,0" for three, so later readers
    // find the usual form.
    const auto textOrZeros = [&](const char* member) {
        const std::string& text = reply[member].AsString();
        return text.empty() ? GenerateZerosString(StageCount()) : text;
    };
    lastStage = reply["lsg"].AsInt();
    lastStatus = reply["sts"].AsInt();
    killDataString = textOrZeros("kil");
    stageRewardString = textOrZeros("cwd");
    ex_lastStage = reply["lse"].AsInt();
    ex_lastStatus = reply["stm"].AsInt();
    ex_killDataString = textOrZeros("ktm");
    ex_stageRewardString = textOrZeros("ctm");
    DebugLogger::Log("Stage Stats killDataString : " + killDataString);
    DebugLogger::Log("Stage Stats stageRewardString : " + stageRewardString);
    DebugLogger::Log("Stage Stats threshold : " + thresholdRewardLocal);
    DebugLogger::Log("Stage Stats ex_killDataString : " + ex_killDataString);
    DebugLogger::Log("Stage Stats ex_stageRewardString : " + ex_stageRewardString);
    DebugLogger::Log("Stage Stats ex_threshold : " + ex_thresholdRewardLocal);

    hasServerSummary = true;
    // The server has now been heard, so the progress no longer counts as started blind.
    startedBlind = false;
    RebuildFromSummary(reply["tsg"].AsInt());
    // Both answers are kept until the strings are rebuilt and the player id is checked; the sends
    // further down depend on them.
    const bool normalBehind = CatchUpWithUnsent(GlobalEnum::StageMode::NormalMode);
    const bool extremeBehind = CatchUpWithUnsent(GlobalEnum::StageMode::ExtremeMode);
    // This variant leaves the preferences alone, so the comparison below still sees the device's
    // own last stage.
    BuildKillStrings();
    GenerateStageRewardFieldString();
    // A summary that ends elsewhere than the device's opens the conflict screen: until the player has chosen, the
    // device keeps its own progress, lest a summary that lost it take its place.
    if (lastStage == Prefs::GetInt(StagePrefs::kLastStage, 1)) {
        KeepServerSummary();
    } else {
        DebugLogger::Log("Stage progress of the server kept aside until the player chooses");
    }
    // Before the player's record is read there is no id to send with: the next recording sends the whole strings.
    if (PlayerInfo::instance->player_id != loadingPlayer) return;
    if (normalBehind) {
        // The mark is set before the task starts, so a send that fails leaves the mode marked for
        // a later try.
        MarkUnsent(GlobalEnum::StageMode::NormalMode);
        StartTask(SaveStageStatusAPI(lastStage, lastStatus));
    }
    if (extremeBehind) {
        MarkUnsent(GlobalEnum::StageMode::ExtremeMode);
        StartTask(SaveExtremeStageStatusAPI(ex_lastStage, ex_lastStatus));
    }
}

Routine MapModeManager::SaveStageStatusAPI(int stage, int status) {
    // Taken before the wait, so ConfirmSent can tell an old reply from the latest. If save 4 is
    // under way when save 5 starts, the first reply still brings 4.
    const int ticket = latestSave[0];
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    // `killDataString` may change while the reply is awaited. The copy keeps the log, form,
    // signature and competition entry on the same kills.
    const std::string kills = killDataString;
    DebugLogger::Log(fmt::format("Save Stage API: *** - {} - {} - {} - {} - {} - {} - {} - ***", Config::kGameId,
                                 record->player_id, stage, status, kills, stageRewardString, stage));
    const Form form = {{"uid", record->uid},
                       {"gid", Config::kGameId},
                       {"pid", record->player_id},
                       {"stg", stage},
                       {"sts", status},
                       {"kil", kills},
                       {"cwd", stageRewardString},
                       {"sgm", stage},
                       {"sig", record->Signature(ToText(stage) + ToText(status) + kills)}};
    const WebReply reply = co_await Http::Post({Config::URL() + "/score/saves", form});
    // A 200 that is not the server's word may come from a server that never saw the save: it stays unsent.
    if (!CommonWebRequest::Took(reply)) {
        DebugLogger::Error("API ERROR : " + reply.text);
        co_return;
    }
    DebugLogger::Log("API SUCCESS : " + reply.text);
    ConfirmSent(GlobalEnum::StageMode::NormalMode, ticket);
    // Competition data follows only a confirmed save; the failure branch above returns before it.
    co_await SaveCompetitionDataAPI(stage, status, kills);
}

Routine MapModeManager::SaveExtremeStageStatusAPI(int stage, int status) {
    // Slot 1 holds the tickets of extreme play and slot 0 those of normal play, so saves of one
    // mode do not outdate the other's.
    const int ticket = latestSave[1];
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    // No copy of the kill string is needed here: form and signature are both built before the
    // wait, and nothing reads the string after it.
    const Form form = {{"uid", record->uid},
                       {"gid", Config::kGameId},
                       {"pid", record->player_id},
                       {"sgm", stage},
                       {"stm", status},
                       {"ktm", ex_killDataString},
                       {"ctm", ex_stageRewardString},
                       {"sig", record->Signature(ToText(stage) + ToText(status) + ex_killDataString)}};
    const WebReply reply = co_await Http::Post({Config::URL() + "/score/extm_saves", form});
    if (CommonWebRequest::Took(reply)) {
        DebugLogger::Log("API SUCCESS Extreme : " + reply.text);
        ConfirmSent(GlobalEnum::StageMode::ExtremeMode, ticket);
    } else {
        DebugLogger::Error("API ERROR Extreme : " + reply.text);
    }
}
