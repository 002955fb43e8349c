// Takes the progress reports of every feature, and keeps the mission record on the server.
#pragma once

#include "core/global_enum.h"
#include "engine/scene/object.h"

class MissionManager : public Component {
public:
    static inline Ref<MissionManager> instance;

    void CheckMissionProgress(GlobalEnum::MissionTaskTypes missionTaskTypes, int value);
    void CheckMissionProgress(GlobalEnum::MissionTaskTypes missionTaskTypes, GlobalEnum::CurrencyType currencyType,
                              int value);
    void CheckAchievementKill(int type);
    void CheckMissionComplete();
    void SaveDataAPI();
    void SaveKillDataAPI();
    std::int64_t GetLoginData(int index);

    DESCRIBE(MissionManager, Component)

private:
    void OnCreate() override;
};
