/*
 * Sends the requests of a game server's interface and hands each reply's text to a callback. A
 * public method chooses a request name, a path and the fields, and passes them to Get or Post,
 * which start a routine that waits for the reply and then calls back. The name serves the log
 * alone and does not affect what is sent. The player's identity is read from userData while the
 * request is being built, so userData must be set before a method that sends it is called. Init
 * has to run first for the platform code and the GET time-out to hold.
 */
#include "core/legacy/api_handler.h"

#include <fmt/core.h>

#include "core/common/generators.h"
#include "core/debug_logger.h"
#include "core/legacy/user_data.h"
#include "core/net/config.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/text/strings.h"

using enum APIRequestName;

REGISTER(APIHandler)

namespace {

// Given to GET requests alone, through APIRequestTimeout.
constexpr int kGetTimeout = 6;  // seconds

// No address was ever settled for this client, so each request goes to its path alone.
std::string GetURL(APIType, BuildStatus) { return ""; }

std::string GetMd5Hash(std::string_view signature) { return Wildmarch::Common::GeneratorValue::Md5Hash(signature); }

// Joins the parts with nothing between them before hashing, so their order matters: "3" and "1"
// are hashed as "31".
std::string GetMd5Hash(const std::vector<std::string>& inputs) { return GetMd5Hash(Join(inputs, "")); }

FormField EmptySignature() { return {"sig", GetMd5Hash("")}; }

// Waits for the reply, logs how it went and reduces it to its text. A failure becomes "", so a
// callback cannot tell it from a successful reply with an empty body; the log can. Both parameters
// are taken by value, because the coroutine goes on after its caller has returned.
Task<std::string> BodyOf(APIRequestName name, PendingReply pending) {
    const WebReply reply = co_await pending;
    if (!reply.Ok()) {
        DebugLogger::Error(fmt::format("APIRequest: {0} failed! {1}", NameOf(name), reply.ResultName()));
        co_return "";
    }
    DebugLogger::Log(fmt::format("{0} success! {1}", NameOf(name), reply.text));
    co_return reply.text;
}

// Takes the callback by value on purpose. The public methods receive it by reference, and the
// caller's function may be gone when the reply arrives, so the coroutine needs a copy of its own.
// What the callback captures must still live until then. It is called after a failure as well,
// with "".
Routine Answer(Task<std::string> request, std::function<void(const std::string&)> callback) {
    callback(co_await request);
}

}  // namespace

// Picks Android whatever the device, so the platform code sent from here on is 1.
void APIHandler::Init() {
    platform = APIPlatform::Android;
    APIRequestTimeout = kGetTimeout;
}

// The time-out is read when the request is made, so a later change does not reach a request under
// way.
Task<std::string> APIHandler::SendRequestGet(APIRequestName apiRequestName, std::string url) const {
    return BodyOf(apiRequestName, Http::Get({.url = std::move(url), .timeout = static_cast<float>(APIRequestTimeout)}));
}

// Passes no time-out, so a POST keeps whatever limit the HTTP layer gives it. It needs nothing
// from the object and is therefore static.
Task<std::string> APIHandler::SendRequestPost(APIRequestName apiRequestName, std::string url, Form form) {
    return BodyOf(apiRequestName, Http::Post({.url = std::move(url), .form = std::move(form)}));
}

// The query goes into the URL, after a "?" that is left out when there are no fields. With "v" and
// "pid" the path is followed by "?" and both pairs in encoded form. The URL is complete before the
// routine starts, so neither the path nor the query has to outlive this call.
void APIHandler::Get(APIRequestName name, const std::string& path, const Form& query, Callback callback) {
    const std::string url = GetURL(APIType::API, buildStatus) + path + (query.empty() ? "" : "?" + EncodeForm(query));
    Start(Answer(SendRequestGet(name, url), callback));
}

// The fields travel in the body, not in the URL. The form is moved along, as it is not needed here
// again.
void APIHandler::Post(APIRequestName name, const std::string& path, Form form, Callback callback) {
    Start(Answer(SendRequestPost(name, GetURL(APIType::API, buildStatus) + path, std::move(form)), callback));
}

// This and the next two read userData without a check, so it must be set. The value is taken at
// the call, and a later change of the player does not reach a request already built.
FormField APIHandler::Pid() const { return {"pid", userData->playerID}; }

FormField APIHandler::Uid() const { return {"uid", userData->deviceID}; }

// The game's id as userData holds it. Several requests send Config::kGameId under the same "gid"
// instead, so the two are not interchangeable when a form is changed.
FormField APIHandler::Gid() const { return {"gid", userData->gameID}; }

// With no path and no query, the URL is just what GetURL gives.
void APIHandler::GetPlayer(Callback callback) { Get(Player_GetPlayer, "", {}, callback); }

void APIHandler::PostPlayerSave(Callback callback) {
    Post(Player_PostPlayerSave, "/player/save", {Pid(), Uid(), {"gid", Config::kGameId}, EmptySignature()}, callback);
}

// Sends no player id: the device id is the one piece of identity taken from userData. The platform
// code is 0 unless Init has run.
void APIHandler::PostPlayerLogin(Callback callback) {
    Post(Player_PostPlayerLogin, "/player/login", {Uid(), {"gid", Config::kGameId}, {"plf", PlatformCode()}}, callback);
}

// As a GET it carries its fields in the URL: the application's version and the player id.
void APIHandler::GetServerTime(Callback callback) {
    Get(Player_GetPlayerServerTime, "/player/servertime", {{"v", Application::Version()}, Pid()}, callback);
}

// Sends the same as GetPlayer. The two differ in the name that the log shows.
void APIHandler::GetCheckVersion(Callback callback) { Get(Player_GetCheckVersion, "", {}, callback); }

void APIHandler::PostLoadAchievement(Callback callback) {
    Post(Player_PostPlayerLoadAchievement, "/player/load_achievement", {Uid(), Gid(), Pid(), EmptySignature()},
         callback);
}

// Carries the fields of PostLoadAchievement and adds "ach".
void APIHandler::PostSaveAchievement(Callback callback) {
    Post(Player_PostPlayerSaveAchievement, "/player/save_achievement",
         {Uid(), Gid(), Pid(), EmptySignature(), {"ach", ""}}, callback);
}

void APIHandler::PostLoadEquipment(Callback callback) {
    Post(Player_PostPlayerLoadEquipment, "/player/date_equipment", {Pid(), Uid(), Gid(), EmptySignature()}, callback);
}

// Carries the fields of the load request and adds "eqp".
void APIHandler::PostSaveEquipment(Callback callback) {
    Post(Player_PostPlayerSaveEquipment, "/player/save_equipment", {Pid(), Uid(), Gid(), EmptySignature(), {"eqp", ""}},
         callback);
}

// Besides the identity it sends the platform code and "lan".
void APIHandler::PostRedeemInboxLoad(Callback callback) {
    Post(Redeem_PostRedeemInboxLoad, "/redeem/inbox_load",
         {Gid(), Pid(), Uid(), EmptySignature(), {"plf", PlatformCode()}, {"lan", ""}}, callback);
}

void APIHandler::PostRedeemCode(Callback callback) {
    Post(Redeem_PostRedeemCode, "/redeem/", {Gid(), Pid(), Uid(), EmptySignature(), {"cde", ""}, {"src", ""}},
         callback);
}

// This endpoint takes the long names "game_id" and "player_id", but still the short "uid". Gid()
// and Pid() would send the ids under other names, so the two fields are written out.
void APIHandler::PostRedeemInboxClaim(Callback callback) {
    Post(Redeem_PostRedeemInboxClaim, "/redeem/inbox_claim",
         {{"game_id", userData->gameID},
          {"player_id", userData->playerID},
          {"inbox_id", ""},
          Uid(),
          {"hit", ""},
          EmptySignature()},
         callback);
}

// Here the platform code goes under "platform", where the other requests that send it use "plf".
// No inbox id is sent, unlike in the claim of a single entry.
void APIHandler::PostRedeemInboxClaimAll(Callback callback) {
    Post(Redeem_PostRedeemInboxClaimAll, "/redeem/inbox_claim_all",
         {{"game_id", userData->gameID},
          {"player_id", userData->playerID},
          Uid(),
          EmptySignature(),
          {"platform", PlatformCode()}},
         callback);
}

void APIHandler::PostRedeemRewardVersion(Callback callback) {
    Post(Redeem_PostRedeemRewardVersion, "/redeem/reward_version",
         {Gid(), Pid(), Uid(), EmptySignature(), {"ver", Application::Version()}}, callback);
}

void APIHandler::PostRedeemRewardSurvey(Callback callback) {
    Post(Redeem_PostRedeemRewardSurvey, "/redeem/reward_version",
         {Gid(), Pid(), Uid(), EmptySignature(), {"ver", Application::Version()}}, callback);
}

void APIHandler::GetNews(Callback callback) { Get(News_GetNews, "/get_news", {}, callback); }

void APIHandler::GetRedisCache(Callback callback) { Get(News_GetRedisCache, "/get_news", {}, callback); }

void APIHandler::PostScoreLoads(Callback callback) {
    Post(Score_PostScoreLoads, "/score/loads", {Gid(), Pid(), Uid(), EmptySignature(), {"tsg", ""}}, callback);
}

// The names are long here, and the signature goes under "signature". EmptySignature() names its
// field "sig" and so does not fit.
void APIHandler::PostScoreLoadsExtm(Callback callback) {
    Post(Score_PostScoreLoadsExtm, "/score/loads",
         {{"game_id", userData->gameID},
          {"player_id", userData->playerID},
          Uid(),
          {"signature", GetMd5Hash("")},
          {"total_stage", ""}},
         callback);
}

// The one request whose signature is made from the values it sends. Stage, status, game id, player
// id and device id are joined in that order, and the empty entry between status and game id adds
// nothing to the text. The order is part of the result: moving an entry changes the hash even when
// the form stays the same.
void APIHandler::PostScoreSaves(Callback callback) {
    const std::string signature = GetMd5Hash(
        {userData->stageLevel, userData->status, "", Config::kGameId, userData->playerID, userData->deviceID});
    Post(Score_PostScoreSaves, "/score/saves",
         {{"gid", Config::kGameId},
          Pid(),
          Uid(),
          {"plf", PlatformCode()},
          {"stg", userData->stageLevel},
          {"sts", userData->status},
          {"kil", ""},
          {"cwd", ""},
          {"sig", signature}},
         callback);
}

// Sends the skill gem from userData in place of a stage. The game id comes from Config, as in
// PostScoreSaves.
void APIHandler::PostScoreSavesExtm(Callback callback) {
    Post(Score_PostScoreSavesExtm, "/score/extm_saves",
         {{"gid", Config::kGameId},
          Pid(),
          Uid(),
          {"sgm", userData->skillGem},
          {"sts", userData->status},
          {"ktm", ""},
          {"ctm", ""},
          EmptySignature()},
         callback);
}

// The event requests add "cde" to the fields that a score request has.
void APIHandler::PostScoreEventLoads(Callback callback) {
    Post(Score_PostScoreEventLoads, "/score/loads_event",
         {Uid(), Pid(), {"gid", Config::kGameId}, {"tsg", ""}, {"cde", ""}, EmptySignature()}, callback);
}

void APIHandler::PostScoreEventSaves(Callback callback) {
    Post(Score_PostScoreEventSaves, "/score/saves_event",
         {Uid(), Pid(), {"gid", Config::kGameId}, {"stg", ""}, {"kil", ""}, {"cwd", ""}, {"cde", ""}, EmptySignature()},
         callback);
}

void APIHandler::GetChallengeMode(Callback callback) {
    Get(ChallengeMode_GetChallengeMode, "/challengemode//get", {Pid()}, callback);
}

void APIHandler::PostChallengeModeSave(Callback callback) {
    Post(ChallengeMode_PostSaveChallengeMode, "/challengemode/save",
         {{"gid", Config::kGameId}, Pid(), Uid(), EmptySignature(), {"rwd", ""}}, callback);
}

void APIHandler::PostChallengeModeLoad(Callback callback) {
    Post(ChallengeMode_PostLoadChallengeMode, "/challengemode/load",
         {{"gid", Config::kGameId}, Pid(), Uid(), EmptySignature()}, callback);
}

// Sends the player id under its long name, with neither device id nor signature.
void APIHandler::PostEventGeneralLoad(Callback callback) {
    Post(Event_PostEventLoadGeneral, "/event/general_load", {{"player_id", userData->playerID}, {"event_code", ""}},
         callback);
}

// The GET form of the general load names the event "code", not "event_code", and sends no player
// id.
void APIHandler::GetEventGeneralLoad(Callback callback) {
    Get(Event_GtEventLoadGeneral, "/event/general_load/", {{"code", ""}}, callback);
}

// Like the POST that loads, it is unsigned; "bundle" is the field it adds.
void APIHandler::PostEventGeneralSave(Callback callback) {
    Post(Event_PostEventGeneralSave, "/event/general_save",
         {{"player_id", userData->playerID}, {"event_code", ""}, {"bundle", ""}}, callback);
}

void APIHandler::GetEventEnd(Callback) {}

void APIHandler::GetEventList(Callback callback) { Get(Event_GetEventList, "/event/list", {}, callback); }

// Player id and "rch" go into the query.
void APIHandler::GetDailyShop(Callback callback) {
    Get(DailyShop_GetDailyShop, "/purchase/dailyshop", {Pid(), {"rch", ""}}, callback);
}

void APIHandler::GetGrowthFund(Callback callback) {
    Get(DailyShop_GetGrowthFund, "/purchase/growthfund", {Pid()}, callback);
}

// Uses the path of GetGrowthFund; the HTTP method tells reading from saving.
void APIHandler::PostSaveGrowthFund(Callback callback) {
    Post(DailyShop_PostSaveGrowthFund, "/purchase/growthfund",
         {Uid(), {"game_id", userData->gameID}, {"grwthfnd", ""}, {"player_id", userData->playerID}, EmptySignature()},
         callback);
}

void APIHandler::PostLoadSubscription(Callback callback) {
    Post(DailyShop_PostLoadSubscription, "/purchase/subscription/load",
         {Uid(), {"game_id", userData->gameID}, {"player_id", userData->playerID}, EmptySignature()}, callback);
}

// Adds "sid" and "jid" to the fields of the load request.
void APIHandler::PostSaveSubscription(Callback callback) {
    Post(DailyShop_PostSaveSubscription, "/purchase/subscription/save",
         {Uid(),
          {"game_id", userData->gameID},
          {"player_id", userData->playerID},
          EmptySignature(),
          {"sid", ""},
          {"jid", ""}},
         callback);
}

void APIHandler::PostSaveChapterPack(Callback callback) {
    Post(DailyShop_PostSaveChapterPack, "/purchase/chapterpack",
         {{"player_id", userData->playerID}, {"game_id", userData->gameID}, Uid(), {"chptpck", ""}, EmptySignature()},
         callback);
}

// Sends identity and signature and nothing about the purchase itself.
void APIHandler::PostPurchaseTrial(Callback callback) {
    Post(DailyShop_PostPurchaseTrial, "/purchase/trial",
         {{"game_id", userData->gameID}, {"player_id", userData->playerID}, Uid(), EmptySignature()}, callback);
}

// Sends no identity, while the matching save sends game, player and device id.
void APIHandler::GetCourageLoad(Callback callback) { Get(CourageTest_GetCourageLoad, "/courage/load", {}, callback); }

void APIHandler::PostCourageSave(Callback callback) {
    Post(CourageTest_PostCourageSave, "/courage/save",
         {{"game_id", userData->gameID},
          {"player_id", userData->playerID},
          Uid(),
          EmptySignature(),
          {"total_stage", ""}},
         callback);
}

void APIHandler::GetAnalyticsLoad(Callback callback) {
    Get(Analytics_GetLoad, "/analytics/load", {{"date", ""}}, callback);
}

// Of the identity, just the game id is sent, so the entry is tied to no player.
void APIHandler::PostAnalyticsSave(Callback callback) {
    Post(Analytics_PostSave, "/analytics/save", {Gid(), {"typ", ""}, {"nme", ""}}, callback);
}

// Does not go through Get, which asks for the address of APIType::API; this request wants that of
// BackAdminVersion and has no path to add. The build decides which name the log shows, and the
// callback is treated as everywhere else.
void APIHandler::GetBackadminCheckGameVersion(Callback callback) {
    const APIRequestName name =
        buildStatus == BuildStatus::LIVE ? BackAdmin_CheckGameVersion_Live : Backadmin_CheckGameVersion_Dev;
    Start(Answer(SendRequestGet(name, GetURL(APIType::BackAdminVersion, buildStatus)), callback));
}
