/*
 * Copies the tutorial's state, shows the pause button only outside the tutorial, and halts the
 * game for the opening talk of the first run.
 */
#include "menu/tutorial/tutorial_game_play_controller.h"

#include "core/scenes/scene_controller.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/game_manager.h"

REGISTER(TutorialGamePlayController)

void TutorialGamePlayController::TutorialCheck() {
    sceneController = SceneController::instance;
    tutorialManager = TutorialManager::Instance();
    currIndex = tutorialManager->tutorialIndex;
    onTutorial = tutorialManager->onTutorial;
    if (pauseButton) pauseButton->SetActive(!onTutorial);
    if (!onTutorial || currIndex != TutorialStep::kFirstRun) return;
    // The assigned game comes before the global one; with neither, the talk still plays.
    if (const Ref<GameManager> game = gameManager ? gameManager : GameManager::instance) game->onPause = true;
    tutorialManager->PlayDialog("Dialog_1");
}
