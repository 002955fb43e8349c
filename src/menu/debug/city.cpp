/*
 * Finds the block with the smallest summed distance to the three facilities and logs its index at
 * the start. Each facility gets its own list of nearest distances, and the lists are added up per
 * block.
 */
#include "menu/debug/city.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/debug_logger.h"

REGISTER(City)

void Block::Require(const std::string& name) const {
    // Also keeps the assignment in UpdateFacilityAvailability from adding a new name to the map.
    if (!Facilities.contains(name))
        throw std::invalid_argument("Facility '" + name + "' does not exist in this block.");
}

bool Block::IsFacilityAvailable(const std::string& name) const {
    Require(name);
    return Facilities.at(name);
}

void Block::UpdateFacilityAvailability(const std::string& name, bool available) {
    Require(name);
    Facilities[name] = available;
}

void City::OnStart() {
    // The totals for these blocks are 5, 4, 2, 2 and 2, so index 2 is logged.
    Blocks = {
        {false, false, true}, {true, false, false}, {true, false, true}, {false, false, true}, {false, true, true}};
    DebugLogger::Log("Best Block: " + std::to_string(BlockWithSmallestTotalDistance()));
}

std::vector<int> City::CalculateFacilityDistance(const std::string& facility) const {
    std::vector<int> distances(Blocks.size(), std::numeric_limits<int>::max());
    for (int place = 0; place < std::ssize(Blocks); ++place) {
        if (!Blocks[place].IsFacilityAvailable(facility)) continue;
        for (int k = 0; k < std::ssize(Blocks); ++k) distances[k] = std::min(distances[k], std::abs(k - place));
    }
    return distances;
}

int City::BlockWithSmallestTotalDistance() const {
    // Wider than int, because a facility that no block has adds the largest int to each total.
    std::vector<std::int64_t> totals(Blocks.size());
    for (const char* facility : {"gym", "store", "school"}) {
        const std::vector<int> distances = CalculateFacilityDistance(facility);
        for (std::size_t k = 0; k < totals.size(); ++k) totals[k] += distances[k];
    }
    return static_cast<int>(std::ranges::min_element(totals) - totals.begin());
}
