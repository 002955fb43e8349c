// Counts runs and kills towards the piggy bank, whose four packs open one after another.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "shop/growth_fund/growth_fund_manager.h"

class MissionManager;

struct PiggyPackInfo {
    std::string packId, packIapId, packName, packPrice;
    int packRequire = 0;  // kills
    int packDay = 0;      // days on sale
    std::vector<GrowthFundRewardInfo> packRewards;

    DESCRIBE_RECORD(PiggyPackInfo, FIELDS(packId, packIapId, packName, packPrice, packRequire, packDay, packRewards))
};

class PiggyBankManager : public Singleton<PiggyBankManager> {
public:
    static constexpr int kRunsToOpen = 5;
    static constexpr const char* kNothingBought = "0,0,0,0";

    std::vector<Shared<PiggyPackInfo>> piggyPackInfos;  // in the order they open
    int currKill = 0;
    int dayCount = 0;   // the live pack's period, 0 while none has begun
    int firstDate = 0;  // when that began, in server time; 0 while none has begun
    int playCount = 0;
    int lastIndex = 0;  // of the live pack
    std::string buyStatus = kNothingBought;

    void AddPiggyPlayCount();
    void AddPiggyKill(int value);
    void PiggyCheck();
    bool GetNotification();
    void SetDefault();
    void SavePiggy();

    const std::vector<Shared<PiggyPackInfo>>& GetPackInfo() const { return piggyPackInfos; }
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
    void SetPiggyLastIndex(int value);

    DESCRIBE(PiggyBankManager, Component, FIELDS(piggyPackInfos),
             STATE(currKill, dayCount, firstDate, playCount, lastIndex, buyStatus))
};
