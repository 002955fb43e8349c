// What the rows of missions, achievements and launch missions have in common. See templates/missions/rows.yaml.
#pragma once

#include "engine/scene/object.h"

class Label;
class Slider;

class TaskCard : public Component {
public:
    Ref<Slider> fillerProgress;
    Ref<Label> textProgress;
    Ref<Object> claimButton, goButton, claimedButton;

    bool GetClaimButtonStatus() const { return claimButton->IsActiveSelf(); }

    DESCRIBE(TaskCard, Component, FIELDS(fillerProgress, textProgress, claimButton, goButton, claimedButton))

protected:
    // Shows one of the three buttons. A row to claim moves to the top of its list, and a claimed one to the end.
    void ShowProgress(int progress, int target, bool claimed);

    // Where the go buttons lead.
    static void Open(const char* scene);
    static void OpenShop();
    static void OpenChallenge();
    static void StartRun();
};
