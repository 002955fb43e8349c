// The small card that shows one owned item.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class Image;
struct EquipmentPlayer;

class EquipmentCard : public Component {
public:
    Ref<Image> equipmentFrame, equipmentIcon, typeFrame, typeIcon;
    Ref<Object> sssGrade, ratingObj;
    Shared<EquipmentPlayer> cardData;
    Ref<Button> cardButton;

    void SetCardDataDisplay(Shared<EquipmentPlayer> equipmentData);
    void SetFrame(Sprite frameSprite);
    void SetTypeFrame(Sprite typeFrameSprite, Sprite typeIconSprite);
    void EnableButton(bool enable);

    DESCRIBE(EquipmentCard, Component,
             FIELDS(equipmentFrame, equipmentIcon, typeFrame, typeIcon, sssGrade, ratingObj, cardButton))
};
