#include "menu/hub/main_menu_manager.h"

#include "engine/base/log.h"

REGISTER(MainMenuManager)

void MainMenuManager::UpdateInventoryBar() { NotBuiltYet("MainMenuManager::UpdateInventoryBar"); }

void MainMenuManager::UpdateCharacterHeadIcon() { NotBuiltYet("MainMenuManager::UpdateCharacterHeadIcon"); }

void MainMenuManager::UpdateMainMenuNotif() { NotBuiltYet("MainMenuManager::UpdateMainMenuNotif"); }

void MainMenuManager::ReConnect() { NotBuiltYet("MainMenuManager::ReConnect"); }

void MainMenuManager::TutorialCheck() { NotBuiltYet("MainMenuManager::TutorialCheck"); }

void MainMenuManager::OpenMenuAdditive(const std::string&) { NotBuiltYet("MainMenuManager::OpenMenuAdditive"); }

void MainMenuManager::ChangeShopContentKey(int) { NotBuiltYet("MainMenuManager::ChangeShopContentKey"); }

void MainMenuManager::RedirectFromShop() { NotBuiltYet("MainMenuManager::RedirectFromShop"); }

void MainMenuManager::HideMainMenuUI() { NotBuiltYet("MainMenuManager::HideMainMenuUI"); }

void MainMenuManager::SlideEventMenu() { NotBuiltYet("MainMenuManager::SlideEventMenu"); }

void MainMenuManager::CloseMail() { NotBuiltYet("MainMenuManager::CloseMail"); }

void MainMenuManager::StartGame() { NotBuiltYet("MainMenuManager::StartGame"); }

void MainMenuManager::ResumeGame() { NotBuiltYet("MainMenuManager::ResumeGame"); }

void MainMenuManager::StartGameplayTrialMode(Shared<WorldModeData>) {
    NotBuiltYet("MainMenuManager::StartGameplayTrialMode");
}
