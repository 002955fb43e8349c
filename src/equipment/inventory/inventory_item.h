// Holdings as they are shown: cells of the inventory, counters, and the icons that fly to counters.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/scene/object.h"

class Button;
class Image;
class InventoryTracker;
class Label;

class InventoryItem : public Component {
public:
    Ref<Image> frame, icon;
    Ref<Label> valueText;
    Ref<Button> buttonObj;
    std::string itemName;
    int rarity = 0;
    int value = 0;
    GlobalEnum::RewardTypes rewardType{};
    bool onMove = false;

    // Enables it too.
    Ref<Button> GetButtonObj();

    // As a counter: reads the holding from the player's record, and shows it.
    void SetCurrentValue();
    // Counts up to `value`, which already includes what was added.
    void StartToCount(int addValue);

    // As an icon: flies to a counter, makes it count up by `value`, and hides. The target has an InventoryItem.
    void MoveMe(Ref<Object> target);
    // It hides at once when the tracker has no counter of its type.
    void MoveMe(Ref<InventoryTracker> tracker);

    DESCRIBE(InventoryItem, Component, FIELDS(frame, icon, valueText, buttonObj, itemName, rarity, value, rewardType),
             STATE(onMove))

private:
    void OnFrame() override;
    void Land();

    Ref<Object> targetPos;
    Ref<InventoryTracker> inventoryTracker;
    Ref<Label> textMesh;  // the tracker's counter
};

struct InventoryTrackerItemData {
    GlobalEnum::RewardTypes type{};
    Ref<Label> valueText;

    DESCRIBE_RECORD(InventoryTrackerItemData, FIELDS(type, valueText))
};

// A top bar's row of counters.
class InventoryTracker : public Component {
public:
    std::vector<InventoryTrackerItemData> itemDatas;

    // Counts the label up to the record's holding, which already includes what was added.
    void StartToCount(GlobalEnum::RewardTypes type, Ref<Label> item, int addValue);

    DESCRIBE(InventoryTracker, Component, FIELDS(itemDatas))
};
