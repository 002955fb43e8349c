// The list, its summaries and its files. The requests are in map_mode_manager_sync.cpp.
#include "stages/progress/map_mode_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/actions.h"
#include "core/debug_logger.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/text/strings.h"
#include "run/run_prefs.h"
#include "run/stage/world_mode_data.h"
#include "stages/selection/stages.h"

REGISTER(MapModeManager)

using GlobalEnum::StageMode;

// Where one mode keeps its values: in a stage's record, and in the summary.
struct MapModeManager::Track {
    // Pointers to members, used as entry.*track.kill or this->*track.lastStage, let the same code
    // serve both modes.
    int StageStatus::*kill, StageStatus::*status, StageStatus::*boxes, StageStatus::*threshold;
    int MapModeManager::*lastStage, MapModeManager::*lastStatus;
    std::string MapModeManager::*killText, MapModeManager::*boxText, MapModeManager::*thresholdText;
    const char *lastStageKey, *unsentKey;
};

// Every mode other than NormalMode gets the extreme track. The initializers go by position and
// many share a type, so two swapped entries would still compile and mix up values. Both tracks are
// static, so the returned reference stays valid.
const MapModeManager::Track& MapModeManager::TrackOf(StageMode mode) {
    using S = StageStatus;
    static constexpr Track kNormal{&S::kill,
                                   &S::status,
                                   &S::rewardCount,
                                   &S::threshold,
                                   &Self::lastStage,
                                   &Self::lastStatus,
                                   &Self::killDataString,
                                   &Self::stageRewardString,
                                   &Self::thresholdRewardLocal,
                                   StagePrefs::kLastStage,
                                   StagePrefs::kUnsent};
    static constexpr Track kExtreme{&S::exMode_Kill,
                                    &S::exMode_Status,
                                    &S::exMode_RewardCount,
                                    &S::exMode_Threshold,
                                    &Self::ex_lastStage,
                                    &Self::ex_lastStatus,
                                    &Self::ex_killDataString,
                                    &Self::ex_stageRewardString,
                                    &Self::ex_thresholdRewardLocal,
                                    StagePrefs::kLastStageExtreme,
                                    StagePrefs::kUnsentExtreme};
    return mode == StageMode::NormalMode ? kNormal : kExtreme;
}

namespace {

using StatusList = std::vector<Shared<StageStatus>>;

// Applies to each mode separately; box counts and thresholds are held within 0 to 3.
constexpr int kBoxesPerStage = 3;

std::string StatusFile() { return Files::DataPath("/userStageStatus.dat"); }
std::string ThresholdFile() { return Files::DataPath("/userThresholdStatus.dat"); }

// A file that cannot be loaded gives an empty list, which callers take as "no progress on this
// device". Null entries are replaced, because the code that follows dereferences each entry
// unchecked.
StatusList ReadStatusFile() {
    StatusList list = Records::Load<StageStatusListJSON>(StatusFile()).value_or(StageStatusListJSON{}).stageStatus;
    for (Shared<StageStatus>& entry : list) {
        if (!entry) entry = MakeShared<StageStatus>();
    }
    return list;
}

std::string JoinField(const StatusList& list, int StageStatus::* field) {
    std::vector<int> values;
    for (const Shared<StageStatus>& entry : list) values.push_back((*entry).*field);
    return JoinNumbers(values);
}

// Exactly `count` numbers, whatever the text holds.
std::vector<int> Fields(const std::string& text, int count) {
    std::vector<int> values = SplitInts(text);
    // Pads with zeros or cuts the end: "4,7" becomes 4, 7, 0, 0 for four stages. Stages added to
    // the game thus start at zero.
    values.resize(count);
    return values;
}

// Added entries are locked and empty.
void Resize(StatusList& list, int count) {
    // The position decides the stage number, whatever the entry held before. A shorter count drops
    // the entries at the end.
    list.resize(count);
    for (int i = 0; i < count; ++i) {
        if (!list[i]) list[i] = MakeShared<StageStatus>();
        list[i]->stageNumber = i + 1;
    }
}

}  // namespace

void MapModeManager::OnCreate() {
    // A second manager, such as one that comes with a reloaded scene, removes itself and leaves
    // the first one and its loaded progress in place.
    if (instance.IsAlive()) {
        object->Destroy();
        return;
    }
    instance = this;
    if (!object->Parent()) object->KeepAcrossScenes();
}

void MapModeManager::OnEnable() { Actions::SetupStageViewOnMainMenu.Add(this, &MapModeManager::SetStage); }

void MapModeManager::OnDisable() { Actions::SetupStageViewOnMainMenu.Remove(this); }

// ---- Loading

void MapModeManager::StartLoadMapMode(std::string uid, std::string playerId) {
    ReadStageText();
    // A saved index of 9 with five stages becomes 4. The inner max keeps the upper bound at 0 when
    // there are no stages, since std::clamp needs its bounds in order.
    modeIndex = std::clamp(Prefs::GetInt(RunPrefs::kStageIndex), 0, std::max(StageCount() - 1, 0));
    // Has to come before the status is loaded or rebuilt, as both take the thresholds from these
    // strings.
    LoadThresholdRewardStageJSON();
    GenerateLeaderboardLink();
    // Read before the request starts: CatchUpWithUnsent and SetStageStatusAfterConflict need the
    // device's own values after the server's summary has replaced those in memory.
    deviceStatus = ReadStatusFile();
    // Copied here because the next lines move playerId into the task.
    loadingPlayer = playerId;
    hasServerSummary = false;
    // Ends an earlier load, so that its late reply cannot overwrite this one's result.
    load.Stop();
    load = StartTask(GetStageStatus(std::move(uid), std::move(playerId)));
}

void MapModeManager::ReadStageText() {
    inputString = PlayerInfo::instance->stageLevel;
    // "12-3" gives stageLevel 12 and statusStage 3. Text with fewer than two parts, or with a part
    // that is no number, leaves both at their earlier values.
    const std::vector<std::string> parts = Split(inputString, '-');
    if (parts.size() < 2) return;
    const std::optional<int> level = TryParseInt(parts[0]), status = TryParseInt(parts[1]);
    if (!level || !status) {
        DebugLogger::Log("Invalid input format!");
        return;
    }
    stageLevel = *level;
    statusStage = *status;
}

// The summary then is the device's own: the last stages that it recorded, and the kills of its file.
void MapModeManager::FallBackOnDevice() {
    LoadStageStatusJSON();
    if (stageStatus.empty()) {
        NewLocalStage();
        // Nothing is known of earlier progress, neither from the server nor from the device. While
        // this is set, SaveStageStatus records on the device only, so that an empty start is not
        // sent over older progress.
        startedBlind = true;
        return;
    }
    for (const StageMode mode : {StageMode::NormalMode, StageMode::ExtremeMode}) {
        const Track& track = TrackOf(mode);
        const int last = std::clamp(Prefs::GetInt(track.lastStageKey, 1), 1, StageCount());
        this->*track.lastStage = last;
        // Only the stage number comes from the preferences; its status is read from the loaded
        // entry.
        this->*track.lastStatus = (*stageStatus[last - 1]).*track.status;
    }
    BuildKillStrings();
}

// Starts both modes at stage 1 as new, with no kills and no claimed boxes. The threshold strings
// are not reset, so the rebuild applies those already in memory.
void MapModeManager::NewLocalStage() {
    lastStage = ex_lastStage = 1;
    lastStatus = ex_lastStatus = StageStatus::kNew;
    killDataString = ex_killDataString = GenerateZerosString(StageCount());
    stageRewardString = ex_stageRewardString = GenerateZerosString(StageCount());
    RebuildFromSummary(StageCount());
}

void MapModeManager::SetStageStatusAfterConflict() {
    load.Stop();  // a late reply would undo the player's choice
    // Only the statuses are read here; lastStage and ex_lastStage are used as they stand at the
    // call.
    lastStatus = Prefs::GetInt(StagePrefs::kLastStatus, StageStatus::kNew);
    ex_lastStatus = Prefs::GetInt(StagePrefs::kLastStatusExtreme, StageStatus::kNew);
    // The server's summary has replaced the kills in memory and in the preferences: the device's are in its file.
    if (!deviceStatus.empty()) {
        stageRewardString = JoinField(deviceStatus, &StageStatus::rewardCount);
        ex_stageRewardString = JoinField(deviceStatus, &StageStatus::exMode_RewardCount);
        killDataString = JoinField(deviceStatus, &StageStatus::kill);
        ex_killDataString = JoinField(deviceStatus, &StageStatus::exMode_Kill);
    }
    // Needs the strings and last stages set above, since it builds each entry from them. Passing
    // the full count lets the stage after a cleared one open wherever it exists.
    RebuildFromSummary(StageCount());
    DebugLogger::Log("QQQ: Clondl " + stageRewardString);
    startedBlind = !hasServerSummary && deviceStatus.empty();
    if (!hasServerSummary) return;
    // Both copies now hold the server's summary, which the next start would bring back.
    SaveStageStatusJSON();
    // Both modes are marked and sent separately, as each has its own key, counter and request.
    MarkUnsent(StageMode::NormalMode);
    StartTask(SaveStageStatusAPI(lastStage, lastStatus));
    MarkUnsent(StageMode::ExtremeMode);
    StartTask(SaveExtremeStageStatusAPI(ex_lastStage, ex_lastStatus));
}

// Writes the summary to the file and the preferences, so that a later start without the server
// falls back on the same progress. It marks nothing as unsent, because the values came from the
// server.
void MapModeManager::KeepServerSummary() {
    SaveStageStatusJSON();
    Prefs::SetInt(StagePrefs::kLastStage, lastStage);
    Prefs::SetInt(StagePrefs::kLastStatus, lastStatus);
    Prefs::SetString(StagePrefs::kKillData, killDataString);
    Prefs::SetInt(StagePrefs::kLastStageExtreme, ex_lastStage);
    Prefs::SetInt(StagePrefs::kLastStatusExtreme, ex_lastStatus);
    Prefs::SetString(StagePrefs::kKillDataExtreme, ex_killDataString);
}

// Starts from fresh entries, locked and empty, because ApplySummary sets a status only up to the
// stage after the last one. Old entries would keep their status beyond that point.
void MapModeManager::RebuildFromSummary(int stagesThatMayOpen) {
    stageStatus.clear();
    Resize(stageStatus, StageCount());
    if (stageStatus.empty()) return;
    ApplySummary(TrackOf(StageMode::NormalMode), stagesThatMayOpen);
    ApplySummary(TrackOf(StageMode::ExtremeMode), stagesThatMayOpen);
}

void MapModeManager::ApplySummary(const Track& track, int stagesThatMayOpen) {
    const int count = StageCount();
    int& last = this->*track.lastStage;
    int& status = this->*track.lastStatus;
    // Must come before last is clamped. With 10 stages and a last stage of 12, the status becomes
    // cleared and last becomes 10; the other way round, the excess would no longer show. The lower
    // bound keeps the last stage from being locked.
    status = last > count ? StageStatus::kCleared : std::clamp(status, StageStatus::kNew, StageStatus::kCleared);
    last = std::clamp(last, 1, count);
    // With stage 4 cleared and 10 stages that may open, stages 1 to 4 are cleared and 5 is new. If
    // only 4 may open, stage 5 stays locked.
    const bool opensNext = status == StageStatus::kCleared && last < stagesThatMayOpen;

    const std::vector<int> kills = Fields(this->*track.killText, count);
    const std::vector<int> boxes = Fields(this->*track.boxText, count);
    const std::vector<int> thresholds = Fields(this->*track.thresholdText, count);
    for (int i = 0; i < count; ++i) {
        StageStatus& entry = *stageStatus[i];
        entry.*track.kill = std::max(kills[i], 0);
        // The text may hold numbers outside the range. CatchUpWithUnsent relies on this limit, as
        // it uses the count as a lower bound below kBoxesPerStage.
        entry.*track.boxes = std::clamp(boxes[i], 0, kBoxesPerStage);
        entry.*track.threshold = std::clamp(thresholds[i], 0, kBoxesPerStage);
        if (entry.stageNumber < last) entry.*track.status = StageStatus::kCleared;
        if (entry.stageNumber == last) entry.*track.status = status;
        if (entry.stageNumber == last + 1 && opensNext) entry.*track.status = StageStatus::kNew;
    }
}

// ---- Recording

void MapModeManager::UpdateAndSaveStageStatus(int stage, int killValue, int statusValue) {
    const Track& track = TrackOf(stageMode);
    // Stages count from 1 and entries from 0; a stage outside the list makes at() throw before
    // anything is changed.
    StageStatus& entry = *stageStatus.at(stage - 1);
    entry.*track.kill = killValue;
    entry.*track.status = statusValue;
    // The three strings are rebuilt before SaveStageStatus, which writes the thresholds to their
    // file and starts a request that carries the strings. Saved in the other order, they would
    // lack this change.
    GenerateFieldString();
    GenerateThresholdFieldString();
    GenerateStageRewardFieldString();
    SaveStageStatus(stage, statusValue, stageMode);
    // Comes last, so that the next stage's record becomes the latest and the summary ends on it.
    if (statusValue == StageStatus::kCleared) CheckNextStageAvailability(stage, stageMode);
}

void MapModeManager::SaveStageStatus(int stage, int status, StageMode mode) {
    DebugLogger::Log(fmt::format("Save Stage: {} - {}", stage, status));
    SaveStageStatusJSON();
    const bool isNormal = mode == StageMode::NormalMode;
    Prefs::SetInt(isNormal ? StagePrefs::kLastStage : StagePrefs::kLastStageExtreme, stage);
    Prefs::SetInt(isNormal ? StagePrefs::kLastStatus : StagePrefs::kLastStatusExtreme, status);
    if (isNormal) {
        lastStage = stage;
        lastStatus = status;
    }
    MarkUnsent(mode);
    // The save is on the device and stays marked as unsent, but no request goes out.
    if (startedBlind) return;
    StartTask(isNormal ? SaveStageStatusAPI(stage, status) : SaveExtremeStageStatusAPI(stage, status));
}

// Set before the request starts, so that a quit while it is on its way counts as not sent.
void MapModeManager::MarkUnsent(StageMode mode) {
    // Stores the player's id and not just a flag, so that another player on the same device does
    // not take over this save.
    Prefs::SetString(TrackOf(mode).unsentKey, PlayerInfo::instance->player_id);
    ++latestSave[mode == StageMode::NormalMode ? 0 : 1];
}

// Requests go in the order they were started, and each carries the whole strings: the latest one's success covers all.
void MapModeManager::ConfirmSent(StageMode mode, int ticket) {
    // With saves 5 and 6 on their way, the reply to 5 leaves the mark in place and the reply to 6
    // removes it.
    if (ticket == latestSave[mode == StageMode::NormalMode ? 0 : 1]) Prefs::DeleteKey(TrackOf(mode).unsentKey);
}

// A save the server never received would otherwise be undone by its older summary, and a claimed box paid again.
// Where the summary ends on the stage that the device last recorded (else the conflict screen decides), the device's
// claimed boxes and kills are kept. Says whether the server is behind.
bool MapModeManager::CatchUpWithUnsent(StageMode mode) {
    const Track& track = TrackOf(mode);
    // The empty check matters because a missing key could otherwise match a player without an id.
    const bool mine = !loadingPlayer.empty() && Prefs::GetString(track.unsentKey) == loadingPlayer;
    if (!mine || Prefs::GetInt(track.lastStageKey, 1) != this->*track.lastStage) {
        // The mark is for another player or another stage, so it is dropped and the summary stands
        // as it is.
        Prefs::DeleteKey(track.unsentKey);
        return false;
    }
    bool behind = false;
    for (std::size_t i = 0; i < std::min(deviceStatus.size(), stageStatus.size()); ++i) {
        const StageStatus& device = *deviceStatus[i];
        StageStatus& entry = *stageStatus[i];
        // Claimed boxes can only go up: 2 on the device against 1 in the summary gives 2, while 0
        // against 1 stays 1. So a box already paid does not become claimable again.
        const int boxes = std::clamp(device.*track.boxes, entry.*track.boxes, kBoxesPerStage);
        // Compared before the entry is overwritten below, since afterwards the two would agree.
        // Kills count as a difference in either direction, as the device's value replaces the
        // other.
        behind |= boxes != entry.*track.boxes || device.*track.kill != entry.*track.kill;
        entry.*track.boxes = boxes;
        entry.*track.kill = std::max(device.*track.kill, 0);
    }
    if (!behind) Prefs::DeleteKey(track.unsentKey);
    return behind;
}

// Recording the next stage runs on over those already cleared, so that the summary ends on the first that is not.
void MapModeManager::CheckNextStageAvailability(int stagePlayed, StageMode mode) {
    // The last stage has none after it, so the run of records ends here.
    if (stagePlayed >= std::ssize(stageStatus)) return;
    const Track& track = TrackOf(mode);
    // The stage number, counted from 1, is also the index of the following entry: after stage 4,
    // at(4) is stage 5.
    const StageStatus& next = *stageStatus.at(stagePlayed);
    // Opens a locked stage and leaves a higher status alone. If the next stage is already cleared,
    // the call returns here for the one after: with 5 and 6 cleared, clearing 4 ends on 7. It
    // records for stageMode, so mode has to be that same mode.
    UpdateAndSaveStageStatus(stagePlayed + 1, next.*track.kill, std::max(next.*track.status, StageStatus::kNew));
}

// The index counts from 0, unlike the stage number of UpdateAndSaveStageStatus. The threshold file
// is written at once, without touching the status file or starting a request.
void MapModeManager::UpdateStageThreshold(int index, int threshold, StageMode mode) {
    (*stageStatus.at(index)).*TrackOf(mode).threshold = threshold;
    GenerateThresholdFieldString();
}

void MapModeManager::UpdateStageReward(int index, int reward, StageMode mode) {
    (*stageStatus.at(index)).*TrackOf(mode).boxes = reward;
    DebugLogger::Log("Reward Count Increase : " + ToText(reward));
    // Refreshes the strings in memory only; the count reaches the file with the next
    // SaveStageStatusJSON.
    GenerateStageRewardFieldString();
}

void MapModeManager::UpdateChallengeRewardAPI(int progressStatus) {
    const Ref<PlayerInfo> record = PlayerInfo::instance;
    record->SetChallengeRewardStage(record->uid, record->player_id, ToText(progressStatus));
}

void MapModeManager::UpdateChallengeRewardLocal(int localStatus) {
    PlayerInfo::instance->SetChallengeRewardStatusLocal(ToText(localStatus));
}

// ---- The comma strings

void MapModeManager::BuildKillStrings() {
    killDataString = JoinField(stageStatus, &StageStatus::kill);
    ex_killDataString = JoinField(stageStatus, &StageStatus::exMode_Kill);
}

// Rebuilds both modes, whichever one changed, so the strings and their preferences stay in step
// with the entries.
void MapModeManager::GenerateFieldString() {
    BuildKillStrings();
    Prefs::SetString(StagePrefs::kKillData, killDataString);
    Prefs::SetString(StagePrefs::kKillDataExtreme, ex_killDataString);
}

void MapModeManager::GenerateThresholdFieldString() {
    thresholdRewardLocal = JoinField(stageStatus, &StageStatus::threshold);
    ex_thresholdRewardLocal = JoinField(stageStatus, &StageStatus::exMode_Threshold);
    SaveThresholdRewardStageJSON();
}

void MapModeManager::GenerateStageRewardFieldString() {
    stageRewardString = JoinField(stageStatus, &StageStatus::rewardCount);
    ex_stageRewardString = JoinField(stageStatus, &StageStatus::exMode_RewardCount);
}

std::string MapModeManager::GenerateZerosString(int count) { return JoinRepeated("0", count); }

// ---- The files

void MapModeManager::LoadStageStatusJSON() {
    StatusList saved = ReadStatusFile();
    if (saved.empty()) {
        DebugLogger::Log("There is no saved Stage Status data file");
        // stageStatus is left as it was, and FallBackOnDevice tests whether it is empty to tell a
        // new player.
        stageRewardString = ex_stageRewardString = GenerateZerosString(StageCount());
        return;
    }
    stageStatus = std::move(saved);
    // The file may have been written with another number of stages; the loop below needs one entry
    // for each.
    Resize(stageStatus, StageCount());
    // A lost run writes only the threshold file, so that one is the newer.
    const std::vector<int> normal = Fields(thresholdRewardLocal, StageCount());
    const std::vector<int> extreme = Fields(ex_thresholdRewardLocal, StageCount());
    for (int i = 0; i < StageCount(); ++i) {
        stageStatus[i]->threshold = normal[i];
        stageStatus[i]->exMode_Threshold = extreme[i];
    }
    DebugLogger::Log("Stage Status loaded from local");
    // The box strings are derived from the entries, so they are rebuilt once the list has been
    // replaced.
    GenerateStageRewardFieldString();
}

void MapModeManager::SaveStageStatusJSON() {
    Records::TrySave(StatusFile(), StageStatusListJSON{stageStatus});
    // Both files are written together, so the thresholds on the device are never older than the
    // status list. The strings must be up to date by now, as they are not rebuilt here.
    SaveThresholdRewardStageJSON();
}

void MapModeManager::LoadThresholdRewardStageJSON() {
    if (const auto saved = Records::Load<StageThresholdJSON>(ThresholdFile())) {
        thresholdRewardLocal = saved->stageThreshold;
        ex_thresholdRewardLocal = saved->ex_stageThreshold;
        DebugLogger::Log("Stage Threshold loaded from local");
    } else {
        DebugLogger::Log("There is no saved Stage Threshold data file");
    }
    // Runs with or without a file, so that both strings hold exactly one number for each stage.
    thresholdRewardLocal = JoinNumbers(Fields(thresholdRewardLocal, StageCount()));
    ex_thresholdRewardLocal = JoinNumbers(Fields(ex_thresholdRewardLocal, StageCount()));
}

void MapModeManager::SaveThresholdRewardStageJSON() {
    Records::TrySave(ThresholdFile(), StageThresholdJSON{thresholdRewardLocal, ex_thresholdRewardLocal});
}

// ---- The main menu's card

void MapModeManager::SetStage() {
    // The chosen stage may have changed since the link was last built.
    GenerateLeaderboardLink();
    // Looked up only when none is held yet; a scene without a Stages object simply shows no card.
    if (!stage) stage = Find<Stages>();
    if (stage) stage->SetToMainMenu();
}

// The saved index counts from 0 and the link's stage from 1, so index 4 asks for stage 5. The link
// is a snapshot and has to be built again after the player or the chosen stage changes.
void MapModeManager::GenerateLeaderboardLink() {
    generatedLink = fmt::format("{}leaderboard/?pid={}&stage={}", Config::WWW_URL(), PlayerInfo::instance->player_id,
                                Prefs::GetInt(RunPrefs::kStageIndex) + 1);
}
