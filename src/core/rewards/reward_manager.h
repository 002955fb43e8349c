// Credits rewards to the player's record, and keeps the current claim for the pop-ups to show.
//
//     rewards->ClearList();
//     rewards->AddCurrencyReward(RewardTypes::COIN, 500);
//     PopUpController::Instance()->ShowStandardReward();
#pragma once

#include <vector>

#include "core/global_enum.h"
#include "core/singleton.h"

class RewardManager : public Singleton<RewardManager> {
public:
    std::vector<GlobalEnum::RewardTypes> rewards;
    std::vector<int> rewardAmount;  // parallel to `rewards`

    void ClearList();
    // Lists the line and credits it at once. ALLSCROLL, EQUIPMENT, SUBSCRIBE, REVIVALTOKEN, ACCEXP, COSTUMES and FRAME
    // are only listed: their callers credit them.
    void AddCurrencyReward(GlobalEnum::RewardTypes reward, int amount);
    const std::vector<GlobalEnum::RewardTypes>& GetAllReward() const { return rewards; }
    const std::vector<int>& GetAllRewardAmount() const { return rewardAmount; }

    // These credit without listing.
    void GiveCoin(int amount);
    void GiveDiamond(int amount);
    void GiveSilverKey(int amount);
    void GiveGoldKey(int amount);
    void GiveArmorScroll(int amount);
    void GiveAccScroll(int amount);
    void GiveWeaponScroll(int amount);
    void GiveEssence(int amount);
    void GiveEnergy(int amount);

    DESCRIBE(RewardManager, Component, STATE(rewards, rewardAmount), ACTIONS(ClearList))
};
