// The shop's weapon trials: a stage to play with a lent weapon, and a reward in gems once it is cleared.
#pragma once

#include <vector>

#include "core/rewards/reward_items.h"
#include "engine/scene/object.h"

class Button;
class MainMenuManager;
class RateUpTrialManager;
class ShopManager;
struct EquipmentInfo;
struct WorldModeData;

// On a trial's claim button: what the trial pays.
class TrialButton : public Component {
public:
    std::vector<RewardItems> rewardItem;
    Ref<RateUpTrialManager> rateUpTrialManager;

    void ClaimTrial(int index);

    DESCRIBE(TrialButton, Component, FIELDS(rewardItem), ACTIONS(ClaimTrial))

private:
    void OnStart() override;
};

class RateUpTrialManager : public Component {
public:
    std::vector<Shared<WorldModeData>> trialModeData;
    std::vector<Shared<EquipmentInfo>> trialWeapons;  // the weapon that each stage lends
    std::vector<Ref<Button>> trialButton;             // paired with the stages; each has a label among its children
    Ref<ShopManager> shopManager;
    Ref<MainMenuManager> mainMenuManager;

    // Labels each claim button: "IN PROGRESS", "CLAIM" or "CLAIMED".
    void CheckingTrialStatus();
    void StartTrialMode(int index);
    void ClaimTrialReward(int index, const std::vector<RewardItems>& lines);

    DESCRIBE(RateUpTrialManager, Component, FIELDS(trialModeData, trialWeapons, trialButton), ACTIONS(StartTrialMode))

private:
    void OnCreate() override;
    // The record's status of the trial, found by its code; "" when it has none.
    static std::string StatusOf(const std::string& code);
};
