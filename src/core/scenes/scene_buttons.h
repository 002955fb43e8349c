// Components that let a scene's buttons open and close scenes.
#pragma once

#include <string>

#include "engine/scene/object.h"

class MainMenuManager;
class MissionManager;
class TutorialManager;

class CommonManager : public Component {
public:
    // The text is a scene's name, a blank and a delay in seconds: "Shop 0.5". Without a delay it happens at once.
    void OpenSceneAdditive(const std::string& text);
    void CloseSceneAdditive(const std::string& text);
    static std::string SplitStringResult(int index, const std::string& separator, const std::string& text);

    DESCRIBE(CommonManager, Component, ACTIONS(OpenSceneAdditive, CloseSceneAdditive))
};

// The close buttons of the menu's screens, and the refreshing of the menu behind them.
class TestBackScene : public Component {
public:
    void CloseThisScene(const std::string& sceneName);
    void CheckCloseShop();
    void OpenSceneAdv(const std::string& sceneName);
    void UpdateMainMenuNotif();
    void TutorialUpdate();

    DESCRIBE(TestBackScene, Component,
             ACTIONS(CloseThisScene, CheckCloseShop, OpenSceneAdv, UpdateMainMenuNotif, TutorialUpdate))

private:
    void OnStart() override;

    Ref<MainMenuManager> menuManager;
    Ref<MissionManager> missionManager;
    Ref<TutorialManager> tutorialManager;
};
