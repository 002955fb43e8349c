// The stage's clock: seconds of play, held while the run is paused and while a boss is out.
#pragma once

#include "engine/scene/object.h"

class GameplayUIManager;

class StageTime : public Component {
public:
    float time = 0;
    bool isEventTime = false;  // a boss holds the clock
    float endTime = 0;         // of the timeline's last entry

    // Ties the clock to the display's time bar. The StageEventManager beside it gives the bar's length.
    void SetTimer();
    float GetTime() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    bool& IsEventTime() { return isEventTime; }

    DESCRIBE(StageTime, Component, STATE(time, isEventTime, endTime))

private:
    void OnFrame() override;
    void SetupBossTimerBar();

    Ref<GameplayUIManager> gameplayUiManager;
};
