// Opens the guided run with its first dialogue, and hides the pause button during it.
#pragma once

#include "engine/scene/object.h"

class TutorialGamePlayController : public Component {
public:
    void TutorialCheck();

    DESCRIBE(TutorialGamePlayController, Component)
};
