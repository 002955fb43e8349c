// The shop's weapon trials.
#pragma once

#include "engine/scene/object.h"

class RateUpTrialManager : public Component {
public:
    void CheckingTrialStatus();

    DESCRIBE(RateUpTrialManager, Component)
};
