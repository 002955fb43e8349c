// The growth funds: which the player owns and how many of each fund's rows are claimed, as the server keeps them.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class GrowthFundController;
class PlayerInfo;

struct GrowthFundRewardInfo {
    GlobalEnum::RewardTypes rewardTypes{};
    int value = 0;
    Sprite icon;

    DESCRIBE_RECORD(GrowthFundRewardInfo, FIELDS(rewardTypes, value, icon))
};

struct GrowthFundInfo {
    std::string fundId;  // the free one is "fund_basic"
    std::string fundIap;
    std::string fundName;
    std::string fundPrice;                                // shown on the free fund
    std::vector<GrowthFundRewardInfo> growthFundRewards;  // row r for account level r + 1

    DESCRIBE_RECORD(GrowthFundInfo, FIELDS(fundId, fundIap, fundName, fundPrice, growthFundRewards))
};

struct FundSaveData {
    std::string fundId;
    int buy = 0;
    int claimCount = 0;  // rows claimed, which is the highest account level paid

    DESCRIBE_RECORD(FundSaveData, FIELDS(fundId, buy, claimCount))
};

// Entry i is fund i's.
struct FundSaveDataList {
    std::vector<FundSaveData> saveDatas;

    DESCRIBE_RECORD(FundSaveDataList, FIELDS(saveDatas))
};

class GrowthFundManager : public Component {
public:
    static inline Ref<GrowthFundManager> instance;
    static constexpr const char* kBasicFund = "fund_basic";

    std::vector<Shared<GrowthFundInfo>> growthFundList;
    FundSaveDataList ownedDataList;
    Ref<GrowthFundController> fundController;
    std::string nameTemp, buyedFund;  // the fund being bought
    bool onLoaded = true;
    // Some load since the start has come back. Until then the defaults are only shown: claiming or buying on them
    // would pay rows again and send defaults over funds bought elsewhere.
    bool serverLoaded = false;

    void LoadFundData();
    // A bought fund with a row that the account level has reached and that is not claimed.
    bool GetNotification();
    bool GetOnLoad() const { return onLoaded; }
    const std::vector<Shared<GrowthFundInfo>>& GetFundInfo() const { return growthFundList; }
    FundSaveDataList& GetFundData() { return ownedDataList; }
    // A fund's entry, or that fund's default while the list lacks it.
    FundSaveData EntryOf(int fund) const;
    // The claimed count never falls.
    void SetClaimed(const std::string& id, int claim);
    void SetBuy(const std::string& id);
    void CreateDefault();
    void SaveFundAPI(bool buy);
    static std::string GetMd5Hash(const std::string& input);

    DESCRIBE(GrowthFundManager, Component, FIELDS(growthFundList),
             STATE(ownedDataList, nameTemp, buyedFund, onLoaded, serverLoaded))

private:
    void OnCreate() override;
    Routine LoadFundAPI();
    Routine SaveFund(bool buy);
    // The counted entries, one per fund, in a new list.
    void KeepCountedEntries();
    // Raises the entries to what this device saved and the server has not confirmed; true when they were behind.
    bool CatchUpWithUnsent();
};
