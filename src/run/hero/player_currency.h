// What the hero gathers in a run, and the cards by which the result screen credits it.
#pragma once

#include "engine/scene/object.h"

class PlayerCurrency : public Component {
public:
    float playerCoin = 0;
    float playerKillCount = 0;
    int diamondAmount = 0;
    int wpnAmount = 0, armAmount = 0, accAmount = 0;  // scrolls

    // LeprechaunBasket adds its share.
    void AddPlayerCoin(float value);
    // It may go below 0.
    void UsePlayerCoin(float value) { playerCoin -= value; }
    float GetPlayerCoin() const { return playerCoin; }
    void AddPlayerKillCount(float value);
    void AddPlayerKillType(int type);
    void AddDiamond(int value) { diamondAmount += value; }
    void WpnAdd(int value) { wpnAmount += value; }
    void ArmAdd(int value) { armAmount += value; }
    void AccAdd(int value) { accAmount += value; }
    int WpnAmount() const { return wpnAmount; }
    int ArmAmount() const { return armAmount; }
    int AccAmount() const { return accAmount; }

    // ---- The rewards of a won run

    int minScroll = 3, maxScroll = 9;  // the roll stays below the second
    float essenceBaseDrop = 100;
    float essenceMultiplier = 1.04f;  // for each stage
    int essenceAmount = 0;
    float expAmount = 0;

    // These two add.
    int SetMinScroll(int value) { return minScroll += value; }
    int SetMaxScroll(int value) { return maxScroll += value; }
    void SetupScroll();
    // By the selected stage, so call it before the result screen selects the next.
    void SetupEssenceMaxMin();
    // Credits the account experience at once.
    void SetupExp();

    // Credits what the cards of a won run will show, at the result's start, so that a game closed before they come in
    // keeps the loot of a stage that it recorded as won. The cards then credit nothing more.
    void CreditReward();
    Routine SpawnReward();
    Routine SpawnRewardTutorial();

    DESCRIBE(PlayerCurrency, Component, FIELDS(minScroll, maxScroll, essenceBaseDrop, essenceMultiplier),
             STATE(playerCoin, playerKillCount, diamondAmount, wpnAmount, armAmount, accAmount, essenceAmount,
                   expAmount, rewardCredited))

private:
    bool rewardCredited = false;
};
