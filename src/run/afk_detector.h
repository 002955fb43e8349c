// Pauses a run whose hero has not moved for a while.
#pragma once

#include "engine/scene/object.h"

class AfkDetector : public Component {
public:
    Ref<Object> panelAFK;
    Ref<Object> player;
    float timer = 60;  // seconds between two looks at the hero
    float currTimer = 0;
    bool onCheck = false;

    void ResumeGame();
    // Looks at the hero now.
    void PauseGame();
    void SetOnCheck(bool value) { onCheck = value; }

    DESCRIBE(AfkDetector, Component, FIELDS(panelAFK, player, timer), STATE(currTimer, onCheck), ACTIONS(ResumeGame))

private:
    void OnStart() override;
    void OnFrame() override;
    Routine BeginWithRun();
    Routine Scan();
    void CountAgain();

    Vec3 lastPos;
};
