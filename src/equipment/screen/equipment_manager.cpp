// Opening, the list and its order, the marks, the ways out, and the quick character panel.
#include "equipment/screen/equipment_manager.h"

#include <algorithm>

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_box.h"
#include "core/scene_names.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_cards.h"
#include "equipment/characters/character_display.h"
#include "equipment/item_sorting.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/level_costs.h"
#include "equipment/passives/passive_skill_panel.h"
#include "equipment/screen/equipment_item.h"
#include "equipment/screen/level_up_equipment_panel.h"
#include "equipment/tutorial_cues.h"
#include "menu/hub/main_menu_manager.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_status.h"

REGISTER(EquipmentManager)

namespace {

// Seconds.
constexpr float kLeaveDelay = 0.15f;  // by then the next screen covers this one
constexpr float kListingDelay = 0.5f, kSwitchTime = 0.4f, kUncoverDelay = 0.1f;

bool NameIsEarlier(const Ref<EquipmentItem>& a, const Ref<EquipmentItem>& b) {
    return NameComesBefore(a->equipmentInfo->equipmentName, b->equipmentInfo->equipmentName);
}

bool RarityIsLower(const Ref<EquipmentItem>& a, const Ref<EquipmentItem>& b) {
    const int rarityA = a->equipmentPlayer->eqRarity, rarityB = b->equipmentPlayer->eqRarity;
    // The name settles ties, so items of one rarity get a steady order.
    return rarityA == rarityB ? NameIsEarlier(a, b) : rarityA < rarityB;
}

void ResumeLesson() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (IsCharacterLesson() && Prefs::GetInt(LessonPrefs::kCharacterDone) == 0) {
        tutorial->TutorialCharacter(CharacterCue::kPointAtScreen);
    }
    if (!IsEquipmentLesson()) return;
    // Before the merge lesson is reached the list is shown; once reached but not done, the cue
    // points at the merge button; when both are set, there is no cue.
    if (Prefs::GetInt(LessonPrefs::kMergeReached) == 0) {
        tutorial->TutorialEquipment(EquipmentCue::kShowList);
    } else if (Prefs::GetInt(LessonPrefs::kMergeDone) == 0) {
        tutorial->TutorialEquipment(EquipmentCue::kPointAtMerge);
    }
}

}  // namespace

void EquipmentManager::OnStart() {
    // Has to come before SpawnList, whose RefreshUIData reads the hero's stats from it.
    playerDetail = Find<PlayerDetail>();
    playerStatus = Find<PlayerStatus>();
    ShowCharacter();
    SpawnList();
    if (TutorialManager::Instance()->onTutorial) After(kLessonDelay, ResumeLesson);
    if (PlayerInfo::instance->CheckRedirectParam() == 1) GoToSelectCharacterScene();
}

void EquipmentManager::ShowCharacter() {
    const PlayerInfo& record = *PlayerInfo::instance;
    const CharacterInfo& character = *record.charInfos.at(record.playerCharacter);
    characterName->SetText(character.characterName);
    characterImage->sprite = character.characterImage;
    // The levels of all characters are kept in one text, and the character's number picks its own.
    characterLevelText->SetText(SplitInts(record.playerLevel).at(record.playerCharacter));
    ShowWornCostume(*characterAnimator, character, characterCostumeKey.at(record.playerCharacter));
    characterHeadIcon->sprite = characterHeadIcons.at(record.playerCharacter);
}

// ---- The list

void EquipmentManager::SpawnList() {
    for (const Shared<EquipmentPlayer>& item : PlayerInfo::instance->equipmentInventory) {
        const Shared<EquipmentInfo> info = PlayerInfo::instance->GetEquipmentInfo(item->eqId);
        if (!info) {
            // Set aside instead of dropped, so that SaveOrder can write them back.
            unknownItems.push_back(item);
            continue;
        }
        const Ref<EquipmentItem> cell = Instantiate(itemPrefab, itemParent);
        cell->object->SetName(info->equipmentName);
        // The position in `equipmentItems`, not in the inventory: if the second of three items has
        // no definition, the other two get 0 and 1.
        cell->equipmentIndex = static_cast<int>(equipmentItems.size());
        cell->SetScriptReference(this, item);
        cell->SetEquipmentInfo(info);
        // Comes after SetEquipmentInfo, which clears the used mark that this sets.
        cell->Refresh();
        equipmentItems.push_back(cell);
    }
    panelEquipment.at(0)->SetActive(equipmentItems.empty());
    panelEquipment.at(1)->SetActive(!equipmentItems.empty());
    RefreshUIData();
    // With no cells there is nothing to place or sort. The stats above are refreshed either way.
    if (!equipmentItems.empty()) PlaceEquippedItems();
}

// The hero has had their bonuses since it was created.
void EquipmentManager::PlaceEquippedItems() {
    DebugLogger::Log("Item count: " + ToText(equipmentItems.size()));
    for (const Ref<EquipmentItem>& cell : equipmentItems) {
        if (cell->equipmentPlayer->isUsed != 1) continue;
        // The type's number is the index into the slots, `eqList` and the arrows alike, so these
        // must keep the order of the enum.
        const int slot = static_cast<int>(cell->equipmentInfo->equipmentType);
        usedEquipment.at(slot)->SetUseEquipment(*cell);
        eqList.at(slot) = cell;
    }
    SortByRarity();
    // Reads `eqList`, so it has to wait until the loop has filled it.
    CheckUpgradeAvailibility();
}

void EquipmentManager::SortByRarity() {
    // SortEquipment sorts by this flag and then flips it, so setting it first forces the order by
    // rarity, and the next call sorts by name.
    byQuality = true;
    SortEquipment();
}

void EquipmentManager::SortEquipment() {
    if (byQuality) {
        QuickSort(std::span(equipmentItems), RarityIsLower);
        // Each cell in turn goes to the front, so the screen shows the list backwards: rarities 1,
        // 2, 4 in the list appear as 4, 2, 1.
        for (const Ref<EquipmentItem>& cell : equipmentItems) cell->object->SetAsFirstSibling();
    } else {
        // Stable, so items of the same name keep the order they had, such as lower rarity first
        // after a sort by rarity. Here the screen runs the same way as the list.
        std::stable_sort(equipmentItems.begin(), equipmentItems.end(), NameIsEarlier);
        for (const Ref<EquipmentItem>& cell : equipmentItems) cell->object->SetAsLastSibling();
    }
    // Names the order just made, so it has to be set before the flag flips.
    sortText->SetText(byQuality ? "RARITY" : "ABC");
    byQuality = !byQuality;

    for (int index = 0; const Ref<EquipmentItem>& cell : equipmentItems) {
        // Taps and Selected find a cell by this number, so it has to follow every change of order.
        cell->equipmentIndex = index++;
        // Worn items move to the front on the screen only; the list and the saved order stay as
        // sorted. With several, the last one in the list ends up first.
        if (cell->equipmentPlayer->isUsed == 1) cell->object->SetAsFirstSibling();
    }
    SaveOrder();
}

void EquipmentManager::SaveOrder() {
    // A screen that opened before the inventory had loaded must not put its empty list in that one's place.
    if (equipmentItems.empty()) return;
    PlayerInfo::EquipmentList order;
    for (const Ref<EquipmentItem>& cell : equipmentItems) order.push_back(cell->equipmentPlayer);
    // Items without a cell go to the end, since saving the cells alone would lose them from the
    // inventory.
    order.insert(order.end(), unknownItems.begin(), unknownItems.end());
    PlayerInfo::instance->SaveNewEquipmentOrder(std::move(order));
}

// ---- Stats and marks

StatValues EquipmentManager::GetAttributeFromPlayerDetail() const {
    return WholeStats({.attack = playerDetail->GetCharAttack(),
                       .hp = playerDetail->GetCharHp(),
                       .defense = playerDetail->GetCharDefense()});
}

void EquipmentManager::RefreshUIData() {
    const StatValues stats = GetAttributeFromPlayerDetail();
    // The exchange hands over the old stats as the start and stores the new ones for next time:
    // after a rise from 100 to 120 the counter runs from 100, and the next one starts at 120.
    counters.Restart(*this, statTexts, std::exchange(statsBefore, stats), stats, duration);
    CheckLevelUpNotification();
}

void EquipmentManager::UpdateHeaderMainMenu() {
    // The main menu may not be there, and then there is no bar to update.
    if (const auto menu = Find<MainMenuManager>()) menu->UpdateInventoryBar();
}

void EquipmentManager::CheckUpgradeAvailibility() {
    for (std::size_t slot = 0; slot < eqList.size(); ++slot) {
        const Ref<EquipmentItem> cell = eqList[slot];
        // An empty slot has no cell, so the test stops there and its arrow is switched off.
        usedEqGreenArrow.at(slot)->SetActive(
            cell && CanLevelUp(*PlayerInfo::instance, *cell->equipmentPlayer, cell->equipmentInfo->equipmentType));
    }
}

void EquipmentManager::CheckLevelUpNotification() {
    const PlayerInfo& record = *PlayerInfo::instance;
    // One payable character is enough. With an account level of 10 and characters at 0, 10 and 4,
    // only the one at 4 has its cost checked.
    levelUpAvailableIcon->SetActive(std::ranges::any_of(SplitInts(record.playerLevel), [&](int level) {
        return level > 0 && level < record.GetAccountLevel() && CanPayForCharacterLevel(record, level);
    }));
}

// ---- Look-ups

EquipmentItem& EquipmentManager::Selected() const { return *equipmentItems.at(currentSelectedEquipment); }

int EquipmentManager::GetMaxLevel(int rarity) { return EquipmentPlayer::MaxLevel(rarity); }

std::string EquipmentManager::SetNumber(int number) { return RewardAmountText(number); }

Sprite EquipmentManager::GetEquipmentFrame(int rarity) const { return SpriteOrFirst(equipmentFrames, rarity - 1); }

Sprite EquipmentManager::GetEquipmentTypeFrame(int rarity) const {
    return SpriteOrFirst(equipmentTypeFrames, rarity - 1);
}

Sprite EquipmentManager::GetEquipmentTypeIcon(GlobalEnum::EquipmentType kind) const {
    // Types count from 0, so unlike a rarity the value is the index as it stands.
    return equipmentTypeIcons.at(static_cast<int>(kind));
}

Sprite EquipmentManager::GetEquipmentRatingFrame(int rarity) const {
    // The list begins at legendary, which takes entry 0.
    return SpriteOrFirst(equipmentRatingFrames, rarity - EquipmentPlayer::kLegendaryRarity);
}

// ---- Ways out

void EquipmentManager::LeaveFor(const char* sceneName) {
    Scenes::Load(sceneName);
    // This screen stays open until the next one covers it; closing it at once could leave a gap
    // between the two.
    After(kLeaveDelay, [] { Scenes::Close(SceneName::equipment); });
}

void EquipmentManager::GoToSelectCharacterScene() {
    LeaveFor(SceneName::character);
    if (IsCharacterLesson()) TutorialManager::Instance()->TutorialCharacter(CharacterCue::kScreenOpened);
}

void EquipmentManager::GoToMergeScene() {
    LeaveFor(SceneName::merging);
    if (IsEquipmentLesson()) TutorialManager::Instance()->TutorialEquipment(EquipmentCue::kMergeOpened);
}

void EquipmentManager::SaveEquipmentUsed() {
    playerDetail->UpdateHealthBar();
    TutorialManager::Instance()->CheckTutorialProgress();
    // No other scene is loaded here, so there is nothing to wait for as in LeaveFor.
    Scenes::Close(SceneName::equipment);
}

// ---- The quick character panel

void EquipmentManager::OpenChangeCharacter() {
    // Clears the cells of an earlier opening and stops a listing still under way, so no character
    // is listed twice.
    CloseChangeCharacter();
    characterListLoading->SetActive(true);
    characterListing = Start(ListCharacters());
}

Routine EquipmentManager::ListCharacters() {
    panelChangeCharacter->SetActive(true);
    // The panel is already open during this wait, with the loading sign in place of the cells.
    co_await Seconds(kListingDelay);
    characterListLoading->SetActive(false);
    for (const Shared<CharacterInfo>& character : playerStatus->characterInfos) {
        Instantiate(characterItemPrefab, characterItemParent)->SetCharacterInfo(character);
    }
}

void EquipmentManager::CloseChangeCharacter() {
    // Must come before the cells are destroyed and the panel closed: a listing still in its half
    // second of waiting would otherwise add its cells afterwards.
    characterListing.Stop();
    characterItemParent->DestroyChildren();
    panelChangeCharacter->SetActive(false);
}

void EquipmentManager::ChangeCharacterData(Shared<CharacterInfo> data) { Start(SwitchCharacter(std::move(data))); }

// Taken by value, so the routine keeps the character alive across its waits even when the caller
// has let go of it.
Routine EquipmentManager::SwitchCharacter(Shared<CharacterInfo> data) {
    DebugLogger::Log("Change Character");
    loadingCover->SetActive(true);
    characterName->SetText(data->characterName);
    characterImage->sprite = data->characterImage;
    ShowCostume(*characterAnimator, *data->characterCostumes.at(0));
    playerStatus->ChangeCharacter(data);
    // Started on the status component and not awaited, so it runs beside this routine and the
    // waits below do not depend on when it ends.
    playerStatus->Start(playerStatus->UpdateWeapon());
    co_await Seconds(kSwitchTime);
    // Only hides the panel. Its cells stay until the next OpenChangeCharacter or
    // CloseChangeCharacter destroys them.
    panelChangeCharacter->SetActive(false);
    co_await Seconds(kUncoverDelay);
    // Comes off last, 0.5 seconds after it went up, when the panel has been gone for 0.1.
    loadingCover->SetActive(false);
}
