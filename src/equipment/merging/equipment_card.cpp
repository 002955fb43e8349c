#include "equipment/merging/equipment_card.h"

#include "core/record/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"

REGISTER(EquipmentCard)

void EquipmentCard::SetCardDataDisplay(Shared<EquipmentPlayer> equipmentData) {
    cardData = std::move(equipmentData);
    const Shared<EquipmentInfo> definition = PlayerInfo::instance->GetEquipmentInfo(cardData->eqId);
    if (!definition) return;
    equipmentIcon->sprite = definition->equipmentIcon;
    sssGrade->SetActive(definition->isSSSGrade);
    ratingObj->SetActive(cardData->eqRarity == EquipmentPlayer::kLegendaryRarity && cardData->eqRating > 0);
}

void EquipmentCard::SetFrame(Sprite frameSprite) { equipmentFrame->sprite = frameSprite; }

void EquipmentCard::SetTypeFrame(Sprite typeFrameSprite, Sprite typeIconSprite) {
    typeFrame->sprite = typeFrameSprite;
    typeIcon->sprite = typeIconSprite;
}

void EquipmentCard::EnableButton(bool enable) { cardButton->interactable = enable; }
