// The chests and their odds: which grades a press gives. Which items they are is up to GachaShop.
#pragma once

#include <vector>

#include "core/global_enum.h"
#include "engine/data/describe.h"

struct PullChangePercent {
    GlobalEnum::GachaRarity equipmentRarity = GlobalEnum::GachaRarity::Common;
    int equipmentPercent = 0;  // the coin chest's are cumulative; the key chests' are the widths of their bands
    int equipmentPity = 0;     // read in the first row only: the pull that is sure to give it

    DESCRIBE_RECORD(PullChangePercent, FIELDS(equipmentRarity, equipmentPercent, equipmentPity))
};

// One chest. They are written in assets/data/equipment/chests.yaml.
struct EquipmentChangeDrop {
    GlobalEnum::GachaCurrencyType equipmentCurrencyType{};
    int onePullPrice = 0, tenPullPrice = 0;
    int oneKeyPrice = 0, tenKeyPrice = 0;  // in gems; the second only for a player who has no key
    // The top grade first. The second row is what every tenth pull of a key chest gives.
    std::vector<PullChangePercent> pullChangePercent;

    int PriceOf(int pulls) const { return pulls == 1 ? onePullPrice : tenPullPrice; }
    int PityThreshold() const { return pullChangePercent.at(0).equipmentPity; }

    DESCRIBE_RECORD(EquipmentChangeDrop, FIELDS(equipmentCurrencyType, onePullPrice, tenPullPrice, oneKeyPrice,
                                                tenKeyPrice, pullChangePercent))
};

enum class GachaChest { Coin, Elite, Special, Themed };

struct PityCounter {
    int pulls = 0;  // ever
    int pity = 0;   // since the last reset
};

struct GachaDrop {
    enum class Pool { Normal, SSS, ThemedSSS };

    int rarity = 1;
    Pool pool = Pool::Normal;
};

// Exactly `pulls` drops. A roll that hits no row is made up for at the end, by rules of its own.
std::vector<GachaDrop> DrawFromChest(GachaChest kind, const EquipmentChangeDrop& chest, PityCounter& counter,
                                     int pulls);
