// Opens the guided run with its first dialogue, and hides the pause button during it.
#pragma once

#include "engine/scene/object.h"

class GameManager;
class SceneController;
class TutorialManager;

class TutorialGamePlayController : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<Object> pauseButton;
    Ref<SceneController> sceneController;
    Ref<TutorialManager> tutorialManager;
    int currIndex = 0;

    bool OnTutorial() const { return onTutorial; }
    void TutorialCheck();

    DESCRIBE(TutorialGamePlayController, Component, FIELDS(gameManager, pauseButton), STATE(onTutorial, currIndex))

private:
    bool onTutorial = false;
};
