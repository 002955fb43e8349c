// The booted game, with its main menu ready for taps.
#pragma once

#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/hub/main_menu_manager.h"
#include "stages/progress/map_mode_manager.h"
#include "support/game_test.h"

class MenuTest : public GameTest {
protected:
    static constexpr const char* kPlay = "Play - Button - Mm Tutor";

    // The adjust function edits the account before the game starts. On return the play button
    // accepts taps.
    void BootMenu(Account account = Account::Free, const std::function<void(AccountSetup&)>& adjust = {}) {
        Boot(account, adjust);
        WaitFor([] { return Menu().playButton->interactable; }, "the play button");
    }
    // Closes _Essential as well, so the new menu does not find the old one's shared scene still
    // open.
    void ReloadMenu() {
        Scenes::Close("_MainMenu");
        Scenes::Close("_Essential");
        Scenes::Load("_MainMenu");
        PlayFrames(3);
    }
    // The menu closes before the transition ends, so both have to be gone.
    void WaitForRun() {
        WaitFor([] { return !Scenes::IsLoaded("_MainMenu") && !Scenes::IsLoaded("SceneTransition"); }, "the run");
    }

    static MainMenuManager& Menu() { return *Find<MainMenuManager>(); }
    static MapModeManager& Map() { return *MapModeManager::instance; }
};
