// The scene "Equipment": the hero, its three slots and the list of owned items.
//
// Every change is saved at once, and reaches the live hero of "_Essential" as a difference to what it had.
// The definitions are spread over equipment_manager*.cpp by topic.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "equipment/characters/character_info.h"
#include "equipment/stat_counters.h"

class Animator;
class CharacterItemData;
class EquipmentItem;
class Image;
class LevelUpEquipmentPanel;
class PassiveSkillPanel;
class PlayerDetail;
class PlayerStatus;
struct EquipmentPlayer;

class EquipmentManager : public Component {
public:
    // ---- The screen

    // By rarity and by name in turn.
    void SortEquipment();
    // Closes the screen.
    void SaveEquipmentUsed();
    void GoToSelectCharacterScene();
    void GoToMergeScene();
    // Call it after every change of the hero's stats.
    void RefreshUIData();
    void UpdateHeaderMainMenu();
    // The marks on the slots, and the one on the character button.
    void CheckUpgradeAvailibility();
    void CheckLevelUpNotification();

    static int GetMaxLevel(int rarity);
    static std::string SetNumber(int number);
    Sprite GetEquipmentFrame(int rarity) const;
    Sprite GetEquipmentTypeFrame(int rarity) const;
    Sprite GetEquipmentTypeIcon(GlobalEnum::EquipmentType kind) const;
    Sprite GetEquipmentRatingFrame(int rarity) const;

    // ---- The quick character panel, which leaves the record's choice of character as it is

    void OpenChangeCharacter();
    void CloseChangeCharacter();
    void ChangeCharacterData(Shared<CharacterInfo> data);

    // ---- Equipping. An index is a cell's equipmentIndex, and a slot is a GlobalEnum::EquipmentType.

    // Fills an empty slot at once, and asks before it swaps.
    void UseEquipment(int index);
    void ChangeEquipment();
    void CancelChange();
    // Asks before it takes the item off. A weapon can only be swapped.
    void RemoveEquipment(int equipmentIndex);
    void ConfrimUnEquip();
    void CancelUnEquip();

    // ---- Levelling

    // Opens the dialog, unless the slot is empty.
    void LevelUp(int slotIndex);
    void ConfirmLevelup();
    // As far as the cap and the player's means allow.
    void ConfirmLevelUpMax();
    void HideLevelUpPanel();
    void RefreshLevelUpPanelData();
    void SetPassiveSkills(int index);
    void ResetPassiveSkill();

    // ---- Set in the scene. Lists of three go by slot or by stat.

    Ref<Label> characterName, characterLevelText, sortText;
    Ref<Image> characterImage, characterHeadIcon;
    Ref<Animator> characterAnimator;
    std::vector<Sprite> characterHeadIcons;
    std::vector<std::string> characterCostumeKey = CostumeSaveKeys();
    std::vector<Ref<Label>> statTexts;
    float duration = 0.75f;  // seconds that the stats count
    Ref<Object> levelUpAvailableIcon;

    std::vector<Ref<EquipmentItem>> usedEquipment;  // the slots' cells
    std::vector<Ref<Object>> usedEqGreenArrow;
    std::vector<Ref<Object>> panelEquipment;  // the note for an empty inventory, the list
    Ref<EquipmentItem> itemPrefab;
    Ref<Object> itemParent;
    std::vector<Sprite> equipmentFrames, equipmentTypeFrames, equipmentTypeIcons, equipmentRatingFrames;

    Ref<Object> panelChangeCharacter, characterListLoading, characterItemParent, loadingCover;
    Ref<CharacterItemData> characterItemPrefab;

    Ref<Object> panelConfirm, sssGradeIconOld, sssGradeIconNew;
    std::vector<Ref<Image>> eqSwitchIcon, equipmentBorders;  // the old item's, the new one's
    std::vector<Ref<Label>> equipmentLevelsText;             // likewise
    std::vector<Ref<Label>> oldStatTexts, newStatTexts;
    std::vector<Ref<Image>> iconUp;
    std::vector<Sprite> iconList;  // higher, lower

    Ref<Object> panelRemove, removeSssGrade;
    Ref<Image> removeFrame, removeIcon, removeTypeFrame, removeTypeIcon, removeRatingFrame;
    Ref<Label> removeName, removeLevel, removeRating;
    std::vector<Ref<Label>> removeEqStat;
    std::vector<Ref<Object>> iconArrowDownRemove;

    Ref<LevelUpEquipmentPanel> levelUpPanel;
    Ref<Object> passiveSkillGroup;
    std::vector<Ref<PassiveSkillPanel>> passiveSkillPanels;

    // ---- State

    std::vector<Ref<EquipmentItem>> equipmentItems;  // in the order that is saved
    std::vector<Ref<EquipmentItem>> eqList{3};       // by slot: the list cell of its item, if any
    int currentSelectedEquipment = 0;
    int currentSelectedSlot = 0;
    bool byQuality = false;  // the next sort is by rarity

    DESCRIBE(EquipmentManager, Component,
             FIELDS(characterName, characterLevelText, sortText, characterImage, characterHeadIcon, characterAnimator,
                    characterHeadIcons, characterCostumeKey, statTexts, duration, levelUpAvailableIcon),
             FIELDS(usedEquipment, usedEqGreenArrow, panelEquipment, itemPrefab, itemParent, equipmentFrames,
                    equipmentTypeFrames, equipmentTypeIcons, equipmentRatingFrames),
             FIELDS(panelChangeCharacter, characterListLoading, characterItemParent, loadingCover, characterItemPrefab),
             FIELDS(panelConfirm, sssGradeIconOld, sssGradeIconNew, eqSwitchIcon, equipmentBorders, equipmentLevelsText,
                    oldStatTexts, newStatTexts, iconUp, iconList),
             FIELDS(panelRemove, removeSssGrade, removeFrame, removeIcon, removeTypeFrame, removeTypeIcon,
                    removeRatingFrame, removeName, removeLevel, removeRating, removeEqStat, iconArrowDownRemove),
             FIELDS(levelUpPanel, passiveSkillGroup, passiveSkillPanels),
             STATE(equipmentItems, eqList, currentSelectedEquipment, currentSelectedSlot, byQuality),
             ACTIONS(SortEquipment, SaveEquipmentUsed, GoToSelectCharacterScene, GoToMergeScene, OpenChangeCharacter,
                     CloseChangeCharacter, ChangeEquipment, CancelChange, ConfrimUnEquip, CancelUnEquip, LevelUp,
                     ConfirmLevelup, ConfirmLevelUpMax, HideLevelUpPanel))

private:
    void OnStart() override;

    // equipment_manager.cpp
    void ShowCharacter();
    void SpawnList();
    void PlaceEquippedItems();
    void SortByRarity();
    void SaveOrder();
    StatValues GetAttributeFromPlayerDetail() const;
    void LeaveFor(const char* sceneName);
    Routine ListCharacters();
    Routine SwitchCharacter(Shared<CharacterInfo> data);

    // equipment_manager_equip.cpp
    void AddEquipment(int slotIndex);
    void EquipmentValidation();
    void UnEquip(int slotIndex);
    void PutOn(EquipmentItem& cell);
    void TakeOff(EquipmentItem& cell);
    // A sign of 1 gives them to the hero, and -1 takes them back.
    void ApplyStats(const EquipmentItem& cell, float sign);
    void ArmHero(const EquipmentItem& cell);
    void LogAndSaveOrder();
    void FinishChange(Ref<Object> dialog);

    // equipment_manager_level_up.cpp
    bool CanRaiseSelected() const;
    void RaiseOneLevel(bool saveNow);
    void PayForLevel();
    void LogWeaponCost() const;

    EquipmentItem& Selected() const;

    Ref<PlayerDetail> playerDetail;
    Ref<PlayerStatus> playerStatus;
    std::vector<Shared<EquipmentPlayer>> unknownItems;  // they have no definition and so no cell, but are still owned
    StatValues statsBefore{};
    StatCounters counters;
    RoutineHandle characterListing;
};
