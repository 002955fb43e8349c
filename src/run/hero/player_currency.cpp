/*
 * Counts what the hero gathers, rolls the extra rewards of a won run, and credits and shows them
 * as cards. The Setup methods have to run first, because the card list is built from the totals as
 * they stand. CreditReward and SpawnReward each build that list anew from the same fields, so the
 * fields must not change between the two calls. The flag rewardCredited carries the news from the
 * first to the second that the loot is already credited.
 */
#include "run/hero/player_currency.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_object.h"
#include "engine/base/counts.h"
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

// The cards of a list are all made, and credited unless the loot was credited before, in the frame that starts it, so
// that a game closed while they come in keeps every one; then they are shown one by one. The same reward given again
// joins its first card, which shows the sum, though each is credited on its own: an item is given once a credit.
struct Card {
    RewardType type;
    RarityReward rarity;
    float amount;
};

Routine ShowCards(std::vector<Card> list, bool credit = true) {
    std::vector<Ref<RewardObject>> cards;
    for (const Card& card : list) {
        const auto same = std::ranges::find_if(cards, [&card](Ref<RewardObject> made) {
            return made->rewardType == card.type && made->rarityReward == card.rarity;
        });
        if (same == cards.end()) {
            cards.push_back(Display()->MakeRewardObject(card.type, card.rarity, card.amount, credit));
            continue;
        }
        // MakeRewardObject is told by its last argument whether to credit, so only a repeated
        // reward is credited here.
        if (credit) RewardObject::Credit(card.type, card.amount);
        (*same)->rewardAmount += card.amount;
        (*same)->SetupRewardData2();
    }
    for (const Ref<RewardObject> card : cards) {
        PlayEffect("SFXUnlock");
        // An empty card is not shown, but its sound and its interval still take their turn.
        if (card) Display()->ShowRewardObject(*card);
        co_await Seconds(kCardInterval);
    }
}

// The cards of a won run, in their order.
std::vector<Card> WonRunCards(const PlayerCurrency& loot) {
    std::vector<Card> cards;
    if (loot.diamondAmount != 0) {
        cards.push_back({RewardType::Gems, RarityReward::Epic, static_cast<float>(loot.diamondAmount)});
    }
    const auto scroll = [&cards](RewardType type, int amount) {
        if (amount != 0) cards.push_back({type, RarityReward::Common, static_cast<float>(amount)});
    };
    scroll(RewardType::WeaponScroll, loot.wpnAmount);
    scroll(RewardType::ArmorScroll, loot.armAmount);
    scroll(RewardType::AccScroll, loot.accAmount);
    // From here on a card comes even for an amount of 0, unlike the gems and scrolls above.
    cards.push_back({RewardType::Essense, RarityReward::Elit, static_cast<float>(loot.essenceAmount)});
    cards.push_back({RewardType::Exp, RarityReward::Common, loot.expAmount});
    cards.push_back({RewardType::Coins, RarityReward::Common, loot.playerCoin});
    return cards;
}

}  // namespace

void PlayerCurrency::AddPlayerCoin(float value) {
    // The basket's percentage is rounded to whole coins: at 10, a pickup of 18 gives a bonus of 2
    // and adds 20, while a pickup of 4 gives no bonus.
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
    // The upper bound is excluded, so the + 1 lets one kind take all that is left. Of 7 scrolls, 3
    // for weapons leave a roll of 0 to 4 for armor, and 1 there leaves 3 for the last kind.
    const int weapon = Random::Int(0, total + 1);
    const int armor = Random::Int(0, total - weapon + 1);
    // Added to the scrolls gathered in the run, so a second call would put another roll on top.
    wpnAmount += weapon;
    armAmount += armor;
    accAmount += total - weapon - armor;
}

void PlayerCurrency::SetupEssenceMaxMin() {
    // The saved index counts from 0. With the default values, index 0 gives a base of 100 * 1.04 =
    // 104 and a roll from 52 to 156.
    const auto stage = static_cast<float>(Prefs::GetInt(RunPrefs::kStageIndex) + 1);
    const float base = essenceBaseDrop * std::pow(essenceMultiplier, stage);
    essenceAmount = Counts::FromAmount(Random::Float(base * 0.5f, base * 1.5f));
}

void PlayerCurrency::SetupExp() {
    const auto level = static_cast<float>(Find<StageProgress>()->worldModeCarrier->stageLevel);
    // Level 5 gives 1 + 12.5 + 5 = 18.5.
    expAmount = (level * 0.2f + level * level * level * 0.1f) + level;
    PlayerInfo::instance->AddExp(expAmount);
}

void PlayerCurrency::CreditReward() {
    // The exchange returns the old flag while setting it, so a repeated call credits nothing.
    if (std::exchange(rewardCredited, true)) return;
    for (const Card& card : WonRunCards(*this)) RewardObject::Credit(card.type, card.amount);
    PlayerInfo::instance->WriteAtFrameEnd();
}

Routine PlayerCurrency::SpawnReward() {
    // Reads and clears the flag in one step: after CreditReward the cards are only shown,
    // otherwise they credit as they are made. Call it once for a won run, since the cleared flag
    // lets a further call credit.
    const bool credit = !std::exchange(rewardCredited, false);
    if (diamondAmount == 0) co_await Seconds(kCardInterval);  // the gems' turn is kept even without their card
    co_await ShowCards(WonRunCards(*this), credit);
}

Routine PlayerCurrency::SpawnRewardTutorial() {
    std::vector<Card> cards{{RewardType::Coins, RarityReward::Common, 10000},
                            {RewardType::Essense, RarityReward::Elit, 200},
                            {RewardType::WeaponScroll, RarityReward::Common, 10}};
    // Three entries of 1 give three items; ShowCards joins them into one card with the amount 3.
    for (int item = 0; item < 3; ++item) cards.push_back({RewardType::Equipment, RarityReward::Common, 1});
    cards.push_back({RewardType::Gems, RarityReward::Epic, 100});
    co_await ShowCards(cards);
}
