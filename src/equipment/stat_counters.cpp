/*
 * Animates three labels from old stat values to new ones, with one routine per stat. Restart stops
 * the routine kept in each slot before starting its successor, so two never write to the same
 * label.
 */
#include "equipment/stat_counters.h"

#include "engine/base/clock.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_info.h"

namespace {

Routine CountToTarget(int currentNumber, int targetNumber, Ref<Label> counterText, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // The result feeds the next frame's blend: going from 0 to 100, a value of 50 at half time
        // becomes 75.
        currentNumber =
            RoundToInt(Lerp(static_cast<float>(currentNumber), static_cast<float>(targetNumber), elapsed / duration));
        counterText->SetText(currentNumber);
        co_await NextFrame();
    }
    // Ends on the exact target, even when a duration of zero skips the loop.
    counterText->SetText(targetNumber);
}

}  // namespace

StatValues WholeStats(const EquipmentStats& stats) {
    return {static_cast<int>(stats.attack), static_cast<int>(stats.defense), static_cast<int>(stats.hp)};
}

void StatCounters::Restart(Component& host, const std::vector<Ref<Label>>& labels, StatValues from, StatValues to,
                           float duration) {
    for (std::size_t stat = 0; stat < counts.size(); ++stat) {
        counts[stat].Stop();
        counts[stat] = host.Start(CountToTarget(from[stat], to[stat], labels.at(stat), duration));
    }
}
