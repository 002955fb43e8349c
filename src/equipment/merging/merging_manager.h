// The scene "Merging": the inventory as cards, one item with its materials, and combine-all. See merge_rules.h.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "equipment/items/equipment_player.h"

class Button;
class EquipmentCard;
class Image;
class Label;
class PanelEquipmentCard;

class MergingManager : public Component {
public:
    using Items = std::vector<Shared<EquipmentPlayer>>;

    // ---- The list and the slots

    std::vector<Sprite> equipmentFrames, equipmentTypeFrames;  // by rarity
    std::vector<Sprite> equipmentRatingFrames;                 // by rarity, from legendary on
    std::vector<Sprite> equipmentTypeIcons;
    Ref<EquipmentCard> cardPrefab;
    Ref<Object> equipmentParent;
    Ref<EquipmentCard> mergeSlot, resultSlot;
    std::vector<Ref<EquipmentCard>> materialSlots;
    Ref<Button> combineButton, combineAllButton;
    Ref<Label> materialInfoText, resultInfoText;
    Ref<Object> combineArrow, backbtn;

    std::vector<Ref<EquipmentCard>> equipments;  // in the order that is saved; the screen shows it reversed

    // Puts the card of that index into the merge slot or, when that is taken, into a free material slot.
    void PushToSlot(int index);
    void RemoveMergeSlot();
    void RemoveMaterialSlot(int slotIndex);
    void CombineEquipment();
    // Merges three alike below legendary again and again, until none are left.
    void CombineAllEquipment();
    void CloseMergingScene();

    Sprite GetEquipmentFrame(int rarity) const;
    Sprite GetEquipmentTypeFrame(int rarity) const;
    Sprite GetEquipmentRatingFrame(int rarity) const;
    Sprite GetEquipmentTypeIcon(GlobalEnum::EquipmentType type) const;

    // ---- The result of a merge by hand

    Ref<Object> mergeResultPopUp, equipmentRatingPanelData;
    Ref<Image> rarityRibbon;            // behind `rarityText`, in the colour of the rarity
    std::vector<Sprite> rarityRibbons;  // by rarity
    Ref<EquipmentCard> resultCard;
    Ref<Label> rarityText, equipmentNameResult, equipmentRatingDataResult, equipmentMaxLevelResult;
    Ref<Label> equipmentAttackResult, equipmentDefenseResult, equipmentHpResult;  // each in a row of its own
    Ref<Label> equipmentPassiveSkillDescription;

    void HideResultPopUp();

    // ---- The combine-all animation

    std::vector<Ref<PanelEquipmentCard>> dummyEquipmentObjects;
    Ref<Object> mergingAllAnimationPanel, glowParticle, monitorResult;
    Ref<Image> flashRay;

    // Shows what the latest combine-all made.
    void StartAnimation();

    DESCRIBE(MergingManager, Component,
             FIELDS(equipmentFrames, equipmentTypeFrames, equipmentRatingFrames, equipmentTypeIcons, cardPrefab,
                    equipmentParent, mergeSlot, resultSlot, materialSlots, combineButton, combineAllButton,
                    materialInfoText, resultInfoText, combineArrow, backbtn, mergeResultPopUp, equipmentRatingPanelData,
                    rarityRibbon, rarityRibbons, resultCard, rarityText, equipmentNameResult, equipmentRatingDataResult,
                    equipmentMaxLevelResult, equipmentAttackResult, equipmentDefenseResult, equipmentHpResult,
                    equipmentPassiveSkillDescription, dummyEquipmentObjects, mergingAllAnimationPanel, glowParticle,
                    monitorResult, flashRay),
             STATE(equipments),
             ACTIONS(PushToSlot, RemoveMergeSlot, RemoveMaterialSlot, CombineEquipment, CombineAllEquipment,
                     CloseMergingScene, HideResultPopUp, StartAnimation))

private:
    void OnStart() override;

    // The list.
    Items Records() const;
    void AddCard(Shared<EquipmentPlayer> item);
    void RemoveCard(const Shared<EquipmentPlayer>& item);
    void Dress(EquipmentCard& card, Shared<EquipmentPlayer> item);
    void SortCards();
    void PointTutorialCards();
    void NumberCards();
    void UpdateCombineAllButton();
    void SaveAndReloadHero();

    // The slots.
    void PlaceItem(Ref<EquipmentCard> card);
    void PlaceMaterial(Ref<EquipmentCard> card);
    void MarkMaterials();
    void EmptySlot(EquipmentCard& slot) const;
    // Empties the slots. Only after a merge does the list sort itself again.
    void StartOver(bool sort);
    void ResetMergeSlot();
    void SlideSlotsIn();
    void SlideSlotsOut();
    EquipmentPlayer MergeResult() const;
    void UpdatePreview();
    bool HasAllMaterials() const;

    void ShowResultPopUp(const Shared<EquipmentPlayer>& item);
    Routine PlayCombineAll();
    void SendDummy(PanelEquipmentCard& dummy) const;

    Items unknownItems;                         // without a definition: they get no card, and are saved as they are
    Ref<EquipmentCard> upgraded;                // the list's card of the item in the merge slot
    std::vector<Ref<EquipmentCard>> materials;  // likewise, for each slot that the item needs; empty while free
    Items newEquipments;                        // all that the latest combine-all made, also what it merged again
    std::vector<Vec2> dummyHomes;
    RoutineHandle animation;
};
