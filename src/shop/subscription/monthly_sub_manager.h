// The monthly subscription: which one the player holds, its daily gems and the perks that other screens ask about.
#pragma once

#include <string>
#include <vector>

#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

ENUM(SubscriptionPerks, Ads, Diamond, QuickClaim, Expedition, InstantDiamond)

class GrowthFundManager;
class MonthlySubController;

struct SubscriptionRewards {
    std::string rewardName, rewardDesc;
    SubscriptionPerks perks{};
    Sprite icon;
    float quantity = 0;  // gems a day, gems once, or extra quick claims

    DESCRIBE_RECORD(SubscriptionRewards, FIELDS(rewardName, rewardDesc, perks, icon, quantity))
};

struct SubscriptionItemData {
    std::string apiCode;  // the server's; a subscription's id is this, "-" and a sequence number
    std::string iapCode;  // the store's
    std::string subId;    // "prem..." takes the premium look
    std::string subName;
    std::string subDesc, price;
    Sprite subIcon, subCover;
    std::vector<SubscriptionRewards> subscriptionRewards;

    DESCRIBE_RECORD(SubscriptionItemData,
                    FIELDS(apiCode, iapCode, subId, subName, subDesc, price, subIcon, subCover, subscriptionRewards))
};

struct SubscribeSaveData {
    std::string packId;
    int purchaseTime = 0;  // server time

    DESCRIBE_RECORD(SubscribeSaveData, FIELDS(packId, purchaseTime))
};

struct SubscribeSaveDataList {
    std::vector<SubscribeSaveData> saveDatas;

    DESCRIBE_RECORD(SubscribeSaveDataList, FIELDS(saveDatas))
};

class MonthlySubManager : public Component {
public:
    static inline Ref<MonthlySubManager> instance;
    static constexpr const char* KEY_REMOVE_ADS = "remove_ads";

    std::vector<Shared<SubscriptionItemData>> subscriptionItems;
    SubscribeSaveDataList ownedDataList;  // bought since the application started
    Shared<SubscriptionItemData> currentSubs;
    Ref<MonthlySubController> monthlySubController;  // the screen while it is open
    Ref<GrowthFundManager> growthFund;
    bool onSubscribe = false;
    std::string sub_id, sub_status, sub_duration = "0";
    std::string lastSubTemp;  // the id of an ended subscription seen since the start
    std::string subCode;
    int serverTime = 0;
    bool reload = false;

    // Each opening of the main menu; ends by loading the growth funds.
    void LoadSubData();
    void SubsFromMailbox(const std::string& mailId);
    // The current subscription's perk of that kind, or 0.
    float GetSubscribeData(SubscriptionPerks perks);
    Shared<SubscriptionItemData> GetSubsData(int i) const { return subscriptionItems.at(i); }
    std::string GetSubDuration() const;
    bool GetOnSubscribe() const { return onSubscribe; }
    // Whether the last load was read: until then nobody knows whether the player has a subscription, and none is sold.
    bool IsKnown() const { return known; }
    Shared<SubscriptionItemData> GetCurrSub() const { return currentSubs; }
    void ReLoadSubAfterBuy();
    // The store sold `offer` through the screen.
    void BuySubscription(Shared<SubscriptionItemData> offer, Ref<MonthlySubController> screen);
    void SaveSubscribeData(bool buy);
    static std::string GetMd5Hash(const std::string& input);

    DESCRIBE(MonthlySubManager, Component, FIELDS(subscriptionItems, growthFund),
             STATE(onSubscribe, sub_id, sub_status, sub_duration, lastSubTemp, subCode, serverTime, reload, known),
             ACTIONS(LoadSubData, ReLoadSubAfterBuy))

private:
    void OnCreate() override;
    Routine LoadSubscribeData();
    Routine LoadData();
    Routine Save(bool buy);
    Routine GiveGemsReward(bool buy);
    int DaysUsed() const;
    // After a load: sends again a purchase that the server has not recorded.
    void ResumeUnsentPurchase();
    // Whether the gems of the current subscription's purchase are still to be credited, and crediting them.
    bool OwesGems() const;
    void PayOwedGems();
    bool resendPurchase = false, purchaseResent = false;
    bool known = false;

    Sprite rewardIcon;  // of the perk last looked up
};
