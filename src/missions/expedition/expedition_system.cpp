/*
 * Turns time into idle earnings: it asks the server for the time, counts the seconds since the
 * stored beginning up to a cap, and credits each whole minute at a rate taken from the account
 * level and the subscription. GetTimeFromAPI(true) has to come first, because it restores the
 * stored state and starts the clock that calls Tick every second. timeCount and savedRunTime work
 * as a pair: their difference is the time not yet paid. Claim pays the earnings and begins anew,
 * while QuickClaim pays a fixed span and leaves the running expedition as it is.
 */
#include "missions/expedition/expedition_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/debug_logger.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "engine/base/counts.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "missions/board/mission_manager.h"
#include "missions/mission_rewards.h"
#include "shop/subscription/monthly_sub_manager.h"

REGISTER(ExpeditionSystem)

namespace {

constexpr char kSaveTimeBegin[] = "Save_Time_Begin";
constexpr char kSaveRunTime[] = "Save_Run_Time";
constexpr char kSaveCooldownTime[] = "Save_Cooldown_Time";
constexpr char kSaveQuickClaimTime[] = "Save_QuickClaim_Time";
constexpr char kSaveQuickClaimCount[] = "Save_QuickClaim_Count";

constexpr float kTimeCheckTimeout = 3;  // seconds
constexpr int kQuickClaimMinutes = 600;
constexpr float kQuickClaimExp = 600;
constexpr int kLastSlowLevel = 90;
constexpr float kSlowFactor = 0.3f, kFastFactor = 9.3f, kLevelExponent = 1.45f;
constexpr float kSubscriberBonus = 1.5f, kScrollDivisor = 5;

// The key is built from NameOf(type), so a change in what that returns orphans the earnings
// already stored. Two entries of one type would share a key.
std::string EarnedKey(RewardType type) { return NameOf(type) + "_Reward_Earned"; }

bool IsSubscribed() { return MonthlySubManager::instance && MonthlySubManager::instance->onSubscribe; }

bool IsScroll(RewardType type) {
    return type == RewardType::WeaponScroll || type == RewardType::ArmorScroll || type == RewardType::AccScroll;
}

// Text that is not a number leaves the stored value alone, so a blank field in the record cannot
// wipe it.
void StoreIfNumber(const char* key, const std::string& text) {
    if (const std::optional<int> value = TryParseInt(text)) Prefs::SetInt(key, *value);
}

}  // namespace

void ExpeditionSystem::OnCreate() {
    if (instance.IsAlive()) return object->Destroy();
    instance = this;
}

// ---- The time check

Routine ExpeditionSystem::GetTimeFromAPI(bool isStart) {
    DebugLogger::Log("Load Expedition");
    const WebReply reply = co_await Http::Get({.url = Config::URL() + "/get_time", .timeout = kTimeCheckTimeout});
    const Json time = reply.Ok() ? Json::Parse(reply.text) : Json();
    const std::string serverDate = time["s_time_now"].AsString();
    // A negative time becomes 0, and 0 is treated as a failed check from here on.
    serverTime = std::max(0, time["i_time_now"].AsInt());
    if (serverTime > 0) {
        DebugLogger::Log("GET TIME FROM API SUCCESS: " + reply.text);
        serverTimeText = serverDate + " GMT" + time["time_zone"].AsString();
    } else {
        DebugLogger::Error("GET TIME FROM API FAILED: " + reply.error);
        serverTimeText = "Failed Request Server Time";
    }
    // 0 means that no dated expedition is stored: either there was none yet, or it began while the
    // time was unknown.
    if (Prefs::GetInt(kSaveTimeBegin) == 0) ResetNewExp();
    // A claim's own check stops here: it only refreshes the time, and must not credit or restore
    // anything again.
    if (!isStart) co_return;

    // The rates are not stored, so they must be worked out before Resume pays for the time away.
    CoinPerMinutes();
    if (serverTime > 0) {
        Resume(serverDate);
    } else {
        ResumeWithoutServer();
    }
    // Stopping the old clock first keeps a second start from counting every second twice.
    clock.Stop();
    clock = Every(1, 1, [this] { Tick(); });
}

void ExpeditionSystem::Resume(const std::string& serverDate) {
    // Set before LoadReward, which may begin a new expedition and put it back to 0. The run time
    // is read after it for the same reason. With a beginning at 1000, a server time of 4700 and
    // 3000 seconds credited, timeCount is 3700 and the next credit is 700 / 60 = 11 minutes.
    timeCount = std::clamp(serverTime - Prefs::GetInt(kSaveTimeBegin), 0, maxTime);
    LoadReward();
    savedRunTime = Prefs::GetInt(kSaveRunTime);
    GetCoinEveryMinutes();
    cooldownTime = std::max(0, Prefs::GetInt(kSaveCooldownTime) - serverTime);
    CheckQuickClaimDay(serverDate);
}

// The time away is unknown, so only the seconds of this run count. The device's calendar tells the day of the quick
// claims: starting them from 0 would give a new day's worth at every start without the server.
void ExpeditionSystem::ResumeWithoutServer() {
    LoadReward();
    const std::optional<DateTime> last = DateTime::TryParse(GetSavedQuickClaimTime());
    const bool newDay = last && last->Date() < DateTime::Today();
    currentQuickClaim = newDay ? 0 : Prefs::GetInt(kSaveQuickClaimCount);
    quickClaimDay = last && !newDay ? last->Date() : DateTime::Today();
}

void ExpeditionSystem::CheckQuickClaimDay(const std::string& serverDate) {
    const std::optional<DateTime> last = DateTime::TryParse(GetSavedQuickClaimTime());
    const std::optional<DateTime> now = DateTime::TryParse(serverDate);
    // Only a strictly earlier day clears the count. If either date cannot be read, or the stored
    // one is later, the count stays.
    if (last && now && last->Date() < now->Date()) {
        Prefs::SetString(kSaveQuickClaimTime, now->ToText());
        Prefs::SetInt(kSaveQuickClaimCount, 0);
    }
    currentQuickClaim = Prefs::GetInt(kSaveQuickClaimCount);
    if (const std::optional<DateTime> day = DateTime::TryParse(GetSavedQuickClaimTime())) {
        quickClaimDay = day->Date();
    } else if (now) {
        quickClaimDay = now->Date();
    }
}

// ---- The clock

void ExpeditionSystem::Tick() {
    // A claim stamped with the time of the start would have the minutes since then paid again after a restart.
    if (serverTime > 0) ++serverTime;
    // Worked out again each second, so a minute is paid at the level and subscription that hold
    // when it completes.
    CoinPerMinutes();
    // At 36000 the count stands still. The last minute is still credited by the next line, and
    // after that the difference stays 0.
    if (!IsTimeLimit()) ++timeCount;
    GetCoinEveryMinutes();
    if (IsCooldown()) --cooldownTime;
}

int ExpeditionSystem::RatePerMinute(RewardType type, int accountLevel, bool subscribed) {
    // Levels below 1 count as 1, because a negative base with a fractional exponent gives NaN. The
    // factor changes after level 90, so the rate leaps from roughly 205 a minute at 90 to roughly
    // 6,440 at 91.
    const float level = static_cast<float>(std::max(accountLevel, 1));
    const float factor = accountLevel <= kLastSlowLevel ? kSlowFactor : kFastFactor;
    return RateFromBase(type, Counts::FromAmount(factor * std::pow(level, kLevelExponent) + 1), subscribed);
}

// The subscriber's branch returns first, so the scroll divisor applies to non-subscribers only. A
// base of 7 gives a subscriber ceil(10.5) = 11 of any kind; others get ceil(1.4) = 2 scrolls, or 7
// of another kind.
int ExpeditionSystem::RateFromBase(RewardType type, int base, bool subscribed) {
    const auto rate = static_cast<float>(base);
    if (subscribed) return Counts::FromAmount(std::ceil(rate * kSubscriberBonus));
    return Counts::FromAmount(IsScroll(type) ? std::ceil(rate / kScrollDivisor) : rate);
}

void ExpeditionSystem::CoinPerMinutes() {
    const int level = PlayerInfo::instance->GetAccountLevel();
    for (Reward& reward : rewardList) {
        reward.rewardPerMinutes = RatePerMinute(reward.rewardType, level, IsSubscribed());
        // Widened to 64 bits because the product passes the range of int once the rate exceeds
        // 3,579,139. While the clock runs, this and the line above replace whatever SetReward or
        // SetQuickReward put there.
        reward.quickRewardEarned = Counts::Within(std::int64_t{reward.rewardPerMinutes} * kQuickClaimMinutes);
    }
}

void ExpeditionSystem::SetReward(RewardType type, int rpm, int earned) {
    for (Reward& reward : rewardList) {
        if (reward.rewardType != type) continue;
        if (rpm >= 0) reward.rewardPerMinutes = RateFromBase(type, rpm, IsSubscribed());
        if (earned >= 0) reward.rewardEarned = earned;
    }
}

void ExpeditionSystem::SetQuickReward(RewardType type, int value) {
    for (Reward& reward : rewardList) {
        if (reward.rewardType == type) reward.quickRewardEarned = value;
    }
}

int ExpeditionSystem::GetQuickReward(RewardType type) const {
    const auto reward = std::ranges::find(rewardList, type, &Reward::rewardType);
    return reward == rewardList.end() ? 0 : reward->quickRewardEarned;
}

void ExpeditionSystem::GetCoinEveryMinutes() {
    // Whole minutes only: 119 uncredited seconds give 1, and the other 59 wait for the next call.
    // The result is 0 or less when the credited time has caught up with the count or is ahead of
    // it.
    const int minutes = (timeCount - savedRunTime) / intervalTime;
    if (minutes <= 0) return;
    AddCoin(minutes);
    savedRunTime += minutes * intervalTime;
    // After a failed time check the stored total is ahead of this run's own count, and must not fall back to it.
    Prefs::SetInt(kSaveRunTime, Prefs::GetInt(kSaveRunTime) + minutes * intervalTime);
}

void ExpeditionSystem::AddCoin(int minutes) {
    for (Reward& reward : rewardList) {
        reward.rewardEarned = Counts::Add(reward.rewardEarned, std::int64_t{minutes} * reward.rewardPerMinutes);
    }
    SaveReward();
}

int ExpeditionSystem::GetReward(RewardType type, bool isEarned) const {
    const auto reward = std::ranges::find(rewardList, type, &Reward::rewardType);
    if (reward == rewardList.end()) return 0;
    return isEarned ? reward->rewardEarned : reward->rewardPerMinutes;
}

void ExpeditionSystem::SaveReward() const {
    for (const Reward& reward : rewardList) Prefs::SetInt(EarnedKey(reward.rewardType), reward.rewardEarned);
}

void ExpeditionSystem::LoadReward() {
    for (Reward& reward : rewardList) reward.rewardEarned = Prefs::GetInt(EarnedKey(reward.rewardType));
    // The first kind's key stands for all, as SaveReward writes them together. It is missing when,
    // for example, the begin time came from the shared record but this device has no earnings. The
    // list must not be empty, or at() throws.
    if (Prefs::HasKey(EarnedKey(rewardList.at(0).rewardType))) return;
    DebugLogger::Log("Expedition Load Missing, Reset Data");
    ResetExpedition();
}

// ---- Claims

void ExpeditionSystem::Claim() {
    // Both payments read rewardEarned, so they must come before the reset that sets it to 0.
    Pay(&Reward::rewardEarned);
    PlayerInfo::instance->AddExp(static_cast<float>(GetReward(RewardType::Exp, true)));
    ResetExpedition();
}

void ExpeditionSystem::QuickClaim() {
    Prefs::SetInt(kSaveQuickClaimCount, ++currentQuickClaim);
    // Past midnight in a game left open the count is still the day before's, and stays dated so: only a start moves
    // it to a new day, which then begins at 0.
    const bool dayBefore = quickClaimDay && *quickClaimDay < DateTime::Today();
    Prefs::SetString(kSaveQuickClaimTime, dayBefore ? quickClaimDay->ToText() : DateTime::Now().ToText());
    Pay(&Reward::quickRewardEarned);
    PlayerInfo::instance->AddExp(kQuickClaimExp);
    MissionManager::instance->SaveDataAPI();
}

// The member pointer lets both claims share this code: one passes the earned amounts, the other
// the quick ones. Kinds with an amount of 0 get a line too.
void ExpeditionSystem::Pay(int Reward::* amount) const {
    std::vector<RewardItems> lines;
    for (const Reward& reward : rewardList)
        lines.push_back({reward.rewardTypes, reward.rewardIcon, reward.*amount, ""});
    CreditAndShow(lines);
}

int ExpeditionSystem::MaxQuickClaimCount() const {
    const float perk =
        IsSubscribed() ? MonthlySubManager::instance->GetSubscribeData(SubscriptionPerks::QuickClaim) : 0;
    // The perk's fraction is dropped: 2.5 gives 3 + 2 = 5 claims.
    const int maxQuickClaim = maxQuickClaimNormal + static_cast<int>(perk);
    DebugLogger::Log(fmt::format("Max Quick Claim: {} - Subs: {}", maxQuickClaim, perk));
    return maxQuickClaim;
}

void ExpeditionSystem::ResetNewExp() {
    Begin();
    currentQuickClaim = 0;
}

void ExpeditionSystem::ResetExpedition() {
    // The request is not awaited, so Begin does not depend on its reply. The record is sent after
    // Begin, once the new times are stored.
    Start(GetTimeFromAPI(false));
    Begin();
    MissionManager::instance->SaveDataAPI();
}

void ExpeditionSystem::Begin() {
    Prefs::SetInt(kSaveTimeBegin, serverTime);
    Prefs::SetInt(kSaveRunTime, 0);
    savedRunTime = timeCount = 0;
    for (Reward& reward : rewardList) reward.rewardEarned = 0;
    SaveReward();
    StartCooldown();
}

void ExpeditionSystem::StartCooldown() {
    // The preference holds the moment when the cooldown ends, the field the seconds left. Started
    // at 5000 it stores 5600, and a restart at 5400 finds 200 left.
    Prefs::SetInt(kSaveCooldownTime, serverTime + maxCooldownTime);
    cooldownTime = maxCooldownTime;
}

// ---- The mirror

bool ExpeditionSystem::BeganAfter(const std::string& recordedBegin) const {
    // An unreadable recorded time counts as 0, so any dated expedition on the device is newer.
    return Prefs::GetInt(kSaveTimeBegin) > TryParseInt(recordedBegin).value_or(0);
}

// These getters read the preferences, not the live counters, so the run time is that of the last
// credited minute.
std::string ExpeditionSystem::GetSavedTimeBegin() const { return ToText(Prefs::GetInt(kSaveTimeBegin)); }
std::string ExpeditionSystem::GetSavedRunTime() const { return ToText(Prefs::GetInt(kSaveRunTime)); }
std::string ExpeditionSystem::GetSavedCooldownTime() const { return ToText(Prefs::GetInt(kSaveCooldownTime)); }
std::string ExpeditionSystem::GetSavedQuickClaimTime() const { return Prefs::GetString(kSaveQuickClaimTime); }
std::string ExpeditionSystem::GetCurrentQuickClaim() const { return ToText(Prefs::GetInt(kSaveQuickClaimCount)); }

void ExpeditionSystem::SetSavedTimeBegin(const std::string& text) {
    const int begin = TryParseInt(text).value_or(0);
    // Compared before the new time is written. Otherwise 7200 seconds credited to the old
    // expedition would beat a recorded 600 in SetSavedRunTime, and 6600 seconds would go unpaid.
    if (begin != Prefs::GetInt(kSaveTimeBegin)) Prefs::SetInt(kSaveRunTime, 0);  // it was another expedition's
    Prefs::SetInt(kSaveTimeBegin, begin);
}

// The record is not sent for every minute that is credited, so its run time is often behind the device's earnings.
void ExpeditionSystem::SetSavedRunTime(const std::string& text) {
    // With 1800 seconds stored and 1200 recorded, taking the record's value would pay ten minutes
    // twice.
    Prefs::SetInt(kSaveRunTime, std::max(Prefs::GetInt(kSaveRunTime), TryParseInt(text).value_or(0)));
}

void ExpeditionSystem::SetSavedCooldownTime(const std::string& text) { StoreIfNumber(kSaveCooldownTime, text); }

void ExpeditionSystem::SetSavedQuickClaimTime(const std::string& text) {
    if (!text.empty()) Prefs::SetString(kSaveQuickClaimTime, text);
}

void ExpeditionSystem::SetCurrentQuickClaim(const std::string& text) { StoreIfNumber(kSaveQuickClaimCount, text); }
