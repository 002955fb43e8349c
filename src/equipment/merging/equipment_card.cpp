/*
 * Fills a card's pictures, badge, level and overlays from an owned item, and passes a tap on to
 * the merge screen. SetCardData ties the card to a manager and a list index, then hands over to
 * SetCardDataDisplay, which looks up the definition by the item's id. The single setters let an
 * owner replace parts of that look afterwards.
 */
#include "equipment/merging/equipment_card.h"

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_box.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/merging/merging_manager.h"

REGISTER(EquipmentCard)
REGISTER(PanelEquipmentCard)

void EquipmentCard::SetCardData(Shared<EquipmentPlayer> equipmentData, int index, Ref<MergingManager> manager) {
    mergingManager = manager;
    cardIndex = index;
    SetCardDataDisplay(std::move(equipmentData));
}

void EquipmentCard::SetCardDataDisplay(Shared<EquipmentPlayer> equipmentData) {
    cardData = std::move(equipmentData);
    const Shared<EquipmentInfo> definition = PlayerInfo::instance->GetEquipmentInfo(cardData->eqId);
    // An id without a definition leaves the pictures as they were, but cardData already holds the
    // new item.
    if (!definition) return;
    equipmentIcon->sprite = definition->equipmentIcon;
    const int look = cardData->eqRarity - 1;
    // A card with no frame lists of its own keeps its frames until its owner sets them, as
    // MergingManager::Dress does. Rarity 1 is entry 0.
    if (!rarityFrames.empty()) SetFrame(SpriteOrFirst(rarityFrames, look));
    if (!rarityTypeFrames.empty()) SetTypeFrame(SpriteOrFirst(rarityTypeFrames, look), definition->equipmentTypeIcon);
    sssGrade->SetActive(definition->isSSSGrade);
    ShowRating(cardData->eqRarity == EquipmentPlayer::kLegendaryRarity && cardData->eqRating > 0);
}

void EquipmentCard::SetFrame(Sprite frameSprite) { equipmentFrame->sprite = frameSprite; }

void EquipmentCard::SetTypeFrame(Sprite typeFrameSprite, Sprite typeIconSprite) {
    typeFrame->sprite = typeFrameSprite;
    typeIcon->sprite = typeIconSprite;
}

void EquipmentCard::SetRating(Sprite ratingFrameSprite, int ratingValue) {
    // This switches only the frame inside ratingObj. ShowRating switches ratingObj itself, so the
    // badge appears only when both are on.
    ratingFrame->object->SetActive(ratingValue > 0);
    if (ratingValue <= 0) return;
    ratingFrame->sprite = ratingFrameSprite;
    equipmentRating->SetText(ratingValue);
    DebugLogger::Log("rating Value: " + ToText(ratingValue));
}

void EquipmentCard::SetEquipmentLevel(int level) {
    equipmentLevelText->object->SetActive(true);
    equipmentLevelText->SetText("Lv. " + ToText(level));
}

void EquipmentCard::HideEquipmentLevel() {
    equipmentLevelText->object->SetActive(false);
    // SetEquipmentLevel does not bring the mark back; SetCardDataDisplay sets it again from the
    // definition.
    sssGrade->SetActive(false);
}

void EquipmentCard::HideOverlay(bool hide, bool isCheck) {
    // Picks which of the two overlays shows. A card that has no item yet counts as unrated.
    const bool rated = cardData && cardData->eqRating > 0;
    overlayNonRating->SetActive(!hide && !rated);
    overlayRating->SetActive(!hide && rated);
    // The marks on both overlays are set, whichever one is visible. Each lock needs a check at the
    // same index, or at() throws.
    for (size_t i = 0; i < locks.size(); ++i) {
        locks[i]->SetActive(!isCheck);
        checks.at(i)->SetActive(isCheck);
    }
}

void EquipmentCard::EnableButton(bool enable) { cardButton->interactable = enable; }

void EquipmentCard::ShowEquipmentIcon(bool show) { equipmentIcon->object->SetActive(show); }

void EquipmentCard::ShowEquipmentTypeIcon(bool show) { typeIcon->object->SetActive(show); }

// Needs a manager from SetCardData, and a cardIndex that still matches the card's place in the
// manager's list.
void EquipmentCard::PushButton() { mergingManager->PushToSlot(cardIndex); }

void PanelEquipmentCard::SetData(Sprite frameSprite, Sprite iconSprite) {
    frame->sprite = frameSprite;
    icon->sprite = iconSprite;
}
