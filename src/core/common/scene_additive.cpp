/*
 * Loads or closes a scene after a delay; at zero or less it does not wait. Names are taken by
 * value to outlast the wait.
 */
#include "core/common/scene_additive.h"

#include "engine/scene/scenes.h"

namespace Wildmarch::Common {

Routine SceneAdditive::OpenSceneAdditiveWithDelay(std::string sceneName, float delay) {
    if (delay > 0) co_await Seconds(delay);
    Scenes::Load(sceneName);
}

Routine SceneAdditive::CloseSceneAdditiveWithDelay(std::string sceneName, float delay) {
    if (delay > 0) co_await Seconds(delay);
    Scenes::Close(sceneName);
}

}  // namespace Wildmarch::Common
