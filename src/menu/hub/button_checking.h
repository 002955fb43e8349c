// The gate of a menu button: whether its screen may open.
#pragma once

#include "engine/scene/object.h"

class ButtonChecking : public Component {
public:
    bool onOffline = false;               // the screen needs the server, which does not answer
    bool onRequire = false;               // the screen is not unlocked yet
    Ref<Object> lockedLook, offlineLook;  // optional; shown while the flag is set

    DESCRIBE(ButtonChecking, Component, FIELDS(onOffline, onRequire, lockedLook, offlineLook))

private:
    void OnLateFrame() override;

    float offlineTime = 0;  // seconds
};
