// Putting items on, swapping them and taking them off.
#include "combat/weapons/weapon_manager.h"
#include "core/debug_logger.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/screen/equipment_item.h"
#include "equipment/screen/equipment_manager.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_status.h"

namespace {

// The kind's number is the slot, so the result indexes both eqList and usedEquipment.
int SlotOf(const EquipmentItem& cell) { return static_cast<int>(cell.equipmentInfo->equipmentType); }

bool IsWeapon(const EquipmentItem& cell) {
    return cell.equipmentInfo->equipmentType == GlobalEnum::EquipmentType::Weapon;
}

EquipmentStats FlatStatsOf(const EquipmentItem& cell) {
    return cell.equipmentInfo->FlatStats(cell.equipmentPlayer->eqLevel);
}

// Attack, defense, hp: the order that the dialog's lists of three stats must have in the scene.
std::array<float, 3> InScreenOrder(const EquipmentStats& stats) { return {stats.attack, stats.defense, stats.hp}; }

// Runs ApplySkill or RemoveSkill on the passives that the item's rarity unlocks, leaving out those
// that act during battle. Putting on and taking off must see the same rarity, or the two calls
// would reach different passives.
void CallStandingPassives(const EquipmentItem& cell, void (EquipmentPassiveSkill::*operation)()) {
    for (const auto& passive : cell.equipmentInfo->UnlockedPassives(cell.equipmentPlayer->eqRarity)) {
        if (!passive->isActiveDuringBattle) (*passive.*operation)();
    }
}

}  // namespace

// ---- The hero's side

void EquipmentManager::ApplyStats(const EquipmentItem& cell, float sign) {
    // The bonuses are worked out afresh from the current level and are not remembered. A call with
    // -1 therefore cancels an earlier one with 1 only while eqLevel is unchanged: a flat attack of
    // 12 goes in as 12 and comes out as -12.
    const EquipmentStats modifiers = cell.equipmentInfo->LevelModifiers(cell.equipmentPlayer->eqLevel);
    playerDetail->SetAtkBonusModifier(sign * modifiers.attack);
    playerDetail->SetDefBonusModifier(sign * modifiers.defense);
    playerDetail->SetHpBonusModifier(sign * modifiers.hp);
    const EquipmentStats flat = FlatStatsOf(cell);
    playerDetail->SetFlatAttackBonus(sign * flat.attack);
    playerDetail->SetFlatDefenseBonus(sign * flat.defense);
    playerDetail->SetFlatHpBonus(sign * flat.hp);
}

// Expects the slot to be empty. It overwrites the slot's entry without looking, so an item still
// worn there would keep its isUsed mark and its stats would stay on the hero. Saving and redrawing
// the stats are left to the caller.
void EquipmentManager::PutOn(EquipmentItem& cell) {
    eqList.at(SlotOf(cell)) = &cell;
    usedEquipment.at(SlotOf(cell))->SetUseEquipment(cell);
    cell.equipmentPlayer->isUsed = 1;
    cell.Refresh();
    ApplyStats(cell, 1);
    CallStandingPassives(cell, &EquipmentPassiveSkill::ApplySkill);
    if (IsWeapon(cell)) ArmHero(cell);
}

// Undoes PutOn, except for the hero's weapon: a weapon leaves its slot only in a swap, where the
// PutOn that follows arms the hero with the new one. The cell itself stays in equipmentItems, so
// clearing the slot's entry does not lose it.
void EquipmentManager::TakeOff(EquipmentItem& cell) {
    eqList.at(SlotOf(cell)) = nullptr;
    usedEquipment.at(SlotOf(cell))->RemoveUseEquipment();
    cell.equipmentPlayer->isUsed = 0;
    cell.Refresh();
    ApplyStats(cell, -1);
    CallStandingPassives(cell, &EquipmentPassiveSkill::RemoveSkill);
}

void EquipmentManager::ArmHero(const EquipmentItem& cell) {
    // Stored before UpdateWeapon is called, so that the update works with the new weapon.
    playerStatus->weaponManager->startingWeapon = cell.equipmentInfo;
    playerStatus->Start(playerStatus->UpdateWeapon());
}

void EquipmentManager::LogAndSaveOrder() {
    for (const auto& cell : equipmentItems) DebugLogger::Log("Added equipment id: " + cell->equipmentPlayer->eqId);
    SaveOrder();
}

// The shared end of a swap and a removal. Both callers do it last, because sorting may change
// which cell currentSelectedEquipment stands for.
void EquipmentManager::FinishChange(Ref<Object> dialog) {
    LogAndSaveOrder();
    SortByRarity();
    RefreshUIData();
    currentSelectedSlot = 0;
    dialog->SetActive(false);
    CheckUpgradeAvailibility();
}

// ---- Putting on

void EquipmentManager::UseEquipment(int index) {
    currentSelectedEquipment = index;
    // The slot follows from the item's own kind, so an item cannot land in a slot of another kind.
    AddEquipment(SlotOf(Selected()));
}

void EquipmentManager::AddEquipment(int slotIndex) {
    currentSelectedSlot = slotIndex;
    // With the slot taken, only the dialog opens. The selected item and slot are kept in the
    // members until ChangeEquipment or CancelChange is called.
    if (eqList.at(slotIndex)) return EquipmentValidation();

    DebugLogger::Log("Flat Def Bonus will be added: " + ToText(FlatStatsOf(Selected()).defense));
    PutOn(Selected());
    playerDetail->UpdateHealthBar();
    RefreshUIData();
    DebugLogger::Log("Weapon Index: " + ToText(currentSelectedEquipment));
    Selected().object->SetAsFirstSibling();
    LogAndSaveOrder();
    CheckUpgradeAvailibility();
}

// ---- Swapping

void EquipmentManager::EquipmentValidation() {
    // The slot must hold an item here, as AddEquipment has checked. Nothing on the hero changes
    // yet.
    const EquipmentItem &worn = *eqList.at(currentSelectedSlot), &offered = Selected();
    // Side 0 is the worn item and side 1 the offered one, matching the order of the lists of two.
    for (int side = 0; const EquipmentItem* cell : {&worn, &offered}) {
        eqSwitchIcon.at(side)->sprite = cell->equipmentInfo->equipmentIcon;
        equipmentBorders.at(side)->sprite = GetEquipmentFrame(cell->equipmentPlayer->eqRarity);
        equipmentLevelsText.at(side)->SetText("Level : " + ToText(cell->equipmentPlayer->eqLevel));
        ++side;
    }
    sssGradeIconOld->SetActive(worn.equipmentInfo->isSSSGrade);
    sssGradeIconNew->SetActive(offered.equipmentInfo->isSSSGrade);

    const auto oldStats = InScreenOrder(FlatStatsOf(worn)), newStats = InScreenOrder(FlatStatsOf(offered));
    for (std::size_t stat = 0; stat < oldStats.size(); ++stat) {
        oldStatTexts.at(stat)->SetText(ToText(oldStats[stat]));
        newStatTexts.at(stat)->SetText(ToText(newStats[stat]));
        // An equal stat hides its icon. Going from 10 to 8 shows entry 1, lower, and from 10 to 12
        // entry 0, higher.
        iconUp.at(stat)->object->SetActive(newStats[stat] != oldStats[stat]);
        iconUp.at(stat)->sprite = iconList.at(newStats[stat] < oldStats[stat] ? 1 : 0);
    }
    panelConfirm->SetActive(true);
}

void EquipmentManager::ChangeEquipment() {
    // The old item has to come off first. Both calls write the same slot, so in the reverse order
    // TakeOff would empty the slot that PutOn had just filled.
    TakeOff(*eqList.at(currentSelectedSlot));
    PutOn(Selected());
    FinishChange(panelConfirm);
}

void EquipmentManager::CancelChange() {
    currentSelectedSlot = 0;
    panelConfirm->SetActive(false);
}

// ---- Taking off

void EquipmentManager::RemoveEquipment(int equipmentIndex) {
    currentSelectedEquipment = equipmentIndex;
    if (!IsWeapon(Selected())) return UnEquip(SlotOf(Selected()));
    // A hero is never left unarmed: say so, rather than let the tap pass unanswered.
    PopUpController::Instance()->ShowNotification(
        Localization::Text("Weapon"), Localization::Text("A hero always holds a weapon. Tap another one to swap it."));
}

// Takes nothing off: it only fills and opens the dialog. ConfrimUnEquip does the removal, on the
// item that RemoveEquipment selected.
void EquipmentManager::UnEquip(int slotIndex) {
    currentSelectedSlot = slotIndex;
    const EquipmentInfo& info = *Selected().equipmentInfo;
    const EquipmentPlayer& item = *Selected().equipmentPlayer;
    panelRemove->SetActive(true);
    removeSssGrade->SetActive(info.isSSSGrade);
    removeName->SetText(info.equipmentName);
    removeFrame->sprite = GetEquipmentFrame(item.eqRarity);
    removeIcon->sprite = info.equipmentIcon;
    removeLevel->SetText("Lv. " + ToText(item.eqLevel));
    removeTypeFrame->sprite = GetEquipmentTypeFrame(item.eqRarity);
    removeTypeIcon->sprite = GetEquipmentTypeIcon(info.equipmentType);
    removeRatingFrame->sprite = GetEquipmentRatingFrame(item.eqRarity);
    removeRatingFrame->object->SetActive(item.eqRarity >= EquipmentPlayer::kLegendaryRarity);
    removeRating->SetText(item.eqRating);

    const StatValues stats = WholeStats(FlatStatsOf(Selected()));
    for (std::size_t stat = 0; stat < stats.size(); ++stat) {
        removeEqStat.at(stat)->SetText(SetNumber(stats[stat]));
        // The arrow marks a stat that the hero would lose. Values of 0, 5 and 0 show only the
        // second arrow.
        iconArrowDownRemove.at(stat)->SetActive(stats[stat] != 0);
    }
    playerDetail->UpdateHealthBar();
}

void EquipmentManager::ConfrimUnEquip() {
    TakeOff(Selected());
    FinishChange(panelRemove);
}

void EquipmentManager::CancelUnEquip() {
    currentSelectedSlot = 0;
    panelRemove->SetActive(false);
}
