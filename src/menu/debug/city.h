// An exercise: which block of a street is nearest to a gym, a store and a school?
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

class Block {
public:
    Block(bool gym, bool store, bool school) : Facilities{{"gym", gym}, {"store", store}, {"school", school}} {}

    // Both throw for any other name.
    bool IsFacilityAvailable(const std::string& name) const;
    void UpdateFacilityAvailability(const std::string& name, bool available);

private:
    void Require(const std::string& name) const;

    std::map<std::string, bool> Facilities;
};

class City : public Component {
public:
    std::vector<Block> Blocks;

    // For each block; the largest int when no block has it.
    std::vector<int> CalculateFacilityDistance(const std::string& facility) const;
    // The first of equals.
    int BlockWithSmallestTotalDistance() const;

    DESCRIBE(City, Component)

private:
    void OnStart() override;
};
