// Draws the day's challenge, counts down to its end, and applies its effects to a run.
#pragma once

#include "engine/scene/object.h"
#include "stages/challenge/challenge_mode_effect_data.h"

class EnemiesManager;
class GameManager;
class PlayerDetail;
struct WorldModeData;

// The effects of one difficulty of the courage test.
struct CourageDebuffList {
    std::vector<Shared<ChallengeModeEffectData>> courageDebuffEffect;

    DESCRIBE_RECORD(CourageDebuffList, FIELDS(courageDebuffEffect))
};

namespace ChallengePrefs {

inline constexpr const char* kStageIndex = "SavedChallengeStageIndex";
inline constexpr const char* kBuff = "SavedBuff";
inline constexpr const char* kDebuff = "SavedDebuff";

}  // namespace ChallengePrefs

class ChallengeModeManager : public Component {
public:
    Shared<WorldModeData> challengeWorldData;  // the day's stage
    std::vector<Shared<WorldModeData>> challengeWorldDataList;
    Ref<PlayerDetail> playerDetail;
    Ref<GameManager> gameManager;
    Ref<EnemiesManager> enemiesManager;
    bool onChallengeCount = false;
    float targetTime = 0;  // the end of the day on the engine's clock
    float remainingTime = 0;
    std::string formattedText;
    std::vector<Shared<ChallengeModeEffectData>> activeEffect;  // the buffs, then the debuffs
    int activeBuffCount = 1, activeDebuffCount = 1;
    std::string savedBuff;
    static constexpr const char* savedBuffString = ChallengePrefs::kBuff;
    std::string savedDebuff;
    static constexpr const char* savedDebuffString = ChallengePrefs::kDebuff;
    std::vector<Shared<ChallengeModeEffectData>> challengeBuffEffectList, challengeDebuffEffectList;
    int diffDebuffIndex = 0;  // the courage difficulty chosen last
    std::vector<CourageDebuffList> courageDebuffList;

    void StartChallengeCheck();
    void ResetCountdown();
    void CountChallengeTimer();
    float& ReminingTime() { return remainingTime; }
    void ResetBuffAndDebuff();
    void SetupActiveEffect();
    void SaveSelectedBuffAndDebuff();
    void LoadSelectedBuffAndDebuff();
    void SetupWorldDataRotation(bool generate);
    void ApplyingBuffDebuff(const std::vector<Shared<ChallengeModeEffectData>>& effect);
    template <typename T>
    static void ShuffleList(std::vector<T>& list);

    // "02h 05m", "04m 09s" or "07s".
    static std::string FormatRemaining(float seconds);

    DESCRIBE(ChallengeModeManager, Component,
             FIELDS(challengeWorldData, challengeWorldDataList, activeBuffCount, activeDebuffCount,
                    challengeBuffEffectList, challengeDebuffEffectList, courageDebuffList),
             STATE(onChallengeCount, targetTime, remainingTime, formattedText, activeEffect, savedBuff, savedDebuff,
                   diffDebuffIndex),
             ACTIONS(StartChallengeCheck, SetupActiveEffect, LoadSelectedBuffAndDebuff))

private:
    void OnFrame() override { CountChallengeTimer(); }
    // Appends up to `count` effects of the pool that are not chosen yet, and returns their keys.
    std::string Draw(const std::vector<Shared<ChallengeModeEffectData>>& pool, int& count);
    void Load(const std::string& saved, const std::vector<Shared<ChallengeModeEffectData>>& pool);
    void Apply(const Shared<ChallengeModeEffectData>& effect);
};
