#include "menu/hub/game_notifiaction_handler.h"

#include "engine/base/log.h"

REGISTER(GameNotifiactionHandler)

void GameNotifiactionHandler::StartLocalNotif() { NotBuiltYet("GameNotifiactionHandler::StartLocalNotif"); }
