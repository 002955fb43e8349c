#include "menu/tutorial/tutorial_manager.h"

#include "core/analytics_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"

REGISTER(TutorialManager)

namespace {

constexpr char kFirstComic[] = "Comic Ch1";

// Logs why, and reports the tutorial's beginning for a new player.
bool StartsWithComic(int tutorialIndex) {
    if (tutorialIndex <= 0) {
        AnalyticsManager::Instance()->EventTutorialBegin();
        DebugLogger::Log("This should be the first time the player install the game");
        return true;
    }
    DebugLogger::Log("Check local comic data");
    if (tutorialIndex == 1) {
        DebugLogger::Log("Player has progressed through but either clear their local data or re-install the game");
        DebugLogger::Log("Show first comic again");
        return true;
    }
    DebugLogger::Log("Player already read the comic, go to main menu and see which index they progress");
    return false;
}

}  // namespace

void TutorialManager::OnStart() {
    // One that was made on demand, away from its scene, has no start-up to route.
    if (object->SceneName() != SceneName::tutorialUI) return;
    tutorialIndex = PlayerInfo::instance->tutorial;
    DebugLogger::Log("tutorial index: " + ToText(tutorialIndex));
    const bool toComic = StartsWithComic(tutorialIndex) && Scenes::Exists(kFirstComic);
    SceneController::instance->SceneTransition(SceneName::_loading, toComic ? kFirstComic : SceneName::_mainMenu);
}

void TutorialManager::FinishReadingFirstComic() {
    if (tutorialIndex <= 0) {
        tutorialIndex = 1;
        if (!tutorialSaveKeys.empty()) Prefs::SetInt(tutorialSaveKeys[0], 1);
        PlayerInfo::instance->SaveTutorial(1);
    }
    // "Comic" is no scene: each comic closes itself.
    SceneController::instance->SceneTransition(SceneName::comic, SceneName::_mainMenu);
}

void TutorialManager::CheckTutorialProgress() { NotBuiltYet("TutorialManager::CheckTutorialProgress"); }

void TutorialManager::DeactiveOverlay() { NotBuiltYet("TutorialManager::DeactiveOverlay"); }

void TutorialManager::AfterGameplayDialog(int) { NotBuiltYet("TutorialManager::AfterGameplayDialog"); }

void TutorialManager::VorganDialog1() { NotBuiltYet("TutorialManager::VorganDialog1"); }

void TutorialManager::TutorialChest1() { NotBuiltYet("TutorialManager::TutorialChest1"); }
void TutorialManager::TutorialChest2(int) { NotBuiltYet("TutorialManager::TutorialChest2"); }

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

void TutorialManager::ToEquip(bool) { NotBuiltYet("TutorialManager::ToEquip"); }

void TutorialManager::ToGacha(bool) { NotBuiltYet("TutorialManager::ToGacha"); }

void TutorialManager::ToStageSelect(bool) { NotBuiltYet("TutorialManager::ToStageSelect"); }

void TutorialManager::ToChallenge(bool) { NotBuiltYet("TutorialManager::ToChallenge"); }

void TutorialManager::ToCourage(bool) { NotBuiltYet("TutorialManager::ToCourage"); }

void TutorialManager::ToExpeditionDial01(bool) { NotBuiltYet("TutorialManager::ToExpeditionDial01"); }

void TutorialManager::ToFund01(bool) { NotBuiltYet("TutorialManager::ToFund01"); }

void TutorialManager::StagePlay(int) { NotBuiltYet("TutorialManager::StagePlay"); }

void TutorialManager::GoToPlayStage() { NotBuiltYet("TutorialManager::GoToPlayStage"); }

void TutorialManager::ExtremeAfterDialog3(int) { NotBuiltYet("TutorialManager::ExtremeAfterDialog3"); }

void TutorialManager::CloseExtremeTutorial() { NotBuiltYet("TutorialManager::CloseExtremeTutorial"); }
