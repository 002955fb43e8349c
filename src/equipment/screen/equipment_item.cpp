/*
 * Draws one item's frame, icon, level and rating, and passes a tap on a list cell to the manager.
 * A list cell is given its record by SetScriptReference, its definition by SetEquipmentInfo and
 * its changing values by Refresh, in that order. A slot copies what it shows from a list cell
 * through SetUseEquipment and holds no record of its own.
 */
#include "equipment/screen/equipment_item.h"

#include "core/rewards/reward_box.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/screen/equipment_manager.h"
#include "menu/tutorial/tutorial_manager.h"

REGISTER(EquipmentItem)

namespace {

constexpr float kLoadingTime = 0.5f;  // seconds

}  // namespace

void EquipmentItem::OnEnable() {
    // Only an empty slot shows the loading sign; list cells have none, and a filled slot shows its
    // item at once.
    if (equipmentInfo || !eqLoading) return;
    ShowLoading(true);
    After(kLoadingTime, [this] { ShowLoading(false); });
}

void EquipmentItem::ShowLoading(bool loading) {
    eqLoading->SetActive(loading);
    eqIcon->object->SetActive(!loading);
}

void EquipmentItem::UseEquipment() {
    if (TutorialManager::Instance()->onTutorial) return;
    // The mark itself decides between putting on and taking off, so it has to match the item's
    // record.
    if (eqPanelUsed->IsActiveSelf()) {
        equipmentManager->RemoveEquipment(equipmentIndex);
    } else {
        equipmentManager->UseEquipment(equipmentIndex);
    }
}

void EquipmentItem::SetScriptReference(Ref<EquipmentManager> manager, Shared<EquipmentPlayer> saveData) {
    if (!equipmentManager) equipmentManager = manager;
    equipmentPlayer = std::move(saveData);
}

void EquipmentItem::SetEquipmentInfo(Shared<EquipmentInfo> info) {
    equipmentInfo = std::move(info);
    eqTypeIcon->sprite = equipmentInfo->equipmentTypeIcon;
    eqIcon->sprite = equipmentInfo->equipmentIcon;
    // Clears the mark, so SetEquipmentPlayerData or Refresh has to come afterwards to set it
    // again.
    eqPanelUsed->SetActive(false);
    sssGradeIcon->SetActive(equipmentInfo->isSSSGrade);
}

void EquipmentItem::SetEquipmentPlayerData(int rarity, int level, int rating, int isUsed) {
    eqLevel->SetText("Lv." + ToText(level));
    eqRarity->sprite = SpriteOrFirst(rarityBg, rarity - 1);
    eqTypeIconBg->object->SetActive(true);
    eqTypeIconBg->sprite = SpriteOrFirst(typeIconBgs, rarity - 1);
    ratingFrame->object->SetActive(rarity >= EquipmentPlayer::kLegendaryRarity && rating > 0);
    // Legendary takes entry 0 and the rarity above it entry 1. Below legendary the frame is
    // hidden, so the choice does not show.
    ratingFrame->sprite = SpriteOrFirst(ratingFrames, rarity - EquipmentPlayer::kLegendaryRarity);
    ratingText->SetText(rating);
    eqPanelUsed->SetActive(isUsed != 0);
}

void EquipmentItem::Refresh() {
    // Needs the record from SetScriptReference, so it is for list cells and not for slots.
    const EquipmentPlayer& item = *equipmentPlayer;
    SetEquipmentPlayerData(item.eqRarity, item.eqLevel, item.eqRating, item.isUsed);
}

void EquipmentItem::SetUseEquipment(const EquipmentItem& listCell) {
    const EquipmentPlayer& item = *listCell.equipmentPlayer;
    // The slot may be filled while its loading sign is still up, which would keep the icon hidden.
    if (eqLoading) ShowLoading(false);
    SetEquipmentInfo(listCell.equipmentInfo);
    // The 0 keeps the used mark off in the slot; only the list cell carries it.
    SetEquipmentPlayerData(item.eqRarity, item.eqLevel, item.eqRating, 0);
}

void EquipmentItem::RemoveUseEquipment() {
    // An empty definition is what tells OnEnable that the slot is free.
    equipmentInfo = nullptr;
    eqRarity->sprite = defImg.at(0);
    eqIcon->sprite = defImg.at(1);
    eqLevel->SetText("");
    for (const Ref<Object>& mark : {Ref<Object>(ratingFrame->object), Ref<Object>(eqTypeIconBg->object), sssGradeIcon})
        mark->SetActive(false);
}
