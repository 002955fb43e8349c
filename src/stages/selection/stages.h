// The card of one stage.
#pragma once

#include "engine/scene/object.h"

class Stages : public Component {
public:
    void SetToMainMenu();

    DESCRIBE(Stages, Component)
};
