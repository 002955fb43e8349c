#include "menu/tutorial/tutorial_game_play_controller.h"

#include "engine/base/log.h"

REGISTER(TutorialGamePlayController)

void TutorialGamePlayController::TutorialCheck() { NotBuiltYet("TutorialGamePlayController::TutorialCheck"); }
