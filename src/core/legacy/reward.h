// Rewards as objects that give themselves. Claims go through RewardManager instead.
#pragma once

#include "core/debug_logger.h"
#include "core/global_enum.h"
#include "engine/data/describe.h"

struct Reward {
    virtual ~Reward() = default;
    virtual void Give() { DebugLogger::Log("Give Reward"); }
};

struct CurrencyReward : Reward {
    GlobalEnum::RewardTypes currencyType{};
    int amount = 0;

    void Give() override {}

    DESCRIBE_RECORD(CurrencyReward, FIELDS(currencyType, amount))
};
