/*
 * Keeps a claim as parallel lists of kinds and amounts, and credits each line to PlayerInfo as it
 * is added. AddCurrencyReward appends the line first, then hands the amount to the code for that
 * kind. The lists grow until ClearList empties them, so a new claim has to begin with that call.
 * The Give methods leave the lists alone.
 */
#include "core/rewards/reward_manager.h"

#include "core/debug_logger.h"
#include "core/record/player_info.h"

REGISTER(RewardManager)

using GlobalEnum::CurrencyType;
using GlobalEnum::GachaCurrencyType;

namespace {

// Any change of coins, also by none, saves the record and refreshes the equipment's upgrade marks.
void SaveAndRefreshMarks() { PlayerInfo::instance->SetCurrencyAdd(CurrencyType::Coin, 0); }

}  // namespace

void RewardManager::ClearList() {
    DebugLogger::Log("Clear Reward List");
    // Both lists are emptied together, because a kind and its amount share one index.
    rewards.clear();
    rewardAmount.clear();
}

void RewardManager::AddCurrencyReward(GlobalEnum::RewardTypes reward, int amount) {
    // Listed before the switch, so that a kind which is not credited here still appears in the
    // claim.
    rewards.push_back(reward);
    rewardAmount.push_back(amount);
    switch (reward) {
        using enum GlobalEnum::RewardTypes;
        case COIN: GiveCoin(amount); break;
        case DIAMOND: GiveDiamond(amount); break;
        case SILVERKEY: GiveSilverKey(amount); break;
        case GOLDKEY: GiveGoldKey(amount); break;
        case ARMORSCROLL: GiveArmorScroll(amount); break;
        case ACCESSORIESSCROLL: GiveAccScroll(amount); break;
        case WEAPONSCROLL: GiveWeaponScroll(amount); break;
        case ESSENCE: GiveEssence(amount); break;
        case ENERGY: GiveEnergy(amount); break;
        case SKILLGEM: PlayerInfo::instance->AddSkillGem(amount); break;
        // Returns instead of breaking: nothing was credited, so no write is asked for.
        default: DebugLogger::Log("There is no type of the reward added yet: " + NameOf(reward)); return;
    }
    // A claim is often held by the server or the preferences at once: a kill in the save's wait would lose its pay.
    PlayerInfo::instance->WriteAtFrameEnd();
}

void RewardManager::GiveCoin(int amount) { PlayerInfo::instance->SetCurrencyAdd(CurrencyType::Coin, amount); }

void RewardManager::GiveDiamond(int amount) { PlayerInfo::instance->SetCurrencyAdd(CurrencyType::Gems, amount); }

void RewardManager::GiveSilverKey(int amount) { PlayerInfo::instance->SetKeys(GachaCurrencyType::SilverKey, amount); }

void RewardManager::GiveGoldKey(int amount) { PlayerInfo::instance->SetKeys(GachaCurrencyType::GoldKey, amount); }

// SetScollAdd takes the weapon, armor and accessories amounts in that order, so each scroll method
// fills one place and passes 0 for the other two.
void RewardManager::GiveArmorScroll(int amount) { PlayerInfo::instance->SetScollAdd(0, amount, 0); }

void RewardManager::GiveAccScroll(int amount) { PlayerInfo::instance->SetScollAdd(0, 0, amount); }

void RewardManager::GiveWeaponScroll(int amount) { PlayerInfo::instance->SetScollAdd(amount, 0, 0); }

void RewardManager::GiveEssence(int amount) {
    PlayerInfo::instance->AddPlayerEssence(static_cast<float>(amount));
    SaveAndRefreshMarks();
}

void RewardManager::GiveEnergy(int amount) { PlayerInfo::instance->AddEnergy(amount); }
