/*
 * Turns the rewards of one claim into pop-up lines and equipment items, credits them and shows
 * them together. The two Grant functions build the lists and hand them to CreditAndShow, which
 * credits first, then asks for the save and opens the pop-up. Revival tokens are the exception:
 * they are credited while the list is built.
 */
#include "missions/mission_rewards.h"

#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_manager.h"
#include "engine/base/random.h"
#include "menu/hub/main_menu_manager.h"

using GlobalEnum::CurrencyType;
using GlobalEnum::RewardTypes;

namespace {

RewardItems LineOf(RewardTypes type, const MissionRewardInfo& reward) {
    return {type, reward.rewardSprite, reward.rewardValue, ""};
}

// Any currency other than gems and revival tokens is shown and credited as coins.
RewardTypes KindOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Gems: return RewardTypes::DIAMOND;
        case CurrencyType::RevivalToken: return RewardTypes::REVIVALTOKEN;
        default: return RewardTypes::COIN;
    }
}

}  // namespace

void CreditAndShow(const PopUpController::Lines& lines, const PopUpController::Items& items) {
    const Ref<RewardManager> rewards = RewardManager::Instance();
    // The reward service is a shared instance, so its list is emptied before this claim's lines go
    // in.
    rewards->ClearList();
    for (const RewardItems& line : lines) rewards->AddCurrencyReward(line.rewardTypes, line.rewardValue);
    for (const auto& item : items) PlayerInfo::instance->AddnewEquipment(item);
    // Also when no line is one of the reward service's own, such as a box of revival tokens alone.
    PlayerInfo::instance->WriteAtFrameEnd();

    const Ref<PopUpController> popUps = PopUpController::Instance();
    popUps->ShowAllReward(lines, items, false);
    popUps->AddInvent2(lines, "mainmenu");
    // A claim can be paid where no main menu exists; then there is no bar to refresh.
    if (const auto menu = Find<MainMenuManager>()) menu->UpdateInventoryBar();
}

void GrantBoxRewards(const std::vector<MissionRewardInfo>& boxes, const std::vector<std::string>& equipmentIds) {
    constexpr int kRarity = static_cast<int>(GlobalEnum::GachaRarity::Common);
    PopUpController::Lines lines;
    PopUpController::Items items;
    for (const MissionRewardInfo& box : boxes) {
        if (box.rewardMission == RewardMission::Equipment) {
            // Here the value counts items: 3 makes three separate draws, so the same id can come
            // up twice, and 0 gives nothing.
            for (int i = 0; i < box.rewardValue; ++i) {
                items.push_back(EquipmentPlayer::Granted(Random::Pick(equipmentIds), kRarity));
            }
            continue;
        }
        lines.push_back(LineOf(KindOf(box.currencyType), box));
        // The reward service only lists tokens.
        if (box.rewardMission == RewardMission::Currency && box.currencyType == CurrencyType::RevivalToken) {
            PlayerInfo::instance->AddPlayerRevivalToken(box.rewardValue);
        }
    }
    CreditAndShow(lines, items);
}

void GrantTierRewards(const std::vector<MissionRewardInfo>& tiers) {
    PopUpController::Lines lines;
    for (const MissionRewardInfo& tier : tiers) {
        lines.push_back(
            LineOf(tier.currencyType == CurrencyType::Gems ? RewardTypes::DIAMOND : RewardTypes::COIN, tier));
    }
    CreditAndShow(lines, {});
}
