/*
 * Stores the chosen courage-test stats and difficulty index for the run to read.
 */
#include "stages/progress/world_mode_carrier.h"

#include "run/stage/world_mode_data.h"

REGISTER(WorldModeCarrier)

void WorldModeCarrier::SetupCourageTestCarrierData(int index, Shared<CourageStatus> stats) {
    courageStatus = std::move(stats);
    difficultyIndex = index;
}
