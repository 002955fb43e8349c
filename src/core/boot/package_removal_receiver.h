// Keeps the package's own broadcast receiver registered while the application runs.
#pragma once

#include "engine/scene/component.h"

class PackageRemovalReceiver : public Component {
    DESCRIBE(PackageRemovalReceiver, Component)

private:
    void OnStart() override;
    void OnQuit() override;
};
