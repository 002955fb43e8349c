#include "stages/selection/stages.h"

#include "engine/base/log.h"

REGISTER(Stages)

void Stages::SetToMainMenu() { NotBuiltYet("Stages::SetToMainMenu"); }
