// Closes the mask over the screen, has the SceneController swap the scenes, and opens it again.
#pragma once

#include "engine/scene/object.h"

class AudioPlayer;

class TransitionManager : public Component {
public:
    Ref<Object> iconMask;  // the hole: at scale 0 the screen is covered
    Ref<AudioPlayer> audioPlayer;

    DESCRIBE(TransitionManager, Component, FIELDS(iconMask, audioPlayer))

private:
    void OnStart() override;
    Routine Transition();
};
