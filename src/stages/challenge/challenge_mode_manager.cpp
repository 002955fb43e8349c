/*
 * Picks the day's stage and effects, keeps them in preferences, and applies effects to a run.
 * SetupActiveEffect draws from the buff and debuff pools and stores the keys;
 * LoadSelectedBuffAndDebuff rebuilds the list from them. Both put buffs into activeEffect before
 * debuffs, an order the challenge screen reads by position. Apart from that, each frame recomputes
 * the time left in the day. ApplyingBuffDebuff works on the list it is given, not on activeEffect.
 */
#include "stages/challenge/challenge_mode_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "combat/enemies/enemies_manager.h"
#include "core/debug_logger.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/strings.h"
#include "run/game_manager.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_status.h"
#include "run/stage/world_mode_data.h"
#include "skills/offers/skill_level_up.h"

REGISTER(ChallengeModeManager)

using GlobalEnum::ChallengeModeEffect;

namespace {

constexpr int kSecondsPerHour = 3600, kSecondsPerMinute = 60;

bool IsChosen(const std::vector<Shared<ChallengeModeEffectData>>& chosen, const Shared<ChallengeModeEffectData>& e) {
    return std::ranges::find(chosen, e) != chosen.end();
}

}  // namespace

void ChallengeModeManager::StartChallengeCheck() {
    if (const Ref<PlayerStatus> hero = Find<PlayerStatus>()) playerDetail = hero->object->Get<PlayerDetail>();
    enemiesManager = Find<EnemiesManager>();
    onChallengeCount = true;
    ResetCountdown();
}

void ChallengeModeManager::ResetCountdown() {
    const DateTime now = DateTime::Now();
    const DateTime endOfDay = now.Date().AddHours(23).AddMinutes(59).AddSeconds(59);
    // The day's end is moved onto the engine's clock, so a frame needs only a subtraction. At
    // 21:00:00 it lies 10799 seconds ahead.
    targetTime = Time::Now() + static_cast<float>((endOfDay - now).TotalSeconds());
}

void ChallengeModeManager::CountChallengeTimer() {
    remainingTime = targetTime - Time::Now();
    // targetTime starts at 0, so the first frame also lands here if StartChallengeCheck has not
    // run. formattedText keeps its old words, so readers must check remainingTime first.
    if (remainingTime <= 0) return ResetCountdown();
    formattedText = FormatRemaining(remainingTime);
}

std::string ChallengeModeManager::FormatRemaining(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int hours = whole / kSecondsPerHour;
    // Evaluated left to right: for 7500 seconds, 7500 % 3600 is 300, and 300 / 60 is 5 minutes,
    // after the 2 hours above.
    const int minutes = whole % kSecondsPerHour / kSecondsPerMinute;
    const int rest = whole % kSecondsPerMinute;
    if (hours > 0) return fmt::format("{:02}h {:02}m", hours, minutes);
    if (minutes > 0) return fmt::format("{:02}m {:02}s", minutes, rest);
    return fmt::format("{:02}s", rest);
}

void ChallengeModeManager::ResetBuffAndDebuff() {
    // Only the stored strings change; savedBuff, savedDebuff and activeEffect keep their values.
    Prefs::SetString(savedBuffString, "");
    Prefs::SetString(savedDebuffString, "");
}

void ChallengeModeManager::SetupActiveEffect() {
    // Buffs go first so that they lead the debuffs in activeEffect. Draw appends, so effects
    // already there stay and are not drawn again.
    savedBuff = Draw(challengeBuffEffectList, activeBuffCount);
    savedDebuff = Draw(challengeDebuffEffectList, activeDebuffCount);
    SaveSelectedBuffAndDebuff();
}

// An effect listed twice, or in both pools, is drawn once: the day then has fewer effects rather than no end.
std::string ChallengeModeManager::Draw(const std::vector<Shared<ChallengeModeEffectData>>& pool, int& count) {
    // The count is the manager's own field, so a request for 5 from a pool of 3 lowers it to 3 for
    // later draws too. A null entry counts towards that size but is skipped below.
    count = std::clamp(count, 0, static_cast<int>(pool.size()));
    std::vector<Shared<ChallengeModeEffectData>> copy = pool;
    ShuffleList(copy);
    std::vector<std::string> keys;
    for (const Shared<ChallengeModeEffectData>& effect : copy) {
        if (std::ssize(keys) == count) break;
        if (!effect || IsChosen(activeEffect, effect)) continue;
        activeEffect.push_back(effect);
        keys.push_back(effect->EffectID);
    }
    return Join(keys);
}

void ChallengeModeManager::SaveSelectedBuffAndDebuff() {
    Prefs::SetString(savedBuffString, savedBuff);
    Prefs::SetString(savedDebuffString, savedDebuff);
}

void ChallengeModeManager::LoadSelectedBuffAndDebuff() {
    // Unlike a draw, a load starts from an empty list, so repeating it does not double the
    // effects.
    activeEffect.clear();
    savedBuff = Prefs::GetString(savedBuffString, savedBuff);
    savedDebuff = Prefs::GetString(savedDebuffString, savedDebuff);
    Load(savedBuff, challengeBuffEffectList);
    Load(savedDebuff, challengeDebuffEffectList);
}

void ChallengeModeManager::Load(const std::string& saved, const std::vector<Shared<ChallengeModeEffectData>>& pool) {
    for (const std::string& key : Split(saved)) {
        const auto matches = [&](const Shared<ChallengeModeEffectData>& e) {
            return e && EqualsIgnoreCase(e->EffectID, key);
        };
        // A key whose effect has left the pool is logged and skipped; the others still load.
        if (std::ranges::none_of(pool, matches)) {
            DebugLogger::Log(key + " is not in the list.");
            continue;
        }
        DebugLogger::Log(key + " is in the list!");
        std::ranges::copy_if(pool, std::back_inserter(activeEffect), matches);
    }
}

// A stored index that the list no longer reaches takes the first stage, as a missing one does.
void ChallengeModeManager::SetupWorldDataRotation(bool generate) {
    const int count = static_cast<int>(challengeWorldDataList.size());
    if (count == 0) {
        DebugLogger::Error("There are no challenge stages");
        challengeWorldData = {};
        return;
    }
    int index = Prefs::GetInt(ChallengePrefs::kStageIndex, 0);
    if (generate) {
        // The upper bound must be exclusive, or at(index) below could throw. The stored index is a
        // position, so reordering the list changes the stage it means.
        index = Random::Int(0, count);
        Prefs::SetInt(ChallengePrefs::kStageIndex, index);
    } else if (index < 0 || index >= count) {
        DebugLogger::Warning(fmt::format("Challenge stage {} is not in the list", index));
        index = 0;
        Prefs::SetInt(ChallengePrefs::kStageIndex, index);
    }
    challengeWorldData = challengeWorldDataList.at(index);
}

template <typename T>
void ChallengeModeManager::ShuffleList(std::vector<T>& list) {
    // Each pass swaps a random one of the first n elements into the last of those places and then
    // leaves it there: with 4 elements, k is 0 to 3, then 0 to 2, then 0 to 1.
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = Random::Int(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

// The template's body is in this source file, so another element type used elsewhere needs its own
// line here.
template void ChallengeModeManager::ShuffleList(std::vector<Shared<ChallengeModeEffectData>>&);

void ChallengeModeManager::ApplyingBuffDebuff(const std::vector<Shared<ChallengeModeEffectData>>& effect) {
    // The game manager is kept once found, while hero and enemies are looked up anew on each call.
    if (!gameManager) gameManager = GameManager::instance;
    playerDetail = gameManager->GetPlayerStatus()->object->Get<PlayerDetail>();
    enemiesManager = Find<EnemiesManager>();
    for (const Shared<ChallengeModeEffectData>& one : effect) {
        if (one) Apply(one);
    }
}

void ChallengeModeManager::Apply(const Shared<ChallengeModeEffectData>& effect) {
    DebugLogger::Log("Limit Active: " + effect->EffectID);
    // A lambda, so the scene is searched only for the three effects that need the offer.
    const auto skillOffer = [] { return Find<SkillLevelUp>(); };
    switch (effect->challengeEffect) {
        case ChallengeModeEffect::PlayerATK: return playerDetail->SetAtkBonusModifier(effect->AtkPercentage);
        case ChallengeModeEffect::PlayerHP: return playerDetail->SetHpBonusModifier(effect->HpPercentage);
        case ChallengeModeEffect::PlayerDEF: return playerDetail->SetDefBonusModifier(effect->DefPercentage);
        case ChallengeModeEffect::UpgradeWeapon: return skillOffer()->SetBuffDebuffWp(*effect);
        case ChallengeModeEffect::ActiveSkill: return skillOffer()->SetBuffDebuffActive(*effect);
        case ChallengeModeEffect::PassiveSkill: return skillOffer()->SetBuffDebuffPassive(*effect);
        case ChallengeModeEffect::EnemyATK:
        case ChallengeModeEffect::EnemyHP:
        case ChallengeModeEffect::EnemyMSPEED: return enemiesManager->SetChallengeMode(effect, effect->challengeAspect);
        case ChallengeModeEffect::FreeShield:
        case ChallengeModeEffect::RandomPoisonPool: return;
        case ChallengeModeEffect::FreeRevive: ++gameManager->freeRevive; return;
        case ChallengeModeEffect::Blackout: return gameManager->EnableBlackout(effect->scalingPercentage);
        case ChallengeModeEffect::DoubleElite: enemiesManager->doubleElite = true; return;
        default: DebugLogger::Warning("Unknown Challenge Effect");
    }
}
