// Lights the launch missions' notification dots.
#pragma once

#include "engine/scene/object.h"

class EventNotifChecker : public Component {
public:
    void CheckLaunchMission();

    DESCRIBE(EventNotifChecker, Component)
};
