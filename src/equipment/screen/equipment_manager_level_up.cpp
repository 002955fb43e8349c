// Raising the level of an equipped item.
#include <fmt/core.h>

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "engine/storage/prefs.h"
#include "engine/ui/layout.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/level_costs.h"
#include "equipment/passives/passive_skill_panel.h"
#include "equipment/screen/equipment_item.h"
#include "equipment/screen/equipment_manager.h"
#include "equipment/screen/level_up_equipment_panel.h"
#include "equipment/tutorial_cues.h"
#include "missions/board/mission_manager.h"
#include "missions/launch/launch_mission_manager.h"

using GlobalEnum::CurrencyType;
using GlobalEnum::EquipmentType;
using GlobalEnum::MissionTaskTypes;

namespace {

constexpr float kSpendReportDelay = 0.5f;  // seconds

// Runs once for each level bought, so buying several at once still counts every one. The coins are
// captured by value, because the delayed call runs after this function has returned.
void ReportLevel(int coinsSpent) {
    const Ref<MissionManager> missions = MissionManager::instance;
    missions->CheckMissionProgress(MissionTaskTypes::Upgrade, 1);
    // The wait belongs to the missions, since the screen may close before it ends.
    missions->After(kSpendReportDelay, [missions, coinsSpent] {
        missions->CheckMissionProgress(MissionTaskTypes::Spend, CurrencyType::Coin, coinsSpent);
    });
    LaunchMissionManager::instance->LaunchMissionCheck(MissionTaskTypes::Upgrade, 1);
}

void CueTutorial(int cue) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial->onTutorial) tutorial->TutorialEquipment(cue);
}

}  // namespace

// ---- The dialog

void EquipmentManager::LevelUp(int slotIndex) {
    // An empty slot ends here, before the selection changes or the tutorial is told anything.
    const Ref<EquipmentItem> cell = eqList.at(slotIndex);
    if (!cell) return;
    currentSelectedSlot = slotIndex;
    // Set before the calls below, which find the item through this index.
    currentSelectedEquipment = cell->equipmentIndex;
    levelUpPanel->ShowPanel();
    SetPassiveSkills(currentSelectedEquipment);
    RefreshLevelUpPanelData();
    CueTutorial(EquipmentCue::kDialogOpened);
}

void EquipmentManager::HideLevelUpPanel() {
    CueTutorial(EquipmentCue::kDialogClosed);
    levelUpPanel->HidePanel();
}

// Needed again after each level, since the payment and the higher level can both decide whether
// another one is possible.
void EquipmentManager::RefreshLevelUpPanelData() {
    levelUpPanel->DisplayData(&Selected(), GetMaxLevel(Selected().equipmentPlayer->eqRarity));
    if (!CanRaiseSelected()) return levelUpPanel->DisableButton();
    DebugLogger::Log("Player has enough resource to level up");
    levelUpPanel->EnableButton();
}

void EquipmentManager::SetPassiveSkills(int index) {
    // The loop below only unlocks, so without this reset a panel would stay unlocked from the item
    // shown before.
    ResetPassiveSkill();
    const EquipmentItem& cell = *equipmentItems.at(index);
    for (int i = 0; i < std::ssize(passiveSkillPanels); ++i) {
        // Rarity 2 unlocks panels 0 and 1. The others stay locked but still get their text, so the
        // item needs a description for every panel.
        if (i < cell.equipmentPlayer->eqRarity) passiveSkillPanels[i]->SetToUnlock();
        passiveSkillPanels[i]->SetPassiveDescription(cell.equipmentInfo->passiveSkillDescription.at(i));
    }
    Layout::Rebuild(passiveSkillGroup);
}

void EquipmentManager::ResetPassiveSkill() {
    for (const Ref<PassiveSkillPanel>& panel : passiveSkillPanels) panel->SetToLocked();
}

// ---- The levels

bool EquipmentManager::CanRaiseSelected() const {
    return CanLevelUp(*PlayerInfo::instance, *Selected().equipmentPlayer, Selected().equipmentInfo->equipmentType);
}

void EquipmentManager::ConfirmLevelup() {
    // Checked here because RaiseOneLevel and PayForLevel take the cost without checking it.
    if (!CanRaiseSelected()) return;
    RaiseOneLevel(true);
    if (Selected().equipmentPlayer->eqRarity != EquipmentPlayer::kLegendaryRarity) return;
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::UpLegendEq, 1);
}

void EquipmentManager::ConfirmLevelUpMax() {
    LogWeaponCost();
    // Each pass pays and raises the level by one, so the loop stops at the cap or when the means
    // run out.
    while (CanRaiseSelected()) {
        RaiseOneLevel(false);
        LogWeaponCost();
    }
    // One save of the items covers all the levels, which is why the loop passes false.
    SaveOrder();
    CheckUpgradeAvailibility();
}

void EquipmentManager::LogWeaponCost() const {
    if (Selected().equipmentInfo->equipmentType != EquipmentType::Weapon) return;
    const LevelCost cost = EquipmentLevelCost(Selected().equipmentPlayer->eqLevel);
    DebugLogger::Log(fmt::format("Weapoon\nCoin Cost: {} | Scroll Cost: {}", cost.coins, cost.material));
}

void EquipmentManager::PayForLevel() {
    PlayerInfo& record = *PlayerInfo::instance;
    // The price depends on the level before the raise: going from 3 to 4 costs
    // EquipmentLevelCost(3). PayForLevel must therefore run before eqLevel changes.
    const LevelCost cost = EquipmentLevelCost(Selected().equipmentPlayer->eqLevel);
    // Deducted before the coins, because the coin call is what saves both.
    ScrollsFor(record, Selected().equipmentInfo->equipmentType) -= cost.material;
    record.SetCurrencyUsed(CurrencyType::Coin, cost.coins);  // saves the scrolls too
    ReportLevel(cost.coins);
}

void EquipmentManager::RaiseOneLevel(bool saveNow) {
    EquipmentItem& cell = Selected();
    PayForLevel();
    // The old level's bonuses must come off before the level changes. With a flat attack of 10 at
    // level 3 and 12 at level 4, the hero gets -10 and then 12, a gain of 2. Raising first would
    // take 12 off and put 12 back, for no gain. The standing passives are left alone, since they
    // go by rarity.
    ApplyStats(cell, -1);
    ++cell.equipmentPlayer->eqLevel;
    ApplyStats(cell, 1);
    if (saveNow) SaveOrder();

    cell.Refresh();
    // The slot has a cell of its own, apart from the one in the list, so both are brought up to
    // date.
    usedEquipment.at(currentSelectedSlot)->SetUseEquipment(cell);
    RefreshUIData();
    UpdateHeaderMainMenu();
    RefreshLevelUpPanelData();
    CheckUpgradeAvailibility();

    const bool isWeapon = cell.equipmentInfo->equipmentType == EquipmentType::Weapon;
    if (!isWeapon || Prefs::GetInt(LessonPrefs::kMergeDone) != 0) return;
    CueTutorial(EquipmentCue::kLevelledUp);
    // Comes after RefreshLevelUpPanelData, which may enable the confirm button that this call
    // locks during the lesson.
    levelUpPanel->OnTutorialUp();
}
