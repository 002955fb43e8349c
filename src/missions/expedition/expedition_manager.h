// The idle rewards of the expedition.
#pragma once

#include "engine/scene/object.h"

class ExpeditionManager : public Component {
public:
    Ref<Object> expQCBtnParent;

    void UpdateTextEarn();

    DESCRIBE(ExpeditionManager, Component)
};
