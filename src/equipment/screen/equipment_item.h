// The cell that shows one item, in the equipment screen's list or in one of its slots.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class EquipmentManager;
class Image;
class Label;
struct EquipmentInfo;
struct EquipmentPlayer;

class EquipmentItem : public Component {
public:
    Ref<Image> eqTypeIcon, eqTypeIconBg, eqIcon, eqRarity, ratingFrame;
    Ref<Label> eqLevel, ratingText;
    Ref<Object> eqLoading;  // only slots have one
    Ref<Object> eqPanelUsed, sssGradeIcon;
    std::vector<Sprite> rarityBg, typeIconBgs;  // by rarity
    std::vector<Sprite> defImg;                 // an empty slot's frame and picture
    std::vector<Sprite> ratingFrames;           // legendary, master

    Shared<EquipmentInfo> equipmentInfo;  // empty in an empty slot
    Ref<EquipmentManager> equipmentManager;
    Shared<EquipmentPlayer> equipmentPlayer;
    int equipmentIndex = 0;  // in the manager's list, which is not the order on the screen

    // A list cell's tap.
    void UseEquipment();

    void SetScriptReference(Ref<EquipmentManager> manager, Shared<EquipmentPlayer> saveData);
    void SetEquipmentInfo(Shared<EquipmentInfo> info);
    void SetEquipmentPlayerData(int rarity, int level, int rating, int isUsed);
    // Shows its record as it is now.
    void Refresh();

    // A slot takes the item of a list cell, or is emptied.
    void SetUseEquipment(const EquipmentItem& listCell);
    void RemoveUseEquipment();

    DESCRIBE(EquipmentItem, Component,
             FIELDS(eqTypeIcon, eqTypeIconBg, eqIcon, eqRarity, ratingFrame, eqLevel, ratingText, eqLoading,
                    eqPanelUsed, sssGradeIcon, rarityBg, typeIconBgs, defImg, ratingFrames),
             STATE(equipmentPlayer, equipmentIndex), ACTIONS(UseEquipment))

private:
    void OnEnable() override;
    void ShowLoading(bool loading);
};
