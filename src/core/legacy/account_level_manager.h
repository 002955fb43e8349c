// An account level of its own, on the record's curve. The game's account level is PlayerInfo's; nothing drives this.
#pragma once

#include <string>

#include "engine/scene/component.h"

class AccountLevelManager : public Component {
public:
    int accountLevel = 0;
    float currentExp = 0;
    int lastRewardLevelClaimed = 0;
    std::string account_level = "1,0";

    // Reads `account_level`, which is never written back.
    void LoadFromAPI();
    // Opens a pop-up for each level gained.
    void AddExp(float expValue);

    DESCRIBE(AccountLevelManager, Component, FIELDS(accountLevel, currentExp, lastRewardLevelClaimed, account_level),
             ACTIONS(LoadFromAPI, AddExp))
};
