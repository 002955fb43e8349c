// The cards by which a character or a costume is chosen.
#pragma once

#include <string>

#include "engine/motion/animation.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// Declarations are enough for members held by Ref or Shared; code that reaches through them needs
// the full headers.
class Animator;
class Button;
class CharacterSelectManager;
class EquipmentManager;
class Image;
class Label;
struct CharacterInfo;

// On the character screen.
class CharacterCard : public Component {
public:
    Ref<Image> characterIcon;
    Ref<Label> characterName;
    // The first two switch together and the lock apart from them. The methods use all three
    // without a test, so each must be assigned.
    Ref<Object> selectedOverlay, selectedGlow, lockOverlay;
    // Given by SetCard, which must come before the first tap.
    Ref<CharacterSelectManager> charSelectManager;
    int cardIndex = 0;

    void SetCard(int index, Sprite icon, const std::string& name, Ref<CharacterSelectManager> manager);
    // Takes the lock overlay off as well.
    void SetCardToSelected();
    // A locked card stays locked.
    void SetCardToUnselect() { ShowSelected(false); }
    // Clears the selected marks too, so a card does not show both states.
    void SetCardToLock();
    // The tap.
    void ChangeCharacter();

    DESCRIBE(CharacterCard, Component, FIELDS(characterIcon, characterName, selectedOverlay, selectedGlow, lockOverlay),
             STATE(cardIndex), ACTIONS(ChangeCharacter))

private:
    // The name is hidden while the marks show. The lock is left alone, which SetCardToUnselect
    // relies on.
    void ShowSelected(bool selected);
};

// In the costume panel.
class CostumeCard : public Component {
public:
    Ref<Animator> figure;
    Ref<Image> rarityBanner;
    Ref<Label> rarityText, costumeNameText, costumePriceText;
    Ref<Object> selectedOverlay, selectedGlow;
    Ref<Object> lockedOverlay;  // holds the buy button
    // The lock sets whether cardButton can be pressed; buyButton follows EnableBuyButton alone.
    Ref<Button> cardButton, buyButton;
    Ref<CharacterSelectManager> charSelectManager;
    int cardIndex = 0;

    // Leaves rarity, price, lock and selection as they were, so a card that is filled again needs
    // those set too.
    void SetCard(int index, Shared<AnimationSet> look, const std::string& name, Ref<CharacterSelectManager> manager);
    void SetRarity(Sprite sprite, std::string text);
    void SetCostumePrice(std::string text);
    void SetCardOwned() { ShowLocked(false); }
    void SetCardLocked() { ShowLocked(true); }
    // The tap: it also dresses the character.
    void SelectCard();
    // Leaves the lock as it is, unlike SetCardOwned and SetCardLocked, which clear the selection
    // as well.
    void DeselectCard() { ShowSelected(false); }
    void EnableBuyButton(bool enable);
    // Only passes the index on; the card stays locked until SetCardOwned.
    void BuyCostume();

    DESCRIBE(CostumeCard, Component,
             FIELDS(figure, rarityBanner, rarityText, costumeNameText, costumePriceText, selectedOverlay, selectedGlow,
                    lockedOverlay, cardButton, buyButton),
             STATE(cardIndex), ACTIONS(SelectCard, BuyCostume))

private:
    void ShowLocked(bool locked);
    void ShowSelected(bool selected);
};

// In the equipment screen's quick character panel.
class CharacterItemData : public Component {
public:
    Ref<Image> charIcon;
    // Active while this character is in use. ChangeCharacter turns it on, and nothing in this
    // class turns it off.
    Ref<Object> used;
    Ref<EquipmentManager> equipmentManager;
    // Set it through SetCharacterInfo before the first tap, which hands it on.
    Shared<CharacterInfo> characterInfo;

    void SetCharacterInfo(Shared<CharacterInfo> info);
    // The tap.
    void ChangeCharacter();

    DESCRIBE(CharacterItemData, Component, FIELDS(charIcon, used), ACTIONS(ChangeCharacter))

private:
    void OnEnable() override;
};
