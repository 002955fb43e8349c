#include "menu/hub/main_menu_manager.h"

#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "run/display/decreasing_animation.h"
#include "run/resume/panel_resume_gameplay.h"
#include "shop/bundles/main_menu_event_banner_manager.h"
#include "stages/map/preview_unlock_stages.h"

REGISTER(MainMenuManager)
void MainMenuManager::OnStart() {}
void MainMenuManager::OnFrame() {}
std::string MainMenuManager::SetNumber(int) {
    NotBuiltYet("MainMenuManager::SetNumber");
    return {};
}
void MainMenuManager::UpdateInventoryBar() { NotBuiltYet("MainMenuManager::UpdateInventoryBar"); }
void MainMenuManager::UpdateCharacterHeadIcon() { NotBuiltYet("MainMenuManager::UpdateCharacterHeadIcon"); }
void MainMenuManager::UpdateMainMenuNotif() { NotBuiltYet("MainMenuManager::UpdateMainMenuNotif"); }
void MainMenuManager::CloseMail() { NotBuiltYet("MainMenuManager::CloseMail"); }
void MainMenuManager::OpenMenuAdditive(const std::string&) { NotBuiltYet("MainMenuManager::OpenMenuAdditive"); }
void MainMenuManager::GotoScene(const std::string&) { NotBuiltYet("MainMenuManager::GotoScene"); }
void MainMenuManager::RedirectFromShop() { NotBuiltYet("MainMenuManager::RedirectFromShop"); }
void MainMenuManager::ChangeShopContentKey(int) { NotBuiltYet("MainMenuManager::ChangeShopContentKey"); }
void MainMenuManager::ByPassDaily() { NotBuiltYet("MainMenuManager::ByPassDaily"); }
void MainMenuManager::OpenUrl(const std::string&) { NotBuiltYet("MainMenuManager::OpenUrl"); }
void MainMenuManager::OpenWebView(const std::string&) { NotBuiltYet("MainMenuManager::OpenWebView"); }
void MainMenuManager::HideMainMenuUI() { NotBuiltYet("MainMenuManager::HideMainMenuUI"); }
void MainMenuManager::ShowMainMenuUI() { NotBuiltYet("MainMenuManager::ShowMainMenuUI"); }
void MainMenuManager::SlideEventMenu() { NotBuiltYet("MainMenuManager::SlideEventMenu"); }
void MainMenuManager::TapToCloseSlideEventMenu() { NotBuiltYet("MainMenuManager::TapToCloseSlideEventMenu"); }
void MainMenuManager::SlideWatchMenu() { NotBuiltYet("MainMenuManager::SlideWatchMenu"); }
void MainMenuManager::TapToCloseSlideWatchMenu() { NotBuiltYet("MainMenuManager::TapToCloseSlideWatchMenu"); }
void MainMenuManager::TutorialCheck() { NotBuiltYet("MainMenuManager::TutorialCheck"); }
void MainMenuManager::OfflineCheck() { NotBuiltYet("MainMenuManager::OfflineCheck"); }
void MainMenuManager::ReConnect() { NotBuiltYet("MainMenuManager::ReConnect"); }
void MainMenuManager::SwitchModeButton() { NotBuiltYet("MainMenuManager::SwitchModeButton"); }
void MainMenuManager::UnlockExtremeMode() { NotBuiltYet("MainMenuManager::UnlockExtremeMode"); }
void MainMenuManager::CheckPlayButtonFromSwitchingMode() {
    NotBuiltYet("MainMenuManager::CheckPlayButtonFromSwitchingMode");
}
void MainMenuManager::FinishExtremeTutorial() { NotBuiltYet("MainMenuManager::FinishExtremeTutorial"); }
void MainMenuManager::StartGame() { NotBuiltYet("MainMenuManager::StartGame"); }
void MainMenuManager::ResumeGame() { NotBuiltYet("MainMenuManager::ResumeGame"); }
void MainMenuManager::StartGameplayTrialMode(Shared<WorldModeData>) {
    NotBuiltYet("MainMenuManager::StartGameplayTrialMode");
}
void MainMenuManager::StartGameplayChallengeMode() { NotBuiltYet("MainMenuManager::StartGameplayChallengeMode"); }
void MainMenuManager::StartGameplayCourageTest(Shared<WorldModeData>, float) {
    NotBuiltYet("MainMenuManager::StartGameplayCourageTest");
}
void MainMenuManager::DummyaddExp() { NotBuiltYet("MainMenuManager::DummyaddExp"); }
void MainMenuManager::ResetData() { NotBuiltYet("MainMenuManager::ResetData"); }
void MainMenuManager::LevelUpTest() { NotBuiltYet("MainMenuManager::LevelUpTest"); }
void MainMenuManager::AddEnergy() { NotBuiltYet("MainMenuManager::AddEnergy"); }
void MainMenuManager::StartGameCheat() { NotBuiltYet("MainMenuManager::StartGameCheat"); }
void MainMenuManager::StartGameplayDevMode(Shared<WorldModeData>) {
    NotBuiltYet("MainMenuManager::StartGameplayDevMode");
}
