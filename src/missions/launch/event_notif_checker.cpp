#include "missions/launch/event_notif_checker.h"

#include "engine/base/log.h"

REGISTER(EventNotifChecker)

void EventNotifChecker::CheckLaunchMission() { NotBuiltYet("EventNotifChecker::CheckLaunchMission"); }
