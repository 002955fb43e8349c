// Opens or closes a scene after a delay in seconds. With no delay, it is asked for as soon as the routine starts.
#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace Wildmarch::Common {

class SceneAdditive {
public:
    static Routine OpenSceneAdditiveWithDelay(std::string sceneName, float delay);
    static Routine CloseSceneAdditiveWithDelay(std::string sceneName, float delay);
};

}  // namespace Wildmarch::Common
