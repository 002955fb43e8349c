// Counts runs and kills towards the piggy bank.
#pragma once

#include "core/singleton.h"

class PiggyBankManager : public Singleton<PiggyBankManager> {
public:
    int playCount = 0;

    void AddPiggyPlayCount();
    void AddPiggyKill(int value);
    void PiggyCheck();
    bool GetNotification();

    DESCRIBE(PiggyBankManager, Component)
};
