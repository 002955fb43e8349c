// When the player leaves the game, schedules the local notification that energy is full again.
#pragma once

#include <string>

#include "engine/scene/object.h"

class GameNotifiactionHandler : public Component {
public:
    std::string title = "Energy is full!";
    std::string desc = "The tide is coming in. Pavo is rested and ready for the next stage.";

    void StartLocalNotif();

    DESCRIBE(GameNotifiactionHandler, Component, FIELDS(title, desc))

private:
    void OnFocus(bool hasFocus) override;
};
