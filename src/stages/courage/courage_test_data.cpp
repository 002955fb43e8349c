#include "stages/courage/courage_test_data.h"

#include <fmt/core.h>

#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/md5.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(CourageTestData)

namespace {

constexpr float kLoadTimeout = 3;  // seconds

std::string Zeros(int stages, int perStage) { return JoinRepeated(JoinRepeated("0", perStage, "-"), stages, ","); }

// Field `index` of a "," list, blanks trimmed; "0" where the list is too short, as when stages were added since.
std::string FieldOf(const std::vector<std::string>& fields, int index) {
    return index < std::ssize(fields) ? Trim(fields[index]) : "0";
}

// Counts a load while it is on its way, however it ends or is stopped.
struct LoadUnderway {
    explicit LoadUnderway(int& count) : count(count) { ++count; }
    ~LoadUnderway() { --count; }
    LoadUnderway(const LoadUnderway&) = delete;
    LoadUnderway& operator=(const LoadUnderway&) = delete;
    int& count;
};

int IntOf(const std::string& text) { return TryParseInt(Trim(text)).value_or(0); }

// A list that gives every stage a number, or numbers joined by "-": what a load may take.
bool IsCourageList(const Json& value) {
    if (value.IsNull()) return false;
    for (const std::string& field : Split(value.AsString())) {
        for (const std::string& number : Split(field, '-')) {
            if (!TryParseInt(Trim(number))) return false;
        }
    }
    return true;
}

}  // namespace

void CourageTestData::OnFrame() {
    if (Input::KeyPressed(Key::Space)) ParsingToCourageDataString();
}

int CourageTestData::StageCount() const {
    const Ref<MapModeManager> map = mapModeManager ? mapModeManager : MapModeManager::instance;
    return map ? map->StageCount() : 0;
}

std::string CourageTestData::GenerateDiff() const { return Zeros(StageCount(), 1); }

std::string CourageTestData::GenerateKillStatus() const { return Zeros(StageCount(), kDifficulties); }

std::string CourageTestData::GenerateRewardLocal() const { return Zeros(StageCount(), kDifficulties); }

std::string CourageTestData::GenerateThresholdLocal() const {
    const std::string zeros = Zeros(StageCount(), kDifficulties);
    SaveCourageThresholdLocal(zeros);
    return zeros;
}

void CourageTestData::SaveCourageThresholdLocal(const std::string& threhold) {
    Prefs::SetString(CouragePrefs::kThreshold, threhold);
}

void CourageTestData::GetCourageThresholdLocal() {
    CT_ThresholdStatus =
        Prefs::HasKey(CouragePrefs::kThreshold) ? Prefs::GetString(CouragePrefs::kThreshold) : GenerateThresholdLocal();
}

void CourageTestData::GetCourageTestStatus(const std::string& uid, const std::string& playerId) {
    DebugLogger::Log("Get Courage Status");
    Start(LoadCourage(uid, playerId));
}

Routine CourageTestData::LoadCourage(std::string uid, std::string playerId) {
    loadingPlayer = playerId.empty() ? PlayerInfo::instance->player_id : playerId;
    const LoadUnderway underway{loadsUnderway};
    const int stages = StageCount();
    DebugLogger::Log("Last Stage : " + ToText(stages));
    const std::string publicPart = ToText(stages) + Config::kGameId + playerId;
    DebugLogger::Log("Load : " + publicPart + "***");
    const Form form = {
        {"gid", Config::kGameId}, {"pid", playerId}, {"uid", uid}, {"tsg", stages}, {"sig", Md5Hex(publicPart + uid)}};
    const WebReply reply = co_await Http::Post({Config::URL() + "/courage/load", form, kLoadTimeout});
    if (!reply.Ok()) {
        DebugLogger::Error("API ERROR COURAGE TEST, GETTING DATA FROM JSON : " + reply.text);
        FallBackOnZeros(loadingPlayer);
        co_return;
    }
    DebugLogger::Log("API SUCCESS COURAGE TEST : " + reply.text);
    if (!GetCourageTestStatusResult(Json::Parse(reply.text))) {
        DebugLogger::Error("Load Courage Test FAILED");
        FallBackOnZeros(loadingPlayer);
    }
}

bool CourageTestData::GetCourageTestStatusResult(const Json& reply) {
    if (reply["msg"].AsString() != "200") return false;
    for (const char* list : {"sts", "kil", "rwd"}) {
        if (!IsCourageList(reply[list])) return false;
    }
    DebugLogger::Log("List of Scene : " + ToText(StageCount()));
    DebugLogger::Log("List of Scene API : " + reply["tsg"].AsString());
    DebugLogger::Log("List of Status API : " + reply["sts"].AsString());
    GetCourageThresholdLocal();
    CT_DifficultStatus = reply["sts"].AsString();
    CT_KillStatus = reply["kil"].AsString();
    CT_RewardStatus = reply["rwd"].AsString();
    hasLoaded = true;
    builtFromZeros = false;
    BuildList();
    // The start-up check loads before the player's record is read; the loading screen's load, after it, sends.
    if (CatchUpWithUnsent() && PlayerInfo::instance->player_id == loadingPlayer) ParsingToCourageDataString();
    return true;
}

// Records that an earlier load brought are kept; with none yet, the device's own copy, else zeros.
void CourageTestData::FallBackOnZeros(const std::string& playerId) {
    const Json copy = Json::Parse(Prefs::GetString(CouragePrefs::kDeviceCopy));
    const bool ownCopy = !playerId.empty() && copy["player"].AsString() == playerId;
    if (!courageStatus.empty() && !(builtFromZeros && ownCopy)) return;
    CT_DifficultStatus = ownCopy ? copy["sts"].AsString() : GenerateDiff();
    CT_KillStatus = ownCopy ? copy["kil"].AsString() : GenerateKillStatus();
    CT_RewardStatus = ownCopy ? copy["rwd"].AsString() : GenerateRewardLocal();
    builtFromZeros = !ownCopy;
    GetCourageThresholdLocal();
    BuildList();
}

// A save the server never received would otherwise be undone by its older copy, and a claimed box paid again.
// Nothing closes in the courage test, so the device's values are kept where they are the higher. Says whether the
// server is behind.
bool CourageTestData::CatchUpWithUnsent() {
    const Json copy = Json::Parse(Prefs::GetString(CouragePrefs::kDeviceCopy));
    const std::string& player = loadingPlayer.empty() ? PlayerInfo::instance->player_id : loadingPlayer;
    if (player.empty()) return false;
    if (Prefs::GetString(CouragePrefs::kUnsent) != player || copy["player"].AsString() != player) {
        Prefs::DeleteKey(CouragePrefs::kUnsent);
        return false;
    }
    const auto device = ParseList(copy["sts"].AsString(), copy["kil"].AsString(), copy["rwd"].AsString());
    bool behind = false;
    for (std::size_t i = 0; i < std::min(device.size(), courageStatus.size()); ++i) {
        CourageStatus& stage = *courageStatus[i];
        behind |= device[i]->diffStatus > stage.diffStatus;
        stage.diffStatus = std::max(stage.diffStatus, device[i]->diffStatus);
        for (int j = 0; j < kDifficulties; ++j) {
            CourageDataOnStages& entry = *stage.courageDataOnStage.at(j);
            const CourageDataOnStages& mine = *device[i]->courageDataOnStage.at(j);
            behind |= mine.kill > entry.kill || mine.rewardCount > entry.rewardCount;
            entry.kill = std::max(entry.kill, mine.kill);
            entry.rewardCount = std::max(entry.rewardCount, mine.rewardCount);
        }
    }
    if (!behind) Prefs::DeleteKey(CouragePrefs::kUnsent);
    return behind;
}

std::vector<Shared<CourageStatus>> CourageTestData::ParseList(const std::string& diffText, const std::string& killText,
                                                              const std::string& boxText) const {
    const std::vector<std::string> diffs = Split(diffText), kills = Split(killText), boxes = Split(boxText),
                                   thresholds = Split(CT_ThresholdStatus);
    std::vector<Shared<CourageStatus>> list;
    for (int n = 1; n <= StageCount(); ++n) {
        auto stage = MakeShared<CourageStatus>();
        stage->stageNumber = n;
        stage->diffStatus = std::clamp(IntOf(FieldOf(diffs, n - 1)), 0, kDifficulties - 1);
        stage->courageDataOnStage =
            ParseCourageData(Split(FieldOf(kills, n - 1), '-'), Split(FieldOf(boxes, n - 1), '-'),
                             Split(FieldOf(thresholds, n - 1), '-'));
        list.push_back(std::move(stage));
    }
    return list;
}

void CourageTestData::BuildList() {
    std::vector<Shared<CourageStatus>> list = ParseList(CT_DifficultStatus, CT_KillStatus, CT_RewardStatus);
    // The screen and the hand-over hold records of the list: a later load refreshes those very records, so that a
    // claim or a clear made on them is not lost to the next save.
    for (int i = 0; i < std::min(std::ssize(list), std::ssize(courageStatus)); ++i) {
        CourageStatus& kept = *courageStatus[i];
        kept.diffStatus = list[i]->diffStatus;
        for (int j = 0; j < std::min(std::ssize(kept.courageDataOnStage), std::ssize(list[i]->courageDataOnStage));
             ++j) {
            *kept.courageDataOnStage[j] = *list[i]->courageDataOnStage[j];
            list[i]->courageDataOnStage[j] = kept.courageDataOnStage[j];
        }
        list[i] = courageStatus[i];
    }
    courageStatus = std::move(list);
}

// Always three difficulties: a shorter field gives zeros for the rest.
std::vector<Shared<CourageDataOnStages>> CourageTestData::ParseCourageData(const std::vector<std::string>& kills,
                                                                           const std::vector<std::string>& boxes,
                                                                           const std::vector<std::string>& thresholds) {
    const auto at = [](const std::vector<std::string>& parts, int j) {
        return j < std::ssize(parts) ? IntOf(parts[j]) : 0;
    };
    std::vector<Shared<CourageDataOnStages>> entries;
    for (int j = 0; j < kDifficulties; ++j) {
        auto entry = MakeShared<CourageDataOnStages>();
        entry->kill = std::max(0, at(kills, j));
        entry->rewardCount = std::max(0, at(boxes, j));
        entry->threshold = std::clamp(at(thresholds, j), 0, 3);
        entries.push_back(std::move(entry));
    }
    return entries;
}

void CourageTestData::ParsingToCourageDataString() {
    std::vector<std::string> diffs, kills, boxes, thresholds;
    for (const Shared<CourageStatus>& stage : courageStatus) {
        diffs.push_back(ToText(stage->diffStatus));
        std::vector<std::string> k, b, t;
        for (const Shared<CourageDataOnStages>& entry : stage->courageDataOnStage) {
            k.push_back(ToText(entry->kill));
            b.push_back(ToText(entry->rewardCount));
            t.push_back(ToText(entry->threshold));
        }
        kills.push_back(Join(k, "-"));
        boxes.push_back(Join(b, "-"));
        thresholds.push_back(Join(t, "-"));
    }
    CT_DifficultStatus = Join(diffs);
    CT_KillStatus = Join(kills);
    CT_RewardStatus = Join(boxes);
    CT_ThresholdStatus = Join(thresholds);
    SetCourageTestStatus();
}

void CourageTestData::SetCourageTestStatus() {
    SaveCourageThresholdLocal(CT_ThresholdStatus);
    const std::string& player = PlayerInfo::instance->player_id;
    Prefs::SetString(CouragePrefs::kDeviceCopy, Json::Object()
                                                    .Set("player", player)
                                                    .Set("sts", CT_DifficultStatus)
                                                    .Set("kil", CT_KillStatus)
                                                    .Set("rwd", CT_RewardStatus)
                                                    .ToText());
    Prefs::SetString(CouragePrefs::kUnsent, player);  // before the request, so that a quit on its way counts
    if (!hasLoaded) {
        DebugLogger::Warning("Courage test not loaded from the server yet; kept on the device only");
        return;
    }
    Start(SaveCourage(++latestSave));
}

// Saves go in the order they were started and carry the whole strings: the latest one's success covers all.
Routine CourageTestData::SaveCourage(int ticket) {
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    DebugLogger::Log("Load : " + CT_DifficultStatus + Config::kGameId + record->player_id + "***");
    const Form form = {{"gid", Config::kGameId},
                       {"pid", record->player_id},
                       {"uid", record->uid},
                       {"sts", CT_DifficultStatus},
                       {"kil", CT_KillStatus},
                       {"rwd", CT_RewardStatus},
                       {"sig", record->Signature(CT_DifficultStatus)}};
    const WebReply reply = co_await Http::Post({Config::URL() + "/courage/save", form});
    // A 200 that is not the server's word may come from a server that never saw the save: it stays unsent.
    if (CommonWebRequest::Took(reply)) {
        DebugLogger::Log("API SUCCESS SAVING COURAGE TEST : " + reply.text);
        // A load on its way may still bring the copy from before this save, and must find the flag.
        if (ticket == latestSave && loadsUnderway == 0) Prefs::DeleteKey(CouragePrefs::kUnsent);
    } else {
        DebugLogger::Error("API ERROR SAVING COURAGE TEST : " + reply.text);
    }
}
