// The expedition's clock and idle earnings. Each kind of reward accrues by the minute, for ten hours at most.
//
// The times are preferences, mirrored in the shared mission record. The earnings are kept on the device alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/global_enum.h"
#include "core/rewards/reward_object.h"
#include "engine/scene/object.h"
#include "engine/text/dates.h"

class ExpeditionSystem : public Component {
public:
    struct Reward {
        RewardType rewardType{};                // names its preference, and picks its rate
        GlobalEnum::RewardTypes rewardTypes{};  // what it is paid as
        Sprite rewardIcon;
        int rewardPerMinutes = 0;
        int rewardEarned = 0;
        int quickRewardEarned = 0;

        DESCRIBE_RECORD(ExpeditionSystem::Reward,
                        FIELDS(rewardType, rewardTypes, rewardIcon, rewardPerMinutes, rewardEarned, quickRewardEarned))
    };

    static inline Ref<ExpeditionSystem> instance;

    // In seconds.
    static constexpr int maxTime = 36000, maxCooldownTime = 600, intervalTime = 60;
    static constexpr int maxQuickClaimNormal = 3;

    std::vector<Reward> rewardList;
    std::string serverTimeText;

    // Asks the server's time. With `isStart` it then credits the time away and starts the clock.
    Routine GetTimeFromAPI(bool isStart);
    // Until then nothing is restored, and nothing may be claimed or reset.
    bool IsClockRunning() const { return clock.IsRunning(); }

    // Neither checks that it is allowed.
    void Claim();
    void QuickClaim();
    // Begins a new expedition, and drops the earnings.
    void ResetNewExp();

    // The earnings of a kind, or else its rate a minute.
    int GetReward(RewardType type, bool isEarned) const;
    int GetQuickReward(RewardType type) const;
    // For every kind of that type: the rate from a base rate unless `rpm` is negative, and the earnings unless
    // `earned` is.
    void SetReward(RewardType type, int rpm, int earned);
    void SetQuickReward(RewardType type, int value);
    static int RatePerMinute(RewardType type, int accountLevel, bool subscribed);
    static int RateFromBase(RewardType type, int base, bool subscribed);
    int Timers() const { return timeCount; }
    bool IsTimeLimit() const { return timeCount >= maxTime; }
    bool IsCooldown() const { return cooldownTime > 0; }
    int CooldownTime() const { return cooldownTime; }
    int QuickClaimCount() const { return currentQuickClaim; }
    int MaxQuickClaimCount() const;

    // ---- The mirror in the shared mission record. Set the begin time before the run time.

    // The record is out of date: the save that followed this expedition's beginning never arrived.
    bool BeganAfter(const std::string& recordedBegin) const;
    std::string GetSavedTimeBegin() const;
    std::string GetSavedRunTime() const;
    std::string GetSavedCooldownTime() const;
    std::string GetSavedQuickClaimTime() const;
    std::string GetCurrentQuickClaim() const;
    void SetSavedTimeBegin(const std::string& text);
    void SetSavedRunTime(const std::string& text);
    void SetSavedCooldownTime(const std::string& text);
    void SetSavedQuickClaimTime(const std::string& text);
    void SetCurrentQuickClaim(const std::string& text);

    DESCRIBE(ExpeditionSystem, Component, FIELDS(rewardList),
             STATE(serverTimeText, serverTime, savedRunTime, timeCount, cooldownTime, currentQuickClaim))

private:
    void OnCreate() override;

    void Resume(const std::string& serverDate);
    void ResumeWithoutServer();
    void CheckQuickClaimDay(const std::string& serverDate);
    void Tick();
    void CoinPerMinutes();
    void GetCoinEveryMinutes();
    void AddCoin(int minutes);

    void Pay(int Reward::* amount) const;
    void Begin();
    void StartCooldown();
    void ResetExpedition();
    void SaveReward() const;
    void LoadReward();

    int serverTime = 0;    // Unix seconds: the last reply's, moved on by the clock. 0 after a failed check.
    int timeCount = 0;     // seconds of this expedition
    int savedRunTime = 0;  // those of them that are credited
    int cooldownTime = 0;
    int currentQuickClaim = 0;
    std::optional<DateTime> quickClaimDay;  // the local day that the quick claims are counted on, once known
    RoutineHandle clock;
};
