// The seven days of launch missions.
#pragma once

#include "core/global_enum.h"
#include "engine/scene/object.h"

class LaunchMissionManager : public Component {
public:
    static inline Ref<LaunchMissionManager> instance;

    void LaunchMissionCheck(GlobalEnum::MissionTaskTypes taskTypes, int value);

    DESCRIBE(LaunchMissionManager, Component)

private:
    void OnCreate() override;
};
