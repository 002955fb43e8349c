// The small card that shows one owned item, in the frames of its rarity; the merge screen sets others for its slots.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class Image;
class Label;
class MergingManager;
struct EquipmentPlayer;

class EquipmentCard : public Component {
public:
    Ref<Image> equipmentFrame, equipmentIcon, typeFrame, typeIcon;
    Ref<Object> sssGrade, ratingObj;
    Ref<Image> ratingFrame;  // inside ratingObj
    Ref<Label> equipmentRating, equipmentLevelText;
    Ref<Object> overlayNonRating, overlayRating;
    Shared<EquipmentPlayer> cardData;
    int cardIndex = 0;  // in the merge screen's list
    Ref<MergingManager> mergingManager;
    Ref<Button> cardButton;
    std::vector<Ref<Object>> locks, checks;  // a pair on each overlay
    Ref<Object> tutorialArrow;
    std::vector<Sprite> rarityFrames, rarityTypeFrames;  // by rarity, from common on

    void SetCardData(Shared<EquipmentPlayer> equipmentData, int index, Ref<MergingManager> manager);
    // The icon, the frames of its rarity and kind, the SSS mark, and whether there is a rating badge.
    void SetCardDataDisplay(Shared<EquipmentPlayer> equipmentData);
    void SetFrame(Sprite frameSprite);
    void SetTypeFrame(Sprite typeFrameSprite, Sprite typeIconSprite);
    // A rating of 0 hides the badge's frame.
    void SetRating(Sprite ratingFrameSprite, int ratingValue);
    void SetEquipmentLevel(int level);
    // Hides the SSS mark too.
    void HideEquipmentLevel();
    // With `hide` false it dims the card, under a check mark or a lock.
    void HideOverlay(bool hide, bool isCheck = false);
    void EnableButton(bool enable);
    void ShowEquipmentIcon(bool show);
    void ShowEquipmentTypeIcon(bool show);
    void ShowRating(bool show) { ratingObj->SetActive(show); }
    void SetCardIndex(int index) { cardIndex = index; }
    Shared<EquipmentPlayer> GetEquipmentPlayer() const { return cardData; }
    void PushButton();

    DESCRIBE(EquipmentCard, Component,
             FIELDS(equipmentFrame, equipmentIcon, typeFrame, typeIcon, sssGrade, ratingObj, ratingFrame,
                    equipmentRating, equipmentLevelText, overlayNonRating, overlayRating, cardButton, locks, checks,
                    tutorialArrow, rarityFrames, rarityTypeFrames),
             STATE(cardData, cardIndex), ACTIONS(PushButton))
};

// A frame and an icon, for the combine-all animation.
class PanelEquipmentCard : public Component {
public:
    Ref<Image> frame, icon;

    void SetData(Sprite frameSprite, Sprite iconSprite);

    DESCRIBE(PanelEquipmentCard, Component, FIELDS(frame, icon))
};
