// Keeps its object through every scene change. Only the first such object lives on.
#pragma once

#include "engine/base/game_static.h"
#include "engine/scene/object.h"

class DontDestroyThisObject : public Component {
    DESCRIBE(DontDestroyThisObject, Component)

private:
    void OnCreate() override;

    static inline GameStatic<bool> created;
};
