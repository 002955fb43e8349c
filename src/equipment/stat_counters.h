// Labels that count towards a hero's or an item's attack, defence and health.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

class Label;
struct EquipmentStats;

// Attack, defence and health: the order in which every screen lists them.
using StatValues = std::array<int, 3>;

StatValues WholeStats(const EquipmentStats& stats);

class StatCounters {
public:
    // Takes the place of the counts that are still running. They slow down as they near their targets.
    void Restart(Component& host, const std::vector<Ref<Label>>& labels, StatValues from, StatValues to,
                 float duration);

private:
    std::array<RoutineHandle, 3> counts;
};
