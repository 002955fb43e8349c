// One holding: a cell of the inventory, a counter, or an icon that flies to a counter.
#pragma once

#include "core/global_enum.h"
#include "engine/scene/object.h"

class Image;
class Label;

class InventoryItem : public Component {
public:
    Ref<Image> icon;
    Ref<Label> valueText;
    int value = 0;
    GlobalEnum::RewardTypes rewardType{};

    // Reads the holding from the player's record, and shows it.
    void SetCurrentValue();

    DESCRIBE(InventoryItem, Component, FIELDS(icon, valueText, value, rewardType))
};
