#include "menu/tutorial/tutorial_manager.h"

#include "engine/base/log.h"

REGISTER(TutorialManager)

void TutorialManager::CheckTutorialProgress() { NotBuiltYet("TutorialManager::CheckTutorialProgress"); }

void TutorialManager::DeactiveOverlay() { NotBuiltYet("TutorialManager::DeactiveOverlay"); }

void TutorialManager::AfterGameplayDialog(int) { NotBuiltYet("TutorialManager::AfterGameplayDialog"); }

void TutorialManager::VorganDialog1() { NotBuiltYet("TutorialManager::VorganDialog1"); }

void TutorialManager::TutorialChest1() { NotBuiltYet("TutorialManager::TutorialChest1"); }

void TutorialManager::TutorialEquipment(int) { NotBuiltYet("TutorialManager::TutorialEquipment"); }

void TutorialManager::TutorialCharacter(int) { NotBuiltYet("TutorialManager::TutorialCharacter"); }

void TutorialManager::StartGachaTutorial(Ref<ShopManager>) { NotBuiltYet("TutorialManager::StartGachaTutorial"); }

void TutorialManager::CloseGachaTutorial() { NotBuiltYet("TutorialManager::CloseGachaTutorial"); }

void TutorialManager::ToExpeditionDial02(bool) { NotBuiltYet("TutorialManager::ToExpeditionDial02"); }

void TutorialManager::ToFund04() { NotBuiltYet("TutorialManager::ToFund04"); }

void TutorialManager::ToFund07(bool) { NotBuiltYet("TutorialManager::ToFund07"); }

Routine TutorialManager::ToFund08Enum() {
    NotBuiltYet("TutorialManager::ToFund08Enum");
    co_return;
}

void TutorialManager::TutorPiggy(int) { NotBuiltYet("TutorialManager::TutorPiggy"); }
