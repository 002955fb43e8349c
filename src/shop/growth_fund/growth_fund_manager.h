// The growth funds' state.
#pragma once

#include "engine/scene/object.h"

class GrowthFundManager : public Component {
public:
    static inline Ref<GrowthFundManager> instance;

    bool onLoaded = true;

    bool GetNotification();

    DESCRIBE(GrowthFundManager, Component)

private:
    void OnCreate() override;
};
