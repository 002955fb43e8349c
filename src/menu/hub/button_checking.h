// The gate of a menu button: whether its screen may open.
#pragma once

#include "engine/scene/object.h"

class ButtonChecking : public Component {
public:
    bool onOffline = false;               // the screen needs the server, which does not answer
    bool onRequire = false;               // the screen is not unlocked yet
    Ref<Object> lockedLook, offlineLook;  // optional; shown while the flag is set
    // Marked offline only while a check of the server waits for its first answer, which is not yet a sign of being
    // offline: a tap then waits for that answer.
    bool awaitingCheck = false;

    DESCRIBE(ButtonChecking, Component, FIELDS(onOffline, onRequire, lockedLook, offlineLook), STATE(awaitingCheck))

private:
    void OnLateFrame() override;

    float offlineTime = 0;  // seconds
};
