// The main menu: the hub from which every screen and every run is opened.
#pragma once

#include "engine/scene/object.h"

class PanelResumeGameplay;
struct WorldModeData;

class MainMenuManager : public Component {
public:
    Ref<PanelResumeGameplay> panelResume;

    void UpdateInventoryBar();
    void UpdateCharacterHeadIcon();
    void UpdateMainMenuNotif();
    void ReConnect();
    void TutorialCheck();
    void OpenMenuAdditive(const std::string& sceneName);
    void ChangeShopContentKey(int shopContent);
    void RedirectFromShop();
    void HideMainMenuUI();
    void SlideEventMenu();
    void CloseMail();
    void StartGame();
    void ResumeGame();
    void StartGameplayTrialMode(Shared<WorldModeData> trialWorld);

    DESCRIBE(MainMenuManager, Component)
};
