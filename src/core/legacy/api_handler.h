// The older client of the game server's whole interface. Nothing in the game calls it: features send their own
// requests. It fills in the player's identity and leaves every other field empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/web_request.h"
#include "engine/scene/component.h"

// Held through a Ref here, so the declaration is enough; the source file includes the full type to
// read the ids.
class UserData;

// Some of these numbers and names leave the program. APIPlatform's numbers are sent as the
// platform code, so Android must stay 1 and IOS 3. APIRequestName's names are written to the log.
// Its numbers have gaps, as two entries set their own: the entry before 11 is 8, and the one
// before 38 is 36. A new entry placed in the middle shifts those after it, up to the next entry
// with a number of its own.
ENUM(BuildStatus, DEV, LIVE)
ENUM(APIPlatform, Android = 1, IOS = 3)
ENUM(APIType, API, NewsMail, ServerTime, BackAdmin, BackAdminVersion)
ENUM(APIRequestName, Player_GetPlayer, Player_PostPlayerSave, Player_PostPlayerLogin, Player_PostPlayerCheckHalvo,
     Player_GetPlayerServerTime, Player_GetCheckVersion, Player_PostPlayerLoadAchievement,
     Player_PostPlayerSaveAchievement, Player_PostPlayerLoadEquipment, Player_PostPlayerSaveEquipment = 11,
     Redeem_PostRedeemInboxLoad, Redeem_PostRedeemCode, Redeem_PostRedeemInboxClaim, Redeem_PostRedeemInboxClaimAll,
     Redeem_PostRedeemRewardVersion, Redeem_PostRedeemRewardSurvey, News_GetNews, News_GetRedisCache,
     Score_PostScoreLoads, Score_PostScoreLoadsExtm, Score_PostScoreSaves, Score_PostScoreSavesExtm,
     Score_PostScoreEventLoads, Score_PostScoreEventSaves, ChallengeMode_GetChallengeMode,
     ChallengeMode_PostSaveChallengeMode, ChallengeMode_PostLoadChallengeMode, Event_PostEventLoadGeneral,
     Event_GtEventLoadGeneral, Event_PostEventGeneralSave, Event_GetEventList, DailyShop_GetDailyShop,
     DailyShop_GetGrowthFund, DailyShop_PostSaveGrowthFund, DailyShop_PostLoadSubscription,
     DailyShop_PostSaveChapterPack = 38, DailyShop_PostSaveSubscription, DailyShop_PostPurchaseTrial,
     PregregGPlay_PostPregregGPlay, CourageTest_GetCourageLoad, CourageTest_PostCourageSave, Analytics_PostSave,
     Analytics_GetLoad, Backadmin_CheckGameVersion_Dev, BackAdmin_CheckGameVersion_Live)

class APIHandler : public Component {
public:
    // Receives the reply's body, or "" after a failure.
    using Callback = const std::function<void(const std::string&)>&;

    // Chooses the name under which the version check is logged. It is also handed to GetURL, which
    // gives the same result for either build.
    BuildStatus buildStatus = BuildStatus::DEV;
    // Source of the player, game and device ids, and of the stage, status and skill gem in the
    // score requests. Must be set before a request that uses them.
    Ref<UserData> userData;

    // One address per kind of server and build. No request takes them, since which kind each request would use was
    // never settled, and their hosts stand in for a deployment's, so that nothing reaches out by mistake.
    static constexpr const char* URL_DEV_API = "https://api.dev.wildmarch.invalid/";
    static constexpr const char* URL_DEV_NEWSMAIL = "https://www.dev.wildmarch.invalid/wildmarch/";
    static constexpr const char* URL_DEV_SERVERTIME = "https://admin.wildmarch.invalid/servertime";
    static constexpr const char* URL_DEV_BACKADMIN = "https://admin.dev.wildmarch.invalid/";
    static constexpr const char* URL_DEV_BACKADMIN_VERSION = "https://admin.dev.wildmarch.invalid/game_version";
    static constexpr const char* URL_LIVE_API = "https://api.wildmarch.invalid/";
    static constexpr const char* URL_LIVE_NEWSMAIL = "https://www.wildmarch.invalid/wildmarch/";
    static constexpr const char* URL_LIVE_SERVERTIME = "https://admin.wildmarch.invalid/servertime";
    static constexpr const char* URL_LIVE_BACKADMIN = "https://admin.wildmarch.invalid/";
    static constexpr const char* URL_LIVE_BACKADMIN_VERSION = "https://admin.wildmarch.invalid/game_version";

    // Until this runs the platform's code is 0, and a GET has no time-out of its own.
    void Init();

    // The methods from here on start a request and do not return its result; that goes to the
    // callback. The callback itself may be a temporary, since a copy is kept until the reply is
    // in.
    void GetPlayer(Callback callback);
    void PostPlayerSave(Callback callback);
    // Needs Init first, as it sends the platform code. So do PostRedeemInboxLoad,
    // PostRedeemInboxClaimAll and PostScoreSaves.
    void PostPlayerLogin(Callback callback);
    // The reply reaches the callback as plain text; nothing here reads a time out of it.
    void GetServerTime(Callback callback);
    void GetCheckVersion(Callback callback);
    void PostLoadAchievement(Callback callback);
    void PostSaveAchievement(Callback callback);
    void PostLoadEquipment(Callback callback);
    void PostSaveEquipment(Callback callback);
    void PostRedeemInboxLoad(Callback callback);
    void PostRedeemCode(Callback callback);
    // Names its fields differently from PostRedeemInboxLoad, so a form cannot be copied from one
    // to the other.
    void PostRedeemInboxClaim(Callback callback);
    void PostRedeemInboxClaimAll(Callback callback);
    void PostRedeemRewardVersion(Callback callback);
    void PostRedeemRewardSurvey(Callback callback);
    void GetNews(Callback callback);
    void GetRedisCache(Callback callback);
    void PostScoreLoads(Callback callback);
    void PostScoreLoadsExtm(Callback callback);
    // Signs its stage, status and ids, so a change to those fields must be made in the signature
    // too.
    void PostScoreSaves(Callback callback);
    void PostScoreSavesExtm(Callback callback);
    void PostScoreEventLoads(Callback callback);
    void PostScoreEventSaves(Callback callback);
    // Identifies the player by the player id alone, in the query.
    void GetChallengeMode(Callback callback);
    void PostChallengeModeSave(Callback callback);
    void PostChallengeModeLoad(Callback callback);
    void PostEventGeneralLoad(Callback callback);
    void GetEventGeneralLoad(Callback callback);
    void PostEventGeneralSave(Callback callback);
    // Sends nothing, and never calls back.
    void GetEventEnd(Callback callback);
    // Takes nothing from userData, so it works without one.
    void GetEventList(Callback callback);
    void GetDailyShop(Callback callback);
    void GetGrowthFund(Callback callback);
    void PostSaveGrowthFund(Callback callback);
    void PostLoadSubscription(Callback callback);
    void PostSaveSubscription(Callback callback);
    void PostSaveChapterPack(Callback callback);
    void PostPurchaseTrial(Callback callback);
    void GetCourageLoad(Callback callback);
    void PostCourageSave(Callback callback);
    void GetAnalyticsLoad(Callback callback);
    void PostAnalyticsSave(Callback callback);
    // The one request that depends on buildStatus for its name.
    void GetBackadminCheckGameVersion(Callback callback);

    // The platform and the time-out are not among the described fields; Init is what sets them.
    DESCRIBE(APIHandler, Component, FIELDS(buildStatus, userData))

private:
    // Get and Post are the common way out for the public methods: they put the URL together, start
    // the routine and return without waiting.
    void Get(APIRequestName name, const std::string& path, const Form& query, Callback callback);
    void Post(APIRequestName name, const std::string& path, Form form, Callback callback);
    // The URL is taken by value because it is moved on into the request. This one reads the
    // time-out and so needs the object, unlike its POST counterpart.
    Task<std::string> SendRequestGet(APIRequestName apiRequestName, std::string url) const;
    static Task<std::string> SendRequestPost(APIRequestName apiRequestName, std::string url, Form form);

    // These three pair an id with the short field name. Endpoints that want "player_id" or
    // "game_id" have to write the pair out.
    FormField Pid() const;
    FormField Uid() const;
    FormField Gid() const;
    // Gives 1 once Init has run.
    int PlatformCode() const { return static_cast<int>(platform); }

    // Starts at 0, which is the number of no APIPlatform, so a platform that was never set differs
    // from both real ones.
    APIPlatform platform{};
    // A whole number here, turned into a float when a GET is built.
    int APIRequestTimeout = 0;  // seconds
};
