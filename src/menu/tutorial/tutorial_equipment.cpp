// The equipment step (a weapon's level-up and a merge) and the character step.
#include "core/record/player_info.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "equipment/characters/character_select_manager.h"
#include "equipment/level_costs.h"
#include "equipment/screen/level_up_equipment_panel.h"
#include "equipment/tutorial_cues.h"
#include "menu/hub/button_checking.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"

namespace {

// Walks the player through levelling and merging a weapon, then through levelling a character.
// ToEquip lights the menu's equipment button for both steps; from there TutorialEquipment and
// TutorialCharacter are called with a stage number, and a stage usually undoes what an earlier one
// lit before it lights the next thing. Lit items move under the shade or a hint's panel, and
// MoveUnder records their homes in tutorialObjects, where Named finds them again and SkipTutorial
// reads where to return them. Stage 14 saves the character step as the current one, and the
// character's stage 5 saves the gacha step.
constexpr int kEquipButtonHint = 34;
constexpr int kInventoryHint = 5, kLevelledUpHint = 6, kMergeHint = 7, kEquipmentDone = 8;
constexpr int kCharacterHint = 9, kCharacterLevelHint = 10;
// A negative x scale flips a pointer left to right, while Vec3::All(1) shows it as drawn.
constexpr Vec3 kMirrored{-1, 1, 1};

// Does nothing when the object is not found or carries no Button, so a stage can call it without
// checking.
void SetInteractable(const char* name, bool value) {
    if (const Ref<Object> item = FindObject(name)) {
        if (const Ref<Button> button = item->Get<Button>()) button->interactable = value;
    }
}

// Whether the character on show can pay for its next level.
bool CanPayCharacterLevel() {
    const Ref<CharacterSelectManager> screen = Find<CharacterSelectManager>();
    if (!screen) return false;
    const int level = screen->characterLevels.at(screen->currentSelectedCharacter);
    // The top level counts as not payable, and the cost is looked up only for a level below it.
    if (level >= screen->max_level) return false;
    const LevelCost cost = CharacterLevelCost(level);
    const PlayerInfo& record = *PlayerInfo::instance;
    // Both prices must be met. The cast drops the fraction of the essence, so 199.9 counts as 199
    // and does not pay a cost of 200.
    return record.playerCoins >= cost.coins && static_cast<int>(record.essence) >= cost.material;
}

}  // namespace

// Any other step is ignored here, so a late call cannot light the equipment button during, say,
// the gacha step.
void TutorialManager::ToEquip(bool value) {
    if (tutorialIndex != TutorialStep::kEquipment && tutorialIndex != TutorialStep::kCharacter) return;
    Start(HighlightEquipment(value));
}

// Lights the menu's equipment button, or with false puts it back. The step is read after a frame's
// wait, so a change made during that frame decides which progress marks are reset.
Routine TutorialManager::HighlightEquipment(bool value) {
    co_await NextFrame();
    if (tutorialIndex == TutorialStep::kEquipment) {
        Prefs::SetInt(LessonPrefs::kMergeReached, 0);
        Prefs::SetInt(LessonPrefs::kMergeDone, 0);
    } else {
        Prefs::SetInt(LessonPrefs::kCharacterDone, 0);
    }
    const Ref<MainMenuManager> menu = Menu();
    // Without a menu the marks above are already reset, but nothing is lit and onTutorial keeps
    // its value.
    if (!menu) co_return;
    const Ref<Object> button = FindObject("Equip - Button - Mm Tutor");
    const Ref<Object> arrow = FindObject("Equip - Button - Arrow");
    menu->btnEquipment->onRequire = false;
    if (value) {
        MoveUnder(button, blackOverlay, menu->eqBtnMain);
        ShowPointer(arrow, Vec3::All(1));
    } else {
        PutBack(button, menu->eqBtnMain);
        HidePointer(arrow);
        // The button is home again, so its record goes too; a later skip would otherwise move it
        // once more.
        tutorialObjects.clear();
    }
    ShowPanel(kEquipButtonHint, value);
    onTutorial = true;
    ShowOverlay(true);
}

// Runs one stage of the equipment step. A number without a case, such as 10, only plays the
// default sound at the end.
void TutorialManager::TutorialEquipment(int value) {
    // After a skip the screens may still call, and their stages are dropped. Stage 14 passes
    // because it saves progress, and its ReportTutorialStep lowers onSkip, which lets 15 to 17
    // through again.
    if (onSkip && value != 14) return;
    const auto named = [this](const char* name) { return Named(name); };
    switch (value) {
        case 5:
            ShowOverlay(true);
            ShowPanel(kInventoryHint, true);
            // The item goes into the hint's own panel as its first child, so the hint's text stays
            // in front of it.
            MoveUnder(named("Inventory - EqWp"), Panel(kInventoryHint), named("InventoryMain - EqWp"));
            break;
        case 6:
            ShowPanel(kInventoryHint, false);
            ShowSkip(false);
            PutBack(named("Inventory - EqWp"), named("InventoryMain - EqWp"));
            MoveUnder(named("Weapon Frame - EqWp"), blackOverlay, named("Weapon Frame - Main"));
            ShowPointer(named("Weapon Arrow - EqWp"), kMirrored);
            break;
        case 7: {
            PutBack(named("Weapon Frame - EqWp"), named("Weapon Frame - Main"));
            HidePointer(named("Weapon Arrow - EqWp"));
            const Ref<Object> dialog = named("Panel - Level Up EqWp");
            MoveUnder(dialog, blackOverlay, named("Canvas - EqWp"));
            if (const Ref<LevelUpEquipmentPanel> panel = dialog ? dialog->Get<LevelUpEquipmentPanel>() : nullptr) {
                // Both ways of closing the dialog are locked, which keeps the player in it until
                // stage 8 unlocks them.
                for (const Ref<Button>& close : {panel->closeButton, panel->tapToClosebutton}) {
                    if (close) close->interactable = false;
                }
            }
            break;
        }
        case 8: {
            const Ref<Object> dialog = named("Panel - Level Up EqWp");
            PutBack(dialog, named("Canvas - EqWp"));
            if (const Ref<LevelUpEquipmentPanel> panel = dialog ? dialog->Get<LevelUpEquipmentPanel>() : nullptr) {
                // Unlocks what stage 7 locked, before the panel is hidden; otherwise the panel
                // would come back later with dead close buttons.
                for (const Ref<Button>& close : {panel->closeButton, panel->tapToClosebutton}) {
                    if (close) close->interactable = true;
                }
                panel->HidePanel();
            }
            ShowPanel(kLevelledUpHint, true);
            break;
        }
        case 9:
            ShowOverlay(true);
            ShowPanel(kLevelledUpHint, false);
            ShowPanel(kMergeHint, true);
            MoveUnder(named("Merge Button - EqWp"), Panel(kMergeHint), named("Merge Button - Main"));
            ShowPointer(named("Merge Arrow - EqWp"), Vec3::All(1));
            break;
        case 11:
            PutBack(named("Merge Button - EqWp"), named("Merge Button - Main"));
            HidePointer(named("Merge Arrow - EqWp"));
            // Marks only that the merge was reached. kMergeDone follows at stage 14, so a player
            // who leaves between the two has the first mark at 1 and the second at 0.
            Prefs::SetInt(LessonPrefs::kMergeReached, 1);
            ShowPanel(kMergeHint, false);
            ShowSkip(false);
            ShowOverlay(false);
            break;
        case 14:
            Prefs::SetInt(LessonPrefs::kMergeDone, 1);
            // The index is saved before the report, because ReportTutorialStep writes it to the
            // debug label.
            SaveIndex(TutorialStep::kCharacter);
            ReportTutorialStep(1);
            // Forgets the lit items of the finished step, so that a skip in a later one does not
            // move them.
            tutorialObjects.clear();
            ShowOverlay(true);
            ShowPanel(kEquipmentDone, true);
            Sound("SFXReward");
            // Returns rather than breaks, so the reward sound is not followed by the default one.
            return;
        case 15:
            ShowPanel(kEquipmentDone, false);
            ShowSkip(false);
            ShowOverlay(false);
            break;
        case 16:
            ShowOverlay(true);
            ShowSkip(false);
            MoveUnder(named("Panel - Back - EqWp"), blackOverlay, named("Canvas - Main - EqWp"));
            ShowPointer(named("Back Arrow - EqWp"), kMirrored);
            break;
        case 17:
            PutBack(named("Panel - Back - EqWp"), named("Canvas - Main - EqWp"));
            HidePointer(named("Back Arrow - EqWp"));
            ShowOverlay(false);
            break;
        default: break;
    }
    Sound();
}

// Runs one stage of the character step, with the same shape as TutorialEquipment. After a skip
// only stage 5 passes, since it ends the step and saves the next.
void TutorialManager::TutorialCharacter(int value) {
    if (onSkip && value != 5) return;
    const auto named = [this](const char* name) { return Named(name); };
    switch (value) {
        case 0:
            ShowOverlay(true);
            ShowSkip(true);
            MoveUnder(named("Switch Character Button - ChUp"), blackOverlay, named("Button - Change Character - ChUp"));
            ShowPointer(named("Arrow Char - ChUp"), Vec3::All(1));
            break;
        case 1:
            PutBack(named("Switch Character Button - ChUp"), named("Button - Change Character - ChUp"));
            HidePointer(named("Arrow Char - ChUp"));
            ShowSkip(false);
            ShowOverlay(false);
            break;
        case 2:
            ShowOverlay(true);
            ShowPanel(kCharacterHint, true);
            MoveUnder(named("Panel - CdChUp"), Panel(kCharacterHint), named("Panel - Character Display - ChUp"));
            // Level-up and costume are shut while the player reads the first hint; stage 3 opens
            // the level-up again.
            SetInteractable("Button - Level Up - ChUp", false);
            SetInteractable("Button - Costume - ChUp", false);
            break;
        case 3:
            // A player who comes back to this step may no longer afford the level: then on to the way out.
            if (!CanPayCharacterLevel()) return TutorialCharacter(4);
            // The new panel shows first, so that what moves under it can still be found.
            ShowPanel(kCharacterLevelHint, true);
            // Moved by hand rather than with MoveUnder: stage 2 has already recorded the display
            // and its home, and a second record would only repeat it.
            if (const Ref<Object> display = named("Panel - CdChUp")) {
                display->SetParent(Panel(kCharacterLevelHint));
                display->SetAsFirstSibling();
            }
            SetInteractable("Button - Level Up - ChUp", true);
            ShowPointer(named("ArrowChar - ChUp"), kMirrored);
            // The old hint is hidden last, once the display has left it; hidden earlier, it would
            // take the display out of sight with it.
            ShowPanel(kCharacterHint, false);
            break;
        case 4:
            // Reached after the level-up or straight from stage 3, so it clears both hints
            // whichever is on show. The display goes home before they are hidden.
            PutBack(named("Panel - CdChUp"), named("Panel - Character Display - ChUp"));
            SetInteractable("Button - Level Up - ChUp", false);
            HidePointer(named("ArrowChar - ChUp"));
            ShowPanel(kCharacterHint, false);
            ShowPanel(kCharacterLevelHint, false);
            ShowOverlay(true);
            MoveUnder(named("Button - Back - ChUp"), blackOverlay, named("Panel - Back - ChUp"));
            ShowPointer(named("Button - Arrow - ChUp"), kMirrored);
            break;
        case 5:
            Prefs::SetInt(LessonPrefs::kCharacterDone, 1);
            PutBack(named("Button - Back - ChUp"), named("Panel - Back - ChUp"));
            HidePointer(named("Button - Arrow - ChUp"));
            // Ends the guided state before the gacha step is saved, and ReportTutorialStep then
            // hides the Skip button.
            onTutorial = false;
            SaveIndex(TutorialStep::kGacha);
            ReportTutorialStep(1);
            ShowOverlay(false);
            break;
        default: break;
    }
    Sound();
}
