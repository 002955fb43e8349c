/*
 * Turns a press on a chest into a list of grades. DrawFromChest raises both counters for each pull
 * and hands the pity by reference to the rule of that chest, which may reset it and returns a drop
 * or nothing. The key chests ask SureKeyDrop first and roll only if it gives nothing. Pulls that
 * gave nothing are replaced at the end by DropMissing, which leaves the counters alone.
 */
#include "equipment/gacha/gacha_rules.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "core/debug_logger.h"
#include "engine/base/random.h"

namespace {

using Pool = GachaDrop::Pool;
using Pull = std::optional<GachaDrop>;

constexpr int kRollEnd = 100;
constexpr int kLowestCoinRoll = 8, kLowestEliteRoll = 3, kLowestEarlySpecialRoll = 10;
constexpr int kLuckyCoinRoll = 10;  // a roll up to this restarts the coin chest's count of ten
constexpr int kSoftPity = 50;       // from this pull on, the special chests roll from 0
constexpr int kSureEvery = 10;

GachaDrop DropOf(const EquipmentChangeDrop& chest, int row, Pool pool = Pool::Normal) {
    return {static_cast<int>(chest.pullChangePercent.at(row).equipmentRarity), pool};
}

// Expects ascending percentages and takes the first above the roll: with 10, 40 and 100, a roll of
// 25 gives row 1.
std::optional<int> RowByThreshold(const EquipmentChangeDrop& chest, int roll) {
    for (int row = 0; row < std::ssize(chest.pullChangePercent); ++row) {
        if (chest.pullChangePercent[row].equipmentPercent > roll) return row;
    }
    return std::nullopt;
}

// A roll on the edge of a band hits no row.
std::optional<int> RowByBand(const EquipmentChangeDrop& chest, int roll) {
    // Widths of 5, 15 and 80 make bands 0-5, 5-20 and 20-100: a roll of 4 hits row 0, 12 hits row
    // 1, and 5 hits none.
    int start = 0;
    for (int row = 0; row < std::ssize(chest.pullChangePercent); ++row) {
        const int end = start + chest.pullChangePercent[row].equipmentPercent;
        if (start < roll && roll < end) return row;
        start = end;
    }
    return std::nullopt;
}

Pull SureKeyDrop(const EquipmentChangeDrop& chest, int& pity, Pool topPool) {
    // `pity` already counts this pull. The threshold is tested before the tens, so with a
    // threshold of 80 the 80th pull gives the top row, while the 70th gives the second and keeps
    // the count.
    if (pity >= chest.PityThreshold()) {
        pity = 0;
        DebugLogger::Log("Gacha Got From Pity");
        return DropOf(chest, 0, topPool);
    }
    if (pity % kSureEvery == 0) return DropOf(chest, 1);
    return std::nullopt;
}

Pull CoinGacha(const EquipmentChangeDrop& chest, int& pity) {
    if (pity % kSureEvery == 0) {
        pity = 0;
        return DropOf(chest, 0);
    }
    const int roll = Random::Int(kLowestCoinRoll, kRollEnd);
    const std::optional<int> row = RowByThreshold(chest, roll);
    if (!row) return std::nullopt;
    // Depends on the roll, not on the row that it hit.
    if (roll <= kLuckyCoinRoll) pity = 0;
    return DropOf(chest, *row);
}

Pull EliteGacha(const EquipmentChangeDrop& chest, int& pity) {
    if (const Pull sure = SureKeyDrop(chest, pity, Pool::Normal)) return sure;
    const std::optional<int> row = RowByBand(chest, Random::Int(kLowestEliteRoll, kRollEnd));
    if (!row) return std::nullopt;
    if (*row == 0) pity = 0;
    return DropOf(chest, *row);
}

// Luck does not reset this chest's pity.
Pull SpecialGacha(const EquipmentChangeDrop& chest, int& pity, Pool topPool) {
    if (const Pull sure = SureKeyDrop(chest, pity, topPool)) return sure;
    // Before the 50th pull a roll starts at 10, so a top band no wider than 10 cannot be hit by
    // luck.
    const int lowestRoll = pity < kSoftPity ? kLowestEarlySpecialRoll : 0;
    const std::optional<int> row = RowByBand(chest, Random::Int(lowestRoll, kRollEnd));
    if (!row) return std::nullopt;
    if (*row != 0) return DropOf(chest, *row);
    DebugLogger::Log("Gacha Got NOT From Pity");
    return DropOf(chest, 0, topPool);
}

Pull PullOnce(GachaChest kind, const EquipmentChangeDrop& chest, int& pity) {
    if (kind == GachaChest::Coin) return CoinGacha(chest, pity);
    if (kind == GachaChest::Elite) return EliteGacha(chest, pity);
    return SpecialGacha(chest, pity, kind == GachaChest::Themed ? Pool::ThemedSSS : Pool::SSS);
}

// Every chest tops up as the coin chest rolls, and counts nothing for it.
void DropMissing(const EquipmentChangeDrop& chest, int pulls, std::vector<GachaDrop>& drops) {
    DebugLogger::Log(fmt::format("Kurang ({}) - ({}) = {}", drops.size(), pulls, pulls - std::ssize(drops)));
    // If even the lowest roll finds no row, no higher one can, and the loop below would never end.
    if (!RowByThreshold(chest, kLowestCoinRoll)) throw std::logic_error("No row of this chest can fill a missed pull");
    while (std::ssize(drops) < pulls) {
        const std::optional<int> row = RowByThreshold(chest, Random::Int(kLowestCoinRoll, kRollEnd));
        if (row) drops.push_back(DropOf(chest, *row));
    }
}

}  // namespace

std::vector<GachaDrop> DrawFromChest(GachaChest kind, const EquipmentChangeDrop& chest, PityCounter& counter,
                                     int pulls) {
    std::vector<GachaDrop> drops;
    for (int i = 0; i < pulls; ++i) {
        ++counter.pulls;
        ++counter.pity;
        if (const Pull drop = PullOnce(kind, chest, counter.pity)) drops.push_back(*drop);
    }
    DebugLogger::Log(fmt::format("Pity ({}) - Pull ({})", counter.pity, counter.pulls));
    // The replacements go to the end of the list, so a drop's place need not match its pull.
    if (std::ssize(drops) < pulls) DropMissing(chest, pulls, drops);
    return drops;
}
