#include "run/hero/player_currency.h"

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_object.h"
#include "engine/base/random.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "missions/board/mission_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_detail.h"
#include "run/run_prefs.h"
#include "run/stage/stage_progress.h"
#include "stages/progress/world_mode_carrier.h"

REGISTER(PlayerCurrency)

namespace {

constexpr float kCardInterval = 0.15f;  // seconds

Ref<GameplayUIManager> Display() { return GameManager::instance->gameplayUIManager; }

Routine ShowCard(RewardType type, RarityReward rarity, float amount) {
    PlayEffect("SFXUnlock");
    Display()->SpawnRewardObject(type, rarity, amount);
    co_await Seconds(kCardInterval);
}

Routine ShowScrollCard(RewardType type, int amount) {
    if (amount != 0) co_await ShowCard(type, RarityReward::Common, static_cast<float>(amount));
}

}  // namespace

void PlayerCurrency::AddPlayerCoin(float value) {
    const float bonus = std::rint(object->Get<PlayerDetail>()->buffBasket / 100 * value);
    playerCoin += bonus + value;
    Display()->UpdateCoinValue(playerCoin);
}

void PlayerCurrency::AddPlayerKillCount(float value) {
    playerKillCount += value;
    Display()->UpdateKillCountValue(playerKillCount);
    if (const auto missions = MissionManager::instance) {
        missions->CheckMissionProgress(GlobalEnum::MissionTaskTypes::Kill, static_cast<int>(value));
    }
}

void PlayerCurrency::AddPlayerKillType(int type) {
    if (const auto missions = MissionManager::instance)
        missions->CheckAchievementKill(static_cast<GlobalEnum::EnemiesType>(type));
}

void PlayerCurrency::SetupScroll() {
    const int total = Random::Int(minScroll, maxScroll);
    const int weapon = Random::Int(0, total + 1);
    const int armor = Random::Int(0, total - weapon + 1);
    wpnAmount += weapon;
    armAmount += armor;
    accAmount += total - weapon - armor;
}

void PlayerCurrency::SetupEssenceMaxMin() {
    const auto stage = static_cast<float>(Prefs::GetInt(RunPrefs::kStageIndex) + 1);
    const float base = essenceBaseDrop * std::pow(essenceMultiplier, stage);
    essenceAmount = static_cast<int>(Random::Float(base * 0.5f, base * 1.5f));
}

void PlayerCurrency::SetupExp() {
    const auto level = static_cast<float>(Find<StageProgress>()->worldModeCarrier->stageLevel);
    expAmount = (level * 0.2f + level * level * level * 0.1f) + level;
    PlayerInfo::instance->AddExp(expAmount);
}

Routine PlayerCurrency::SpawnReward() {
    if (diamondAmount != 0) {
        co_await ShowCard(RewardType::Gems, RarityReward::Epic, static_cast<float>(diamondAmount));
    } else {
        co_await Seconds(kCardInterval);
    }
    co_await ShowScrollCard(RewardType::WeaponScroll, wpnAmount);
    co_await ShowScrollCard(RewardType::ArmorScroll, armAmount);
    co_await ShowScrollCard(RewardType::AccScroll, accAmount);
    co_await ShowCard(RewardType::Essense, RarityReward::Elit, static_cast<float>(essenceAmount));
    co_await ShowCard(RewardType::Exp, RarityReward::Common, expAmount);
    co_await ShowCard(RewardType::Coins, RarityReward::Common, playerCoin);
}

Routine PlayerCurrency::SpawnRewardTutorial() {
    co_await ShowCard(RewardType::Coins, RarityReward::Common, 10000);
    co_await ShowCard(RewardType::Essense, RarityReward::Elit, 200);
    co_await ShowCard(RewardType::WeaponScroll, RarityReward::Common, 10);
    for (int item = 0; item < 3; ++item) co_await ShowCard(RewardType::Equipment, RarityReward::Common, 1);
    co_await ShowCard(RewardType::Gems, RarityReward::Epic, 100);
}
