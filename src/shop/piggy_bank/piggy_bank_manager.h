// Counts runs and kills towards the piggy bank.
#pragma once

#include "core/singleton.h"

class PiggyBankManager : public Singleton<PiggyBankManager> {
public:
    int currKill = 0;
    int dayCount = 0;   // the live pack's period
    int firstDate = 0;  // when that began, in server time
    int playCount = 0;
    int lastIndex = 0;  // of the live pack
    std::string buyStatus = "0,0,0,0";

    void AddPiggyPlayCount();
    void AddPiggyKill(int value);
    void PiggyCheck();
    bool GetNotification();

    // What the shared mission record stores.
    int GetPiggyKill() const { return currKill; }
    void SetPiggyKill(int value) { currKill = value; }
    int GetPiggyDay() const { return dayCount; }
    void SetPiggyDay(int value) { dayCount = value; }
    int GetPiggyTime() const { return firstDate; }
    void SetPiggyTime(int value) { firstDate = value; }
    const std::string& GetPiggyBuy() const { return buyStatus; }
    void SetPiggyBuy(std::string value) { buyStatus = std::move(value); }
    int GetPiggyPlayCount() const { return playCount; }
    void SetPiggyPlayCount(int value) { playCount = value; }
    int GetPiggyLastIndex() const { return lastIndex; }
    void SetPiggyLastIndex(int value) { lastIndex = value; }

    DESCRIBE(PiggyBankManager, Component)
};
