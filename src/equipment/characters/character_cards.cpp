/*
 * Fills the cards and passes their taps on. A CharacterCard or CostumeCard gets its index and
 * manager from SetCard, and a tap sends that index back to the manager. A CharacterItemData holds
 * the character itself and hands it to the EquipmentManager instead.
 */
#include "equipment/characters/character_cards.h"

#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_select_manager.h"
#include "equipment/screen/equipment_manager.h"

REGISTER(CharacterCard)
REGISTER(CostumeCard)
REGISTER(CharacterItemData)

// ---- CharacterCard

void CharacterCard::SetCard(int index, Sprite icon, const std::string& name, Ref<CharacterSelectManager> manager) {
    cardIndex = index;
    charSelectManager = manager;
    // UiProbe::Find can then look the card up by this name.
    object->SetName(name);
    characterIcon->sprite = icon;
    characterName->SetText(name);
}

void CharacterCard::SetCardToSelected() {
    lockOverlay->SetActive(false);
    ShowSelected(true);
}

void CharacterCard::SetCardToLock() {
    lockOverlay->SetActive(true);
    ShowSelected(false);
}

void CharacterCard::ShowSelected(bool selected) {
    selectedOverlay->SetActive(selected);
    selectedGlow->SetActive(selected);
    characterName->object->SetActive(!selected);
}

// Changes no marks itself; a CostumeCard, by contrast, marks itself before it calls the manager.
void CharacterCard::ChangeCharacter() { charSelectManager->SelectCharacter(cardIndex); }

// ---- CostumeCard

void CostumeCard::SetCard(int index, Shared<AnimationSet> look, const std::string& name,
                          Ref<CharacterSelectManager> manager) {
    cardIndex = index;
    charSelectManager = manager;
    object->SetName(name);
    figure->animations = std::move(look);
    costumeNameText->SetText(name);
}

void CostumeCard::SetRarity(Sprite sprite, std::string text) {
    rarityBanner->sprite = sprite;
    rarityText->SetText(std::move(text));
}

void CostumeCard::SetCostumePrice(std::string text) { costumePriceText->SetText(std::move(text)); }

void CostumeCard::ShowLocked(bool locked) {
    // Locking and unlocking both drop the selection, so a card that is to look selected must be
    // marked after this call.
    ShowSelected(false);
    lockedOverlay->SetActive(locked);
    cardButton->interactable = !locked;
}

void CostumeCard::ShowSelected(bool selected) {
    selectedOverlay->SetActive(selected);
    selectedGlow->SetActive(selected);
    costumeNameText->object->SetActive(!selected);
}

void CostumeCard::SelectCard() {
    // Marks this card only. The one chosen before keeps its marks until its own DeselectCard.
    ShowSelected(true);
    charSelectManager->ChangeCostume(cardIndex);
}

void CostumeCard::EnableBuyButton(bool enable) { buyButton->interactable = enable; }

void CostumeCard::BuyCostume() { charSelectManager->BuyCostume(cardIndex); }

// ---- CharacterItemData

void CharacterItemData::OnEnable() {
    // Searches only while there is no manager, so one that is already set stays.
    if (!equipmentManager) equipmentManager = Find<EquipmentManager>();
}

void CharacterItemData::SetCharacterInfo(Shared<CharacterInfo> info) {
    // The lines below read the member, since info has been moved from. It must not be empty.
    characterInfo = std::move(info);
    object->SetName(characterInfo->characterName);
    charIcon->sprite = characterInfo->characterImage;
}

void CharacterItemData::ChangeCharacter() {
    // The mark doubles as the state: a tap on the character in use does nothing.
    if (used->IsActiveSelf()) return;
    equipmentManager->ChangeCharacterData(characterInfo);
    // Comes after the call, so the mark stands even if the manager clears marks during it.
    used->SetActive(true);
}
