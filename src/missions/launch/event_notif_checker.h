// Lights the main menu's two dots while a launch mission waits to be claimed.
#pragma once

#include "engine/scene/object.h"

class EventNotifChecker : public Component {
public:
    Ref<Object> mainNotif;    // on the button that slides the events out
    Ref<Object> launchNotif;  // on the launch missions' own entry

    void CheckLaunchMission();

    DESCRIBE(EventNotifChecker, Component, FIELDS(mainNotif, launchNotif))
};
