#include "equipment/merging/equipment_card.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "equipment/items/equipment_player.h"

REGISTER(EquipmentCard)

void EquipmentCard::SetCardDataDisplay(Shared<EquipmentPlayer> equipmentData) {
    cardData = std::move(equipmentData);
    NotBuiltYet("EquipmentCard::SetCardDataDisplay");
}

void EquipmentCard::SetFrame(Sprite frameSprite) { equipmentFrame->sprite = frameSprite; }

void EquipmentCard::SetTypeFrame(Sprite typeFrameSprite, Sprite typeIconSprite) {
    typeFrame->sprite = typeFrameSprite;
    typeIcon->sprite = typeIconSprite;
}

void EquipmentCard::EnableButton(bool enable) { cardButton->interactable = enable; }
