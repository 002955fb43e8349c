// The menu's question whether to take up an interrupted run.
#pragma once

#include "engine/scene/object.h"

class PanelResumeGameplay : public Component {
public:
    Ref<Object> panelResume, loadingObj, popUpObj;

    void ResumeGameplay();
    void CancelResume();

    DESCRIBE(PanelResumeGameplay, Component, FIELDS(panelResume, loadingObj, popUpObj),
             ACTIONS(ResumeGameplay, CancelResume))

private:
    void OnEnable() override;
    void ShowQuestion(bool shown);
    Routine Ask();
    Routine Resume();
    Routine Discard();
};
