// Schedules the local notification that energy is full again.
#pragma once

#include "engine/scene/object.h"

class GameNotifiactionHandler : public Component {
public:
    void StartLocalNotif();

    DESCRIBE(GameNotifiactionHandler, Component)
};
