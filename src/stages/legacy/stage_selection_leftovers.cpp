// What the stage carousel still has of its older reward view. Nothing in the game calls it.
#include "core/record/player_info.h"
#include "core/rewards/reward_object.h"
#include "stages/selection/stage_selection_manager.h"

void StageSelectionManager::CloseStageReward() {
    // The exchange empties the member before the first view is destroyed, so the list never holds
    // destroyed views and a second call finds nothing to do. The loop keeps the old list alive
    // until it ends.
    for (const Ref<Object>& view : std::exchange(rewardViewList, {})) view->Destroy();
    if (rewardViewPanel) rewardViewPanel->SetActive(false);
}

// Pays one reward straight into the player's record, with nothing shown or noted as claimed.
void StageSelectionManager::GetReward(RewardType rewardType, int rewardAmount) {
    using GlobalEnum::CurrencyType, GlobalEnum::GachaCurrencyType;
    PlayerInfo& player = *PlayerInfo::instance;
    switch (rewardType) {
        case RewardType::Coins: return player.SetCurrencyAdd(CurrencyType::Coin, rewardAmount);
        case RewardType::Gems: return player.SetCurrencyAdd(CurrencyType::Gems, rewardAmount);
        case RewardType::SilverKey: return player.SetKeys(GachaCurrencyType::SilverKey, rewardAmount);
        case RewardType::GoldKey: return player.SetKeys(GachaCurrencyType::GoldKey, rewardAmount);
        case RewardType::Energy: return player.SetEnergy(rewardAmount);
        case RewardType::Essense: return player.AddPlayerEssence(static_cast<float>(rewardAmount));
        // The three scroll kinds share one call and differ by position: weapon, armor, accessory.
        // The zeros leave the other two unchanged.
        case RewardType::WeaponScroll: return player.SetScollAdd(rewardAmount, 0, 0);
        case RewardType::ArmorScroll: return player.SetScollAdd(0, rewardAmount, 0);
        case RewardType::AccScroll: return player.SetScollAdd(0, 0, rewardAmount);
        // Other reward types are dropped without a message.
        default: return;
    }
}
