/*
 * Asks the question in timed steps that switch between a loading mark and the pop-up. Showing the
 * panel waits briefly before asking, and either answer brings the mark back: one loads the
 * snapshot and then resumes through the menu, the other deletes it and closes the panel.
 */
#include "run/resume/panel_resume_gameplay.h"

#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "menu/hub/main_menu_manager.h"
#include "run/game_manager.h"
#include "run/run_prefs.h"

REGISTER(PanelResumeGameplay)

namespace {

constexpr float kPause = 0.5f;  // seconds for which the loading mark shows

}  // namespace

void PanelResumeGameplay::OnEnable() { Start(Ask()); }

void PanelResumeGameplay::ResumeGameplay() { Start(Resume()); }

void PanelResumeGameplay::CancelResume() { Start(Discard()); }

void PanelResumeGameplay::ShowQuestion(bool shown) {
    popUpObj->SetActive(shown);
    loadingObj->SetActive(!shown);
}

Routine PanelResumeGameplay::Ask() {
    ShowQuestion(false);
    co_await Seconds(kPause);
    ShowQuestion(true);
}

Routine PanelResumeGameplay::Resume() {
    ShowQuestion(false);
    co_await Seconds(kPause);
    // The snapshot has to be loaded before the menu resumes the game; the second after it
    // separates the two steps.
    GameManager::instance->LoadContinue();
    co_await Seconds(1);
    Find<MainMenuManager>()->ResumeGame();
}

Routine PanelResumeGameplay::Discard() {
    Prefs::SetInt(RunPrefs::kFromResume, 0);
    ShowQuestion(false);
    co_await Seconds(kPause);
    GameManager::instance->DeleteContinue();
    panelResume->SetActive(false);
}
