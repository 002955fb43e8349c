// Coins by the hour, from before the expedition. No scene holds it, and nothing reads the coins that it hands out.
#pragma once

#include "engine/scene/component.h"

class PatrolSystem : public Component {
public:
    float countdownTimer = 0;     // seconds to the next addition
    float patrolInterval = 3600;  // seconds
    int currentCoins = 0;
    int maxCoinsPerHour = 5000;
    int maxTotalCoins = 120000;
    bool isMaxCoinsReached = false;
    double currentResourceRemainingTime = 0;  // seconds to the next addition, as found at the start

    void AddCoins(int amount);
    void TakeAllCoins();

    DESCRIBE(PatrolSystem, Component, FIELDS(patrolInterval, maxCoinsPerHour, maxTotalCoins),
             STATE(countdownTimer, currentCoins, isMaxCoinsReached, currentResourceRemainingTime),
             ACTIONS(AddCoins, TakeAllCoins))

private:
    void OnStart() override { CalculateRemainingTime(); }
    void OnFrame() override;
    void CalculateRemainingTime();
    void Schedule(double seconds);
    void SaveData() const;
};
