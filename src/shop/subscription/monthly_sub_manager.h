// The monthly subscription and its perks.
#pragma once

#include "engine/scene/object.h"

ENUM(SubscriptionPerks, Ads, Diamond, QuickClaim, Expedition, InstantDiamond)

class MonthlySubManager : public Component {
public:
    static inline Ref<MonthlySubManager> instance;

    bool onSubscribe = false;

    void LoadSubData();
    float GetSubscribeData(SubscriptionPerks perks);
    void SubsFromMailbox(const std::string& mailId);

    DESCRIBE(MonthlySubManager, Component, STATE(onSubscribe))

private:
    void OnCreate() override;
};
