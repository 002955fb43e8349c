/*
 * Registers the carrier component, with the full WorldModeData type included.
 */
#include "stages/map/world_mode_carrier.h"

#include "run/stage/world_mode_data.h"

REGISTER(WorldModeCarrier)
