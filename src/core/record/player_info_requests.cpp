// The smaller jobs beside the record: trials, reports, the challenge's day and the developer's reset.
#include <algorithm>

#include "core/actions.h"
#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/inventory_equipment.h"
#include "core/record/load_data_api.h"
#include "core/record/player_info.h"
#include "core/record/record_wire.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/net/http.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "menu/hub/main_menu_manager.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/feedback/stage_feedback_manager.h"

namespace {

constexpr char kChallengeDayKey[] = "ChallengeDay";
constexpr char kChallengeDayFormat[] = "dd-MM-yyyy";
constexpr char kLocalRewardKey[] = "ChallengeLocalReward";
constexpr char kProgressRewardKey[] = "ChallengeProgressReward";
// UpdatingTrialData never moves a trial off this status. CatchUpWithUnsentTrials compares statuses
// as numbers, so this one also wins over a "0" or "1" in the server's list.
constexpr char kTrialClaimed[] = "2";
// The trial statuses as this device last sent them, for the player who changed them, until the server has taken them:
// a read of the server's older list must not undo a clear or a claim.
constexpr char kTrialUnsentKey[] = "trial_unsent";
constexpr float kTrialReadTimeout = 3;  // seconds

// For calls whose answer changes nothing in the game: it ends in the log, and a failed post is not
// repeated. The texts are taken by value because the routine uses them after the wait, when the
// caller's strings may be gone.
Routine PostAndLog(WebRequest request, std::string onSuccess, std::string onFailure) {
    const WebReply reply = co_await Http::Post(std::move(request));
    if (reply.Ok()) {
        DebugLogger::Log(onSuccess + reply.text);
    } else {
        DebugLogger::Error(onFailure + reply.text);
    }
}

// `unsent` is the exact text that PostTrialStatus stored for this request, and it serves to
// recognise that text once the answer is in.
Routine SendTrials(WebRequest request, std::string unsent) {
    const WebReply reply = co_await Http::Post(std::move(request));
    // Leaving here keeps the stored text, so the next successful ReadTrialStatus merges it and
    // sends again.
    if (!CommonWebRequest::Took(reply)) {
        DebugLogger::Error("API ERROR POST TRIAL STATUS : " + reply.text);
        co_return;
    }
    DebugLogger::Log("API SUCCESS POST TRIAL STATUS : " + reply.text);
    // Another change may have been stored while this request was under way. If "1" was sent and
    // "2" stored since, the texts differ, and deleting the key would lose the "2" should its own
    // upload fail.
    if (Prefs::GetString(kTrialUnsentKey) == unsent) Prefs::DeleteKey(kTrialUnsentKey);
}

// The read sends this form as it stands; PostTrialStatus adds "trc" and "sts" to it and posts to
// the same address.
WebRequest TrialRequest(const PlayerInfo& record) {
    return {.url = Config::URL() + "/purchase/trial",
            .form = {
                {"gid", Config::kGameId}, {"pid", record.player_id}, {"uid", record.uid}, {"sig", record.Signature()}}};
}

// A code without a status is left out.
std::vector<PlayerInfo::TrialMode> PairUp(const std::vector<std::string>& codes,
                                          const std::vector<std::string>& statuses) {
    std::vector<PlayerInfo::TrialMode> trials;
    for (std::size_t i = 0; i < std::min(codes.size(), statuses.size()); ++i) trials.push_back({codes[i], statuses[i]});
    return trials;
}

// Called once for the codes and once for the statuses. Both walk the list in the same order, so
// entry n of one text belongs to entry n of the other, which is what PairUp relies on.
std::string JoinEach(const std::vector<PlayerInfo::TrialMode>& trials, std::string PlayerInfo::TrialMode::* member) {
    std::vector<std::string> texts;
    for (const PlayerInfo::TrialMode& trial : trials) texts.push_back(trial.*member);
    return Join(texts);
}

std::string FeedbackJson(const PlayerFeedbackData& data) {
    Json votes = Json::Array();
    for (const StageFeedback& vote : data.stageFeedbacks) {
        votes.Add(Json::Object()
                      .Set("upp", vote.isLiked)
                      .Set("dwn", vote.isDisliked)
                      .Set("stg", vote.stageNumber)
                      .Set("res", vote.isWon));
    }
    return Json::Object().Set("stageFeedbacks", votes).ToText();
}

}  // namespace

void PlayerInfo::GetTrialStatus() { Start(ReadTrialStatus()); }

Routine PlayerInfo::ReadTrialStatus() {
    WebRequest request = TrialRequest(*this);
    request.timeout = kTrialReadTimeout;
    const WebReply reply = co_await Http::Post(request);
    const Json json = Json::Parse(reply.text);
    // A failed read leaves the trial lists and the stored unsent text as they were.
    if (!reply.Ok() || !json.IsObject()) {
        DebugLogger::Error("API GETTING TRIAL ERROR : " + reply.text);
        co_return;
    }
    DebugLogger::Log("API GETTING TRIAL SUCCESS : " + reply.text);
    // Lists of the wrong kind would read as no trials, and a claimed reward could be claimed again.
    if (json["msg"].AsString() == "200" && json["trc"].IsPlain() && json["sts"].IsPlain()) {
        trialCode = json["trc"].AsString();
        trialStatus = json["sts"].AsString();
    }
    // Also reached when the lists were refused above: the pairs are then rebuilt from the texts
    // already held.
    trialMode = PairUp(Split(trialCode), Split(trialStatus));
    CatchUpWithUnsentTrials();
}

// Merges the stored trials into the list just read; the higher status wins. If the server has a:1,
// b:1 and the device b:2, c:1, then b is raised, c is appended, and "a,b,c" with "1,2,1" is
// posted.
void PlayerInfo::CatchUpWithUnsentTrials() {
    const Json unsent = Json::Parse(Prefs::GetString(kTrialUnsentKey));
    bool behind = false;
    // Text stored for another player is not merged. `behind` then stays false, and the text is
    // deleted below.
    if (unsent["player"].AsString() == player_id) {
        // Entries with an empty code are no trials, and would otherwise be joined into the list
        // that is sent back.
        std::erase_if(trialMode, [](const TrialMode& trial) { return trial._TrialCode.empty(); });
        for (const TrialMode& mine : PairUp(Split(unsent["trc"].AsString()), Split(unsent["sts"].AsString()))) {
            const auto known = std::ranges::find(trialMode, mine._TrialCode, &TrialMode::_TrialCode);
            if (known == trialMode.end()) {
                trialMode.push_back(mine);
                behind = true;
            } else if (TryParseInt(mine._TrialStatus).value_or(0) > TryParseInt(known->_TrialStatus).value_or(0)) {
                // Compared as numbers, so "10" beats "9", and a status that is no number counts as
                // 0. On a tie, or when the server is ahead, its status stays.
                known->_TrialStatus = mine._TrialStatus;
                behind = true;
            }
        }
    }
    // The server's list already covers all that was stored for this player, so there is nothing
    // left to send.
    if (!behind) {
        if (Prefs::HasKey(kTrialUnsentKey)) Prefs::DeleteKey(kTrialUnsentKey);
        return;
    }
    DebugLogger::Log("Trials behind this device, saving again");
    // PostTrialStatus sends the two texts and not `trialMode`, so they have to be rebuilt from the
    // merged list first.
    trialCode = JoinEach(trialMode, &TrialMode::_TrialCode);
    trialStatus = JoinEach(trialMode, &TrialMode::_TrialStatus);
    PostTrialStatus();
}

void PlayerInfo::UpdatingTrialData(const std::string& trialCodeSelected, const std::string& targetedStatus) {
    // A first entry with an empty code stands for an empty list; left in, it would put an empty
    // code at the head of the joined text.
    if (!trialMode.empty() && trialMode.front()._TrialCode.empty()) trialMode.clear();
    const auto trial = std::ranges::find(trialMode, trialCodeSelected, &TrialMode::_TrialCode);
    if (trial == trialMode.end()) {
        trialMode.push_back({trialCodeSelected, targetedStatus});
        DebugLogger::Log("TrialCode baru ditambahkan ke dalam list: " + trialCodeSelected);
    } else {
        // A claimed trial keeps its status whatever the caller asks for. The list is still posted
        // afterwards, changed or not.
        if (trial->_TrialStatus != kTrialClaimed) trial->_TrialStatus = targetedStatus;
        DebugLogger::Log("TrialCode ditemukan dan TrialStatus diubah: " + trialCodeSelected);
    }
    trialCode = JoinEach(trialMode, &TrialMode::_TrialCode);
    trialStatus = JoinEach(trialMode, &TrialMode::_TrialStatus);
    PostTrialStatus();
}

// Stores the lists on the device, then sends them. The order matters: if the game is killed before
// the answer comes, the stored text is what the next read catches up from.
void PlayerInfo::PostTrialStatus() {
    WebRequest request = TrialRequest(*this);
    request.form.emplace_back("trc", trialCode);
    request.form.emplace_back("sts", trialStatus);
    const std::string unsent =
        Json::Object().Set("player", player_id).Set("trc", trialCode).Set("sts", trialStatus).ToText();
    Prefs::SetString(kTrialUnsentKey, unsent);
    Prefs::Save();
    Start(SendTrials(std::move(request), unsent));
}

// Builds the form at once and returns the routine of PostAndLog, which callers pass to Start. The
// ids and the signature all come from the login, not from this record's fields, so that they agree
// with each other.
Routine PlayerInfo::RewardVersion(std::string appVersion) {
    const PlayerData& login = LoadDataAPI::instance->login;
    const Form form = {{"uid", login.uid},
                       {"gid", Config::kGameId},
                       {"pid", login.player_id},
                       {"ver", std::move(appVersion)},
                       {"sig", RecordWire::Signature(login)}};
    return PostAndLog({.url = Config::URL() + "redeem/reward_version", .form = form},
                      "Reward Version Success : ", "Reward Failed : ");
}

void PlayerInfo::GiveRewardVersion(std::string appVersion) { Start(RewardVersion(std::move(appVersion))); }

void PlayerInfo::CallAnalytics(GlobalEnum::StageMode mode, const std::string& stageIndex) {
    // Every mode other than NormalMode shares the second prefix: stage "12" gives "c_ns_12" in
    // normal mode and "c_es_12" in the rest.
    const std::string name = (mode == GlobalEnum::StageMode::NormalMode ? "c_ns_" : "c_es_") + stageIndex;
    const Form form = {{"gid", Config::kGameId}, {"typ", "1"}, {"nme", name}};
    Start(PostAndLog({.url = Config::URL() + "analytics/save", .form = form},
                     "Analytic Success : ", "Analytic Failed : "));
}

void PlayerInfo::SendFeedback() {
    // Looked up on first use and kept; the search runs again only when the reference is empty.
    if (!stageFeedbackManager) stageFeedbackManager = Find<StageFeedbackManager>();
    const PlayerData& login = LoadDataAPI::instance->login;
    const std::string& playerId = login.player_id;
    const std::string json = FeedbackJson(stageFeedbackManager->playerFeedbackData);
    DebugLogger::Log(std::string("Feedback GID : ") + Config::kGameId);
    DebugLogger::Log("Feedback PID : " + playerId);
    DebugLogger::Log("Feedback JSON : " + json);
    const Form form = {{"gid", Config::kGameId},
                       {"pid", playerId},
                       {"jsn", json},
                       {"uid", login.uid},
                       {"sig", RecordWire::Signature(login)}};
    Start(PostAndLog({.url = Config::BACKADMIN() + "vote/save", .form = form},
                     "Feedback Success : ", "Feedback Failed : "));
}

void PlayerInfo::CheckDay() {
    // "0" is no date, so a device that has never stored a day is treated by CheckChallengeDay as
    // starting a new one.
    challengeDay = Prefs::GetString(kChallengeDayKey, "0");
    CheckChallengeDay();
}

void PlayerInfo::CheckChallengeDay() {
    // With the day written first, the order of such texts is not the order of the dates. That is
    // why the stored day is parsed before it is compared.
    const std::string today = DateTime::Now().Format(kChallengeDayFormat);
    DebugLogger::Log("Date Now :" + today);
    const Ref<ChallengeModeManager> challenge = Find<ChallengeModeManager>();
    // Only a later day starts afresh: a clock set back after the boxes were claimed would have them claimed again.
    const std::optional<DateTime> drawn = DateTime::TryParseExact(challengeDay, kChallengeDayFormat);
    // Unless ComparingDayLocalAndNow says the days match, a stored day that is earlier or cannot
    // be parsed starts a new one. A stored day later than today does not, and the player goes on
    // with the effects already drawn.
    const bool isNewDay = !ComparingDayLocalAndNow(today) && (!drawn || *drawn < DateTime::Today());
    if (isNewDay) {
        challengeDay = today;
        Prefs::SetString(kChallengeDayKey, today);
        DebugLogger::Log("Setup Active Effect");
        // The old effects and saved picks are emptied before SetupActiveEffect, which thus starts
        // from empty lists.
        challenge->ResetBuffAndDebuff();
        challenge->activeEffect.clear();
        challenge->savedBuff.clear();
        challenge->savedDebuff.clear();
        challenge->SetupActiveEffect();
        SetChallengeRewardStatusLocal("0");
        SetChallengeRewardStage(uid, player_id, "0");
    } else {
        // Same day: the picks and both reward statuses come back from storage, with "0" for a
        // status never stored.
        challenge->LoadSelectedBuffAndDebuff();
        DebugLogger::Log("Get Stage Status");
        progressChallengeReward = Prefs::GetString(kProgressRewardKey, "0");
        localChallengeReward = Prefs::GetString(kLocalRewardKey, "0");
    }
    // Needed on both paths, and last, once the day's effects are either set up or loaded.
    challenge->SetupWorldDataRotation(isNewDay);
}

void PlayerInfo::SetChallengeRewardStatusLocal(const std::string& rewardStatus) {
    Prefs::SetString(kLocalRewardKey, rewardStatus);
    localChallengeReward = rewardStatus;
}

// The two ids are ignored. The status goes to the preference as well as the field, so it survives
// a restart on the same day.
void PlayerInfo::SetChallengeRewardStage(const std::string&, const std::string&, const std::string& rwdStatus) {
    Prefs::SetString(kProgressRewardKey, rwdStatus);
    progressChallengeReward = rwdStatus;
}

// Changes the field only: the next CheckChallengeDay replaces it with the stored status, or with
// "0".
void PlayerInfo::SetChallengeRewardStatus(const std::string&, const std::string&, const std::string& rwdStatus) {
    progressChallengeReward = rwdStatus;
}

// Fields not set here, such as the nickname, keep their values. The amounts must be in place
// before PostResetRecord starts, since it builds its request from this object.
void PlayerInfo::ResetPlayer() {
    const PlayerData fresh;
    playerCoins = 100000;
    playerGems = 1000;
    essence = 1000;
    weaponScroll = armorScroll = accScroll = 100;
    silverKey = goldKey = 100;
    revivalToken = skillGem = 0;
    acc_lvl = fresh.acc_lvl;
    playerEnergy = fresh.playerEnergy;
    gachaPity = fresh.gachaPity;
    playerLevel = fresh.playerLevel;
    SaveNewEquipmentOrder(InventoryEquipment::Starter().inventoryEquipments);
    Start(PostResetRecord());
}

Routine PlayerInfo::PostResetRecord() {
    const WebReply reply = co_await Http::Post(RecordWire::ResetRequest(*this));
    // On failure the scene is not reloaded, though the fields on the device have already been
    // reset.
    if (!reply.Ok()) {
        DebugLogger::Error("SAVE API FAILED: " + reply.error);
        co_return;
    }
    DebugLogger::Log("SAVE API SUCCESS: " + reply.text);

    if (Scenes::IsLoaded(SceneName::_essential)) {
        Scenes::Close(SceneName::_essential);
        // Closing takes time. Loading before it has finished could put a second copy of the scene
        // beside the one still going away.
        co_await Until([] { return !Scenes::IsLoaded(SceneName::_essential); });
        DebugLogger::Log("Scene has been completely unloaded.");
    } else {
        DebugLogger::Log("Scene is already unloaded.");
    }
    SceneController::instance->LoadSceneAdditive(SceneName::_essential);
    Actions::ChangeAccountLevel();
    // The main menu may not be open, in which case there is no bar to update.
    if (const auto menu = Find<MainMenuManager>()) menu->UpdateInventoryBar();
}
