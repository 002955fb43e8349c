// The merge screen's list and slots.
#include "equipment/merging/merging_manager.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "core/audio/audio_manager.h"
#include "core/common/scene_additive.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_box.h"
#include "core/scene_names.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_info.h"
#include "equipment/merging/equipment_card.h"
#include "equipment/merging/merge_rules.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/launch/launch_mission_manager.h"

REGISTER(MergingManager)

namespace {

using Card = Ref<EquipmentCard>;

constexpr float kSlideTime = 0.5f;  // seconds
constexpr float kResultInX = 5, kResultOutX = 300;
constexpr float kMaterialInY = -8, kMaterialOutY = -300;
constexpr float kLoneMaterialX = 5, kFirstMaterialX = -94;
// How many cards the tutorial points at; the same number that one merge below legendary takes.
constexpr int kTutorialCards = 3;
constexpr int kMergedHint = 14, kResultClosedHint = 16, kScreenClosedHint = 17;

bool IsTutorialAt(int step) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial->onTutorial && tutorial->tutorialIndex == step;
}

Shared<EquipmentInfo> DefinitionOf(const EquipmentPlayer& item) {
    return PlayerInfo::instance->GetEquipmentInfo(item.eqId);
}

bool ByRarityAndName(const EquipmentPlayer& a, const EquipmentPlayer& b) {
    if (a.eqRarity != b.eqRarity) return a.eqRarity < b.eqRarity;
    // Both items need a definition. OnStart keeps those without one off the list, so the cards can
    // be compared freely.
    return DefinitionOf(a)->equipmentName < DefinitionOf(b)->equipmentName;
}

bool ByRarityAndLevel(const EquipmentPlayer& a, const EquipmentPlayer& b) {
    return std::tie(a.eqRarity, a.eqLevel) < std::tie(b.eqRarity, b.eqLevel);
}

// Not a library sort: where equal cards end up is part of the saved order.
void QuickSort(std::span<Card> cards, bool (*isBelow)(const EquipmentPlayer&, const EquipmentPlayer&)) {
    if (cards.size() < 2) return;
    size_t below = 0;
    for (Card& card : cards.first(cards.size() - 1)) {
        // Cards before `below` rank under the pivot, which is the last card. Each lower card is
        // swapped to the end of that front part.
        if (isBelow(*card->cardData, *cards.back()->cardData)) std::swap(cards[below++], card);
    }
    // Puts the pivot between the two parts, where it is final; neither recursive call includes it.
    std::swap(cards[below], cards.back());
    QuickSort(cards.first(below), isBelow);
    QuickSort(cards.subspan(below + 1), isBelow);
}

void Dim(EquipmentCard& card, bool isCheck) {
    // The overlay is shown, with a check mark for a card in use and a lock for one that cannot be
    // used.
    card.HideOverlay(false, isCheck);
    card.EnableButton(false);
    card.tutorialArrow->SetActive(false);
}

void Undim(EquipmentCard& card) {
    card.HideOverlay(true);
    card.EnableButton(true);
}

void ReportMerge() { LaunchMissionManager::instance->LaunchMissionCheck(GlobalEnum::MissionTaskTypes::MergeEquip, 1); }

}  // namespace

void MergingManager::OnStart() {
    for (const Ref<PanelEquipmentCard>& dummy : dummyEquipmentObjects) {
        // Entry i is the resting position of dummy i.
        dummyHomes.push_back(dummy->object->AnchoredPosition());
    }
    for (const Shared<EquipmentPlayer>& item : PlayerInfo::instance->equipmentInventory) {
        if (DefinitionOf(*item)) {
            AddCard(item);
        } else {
            // An item without a definition gets no card, since naming, dressing and sorting all
            // read the definition. It is kept aside so that SaveAndReloadHero can write it back;
            // otherwise the next save would drop it.
            unknownItems.push_back(item);
        }
    }
    ResetMergeSlot();
    SortCards();
    UpdateCombineAllButton();
    SlideSlotsOut();
    if (!IsTutorialAt(TutorialStep::kEquipment)) return;
    // Has to come after UpdateCombineAllButton, which may just have enabled the button. The back
    // button returns in HideResultPopUp.
    combineAllButton->interactable = false;
    backbtn->SetActive(false);
}

void MergingManager::CloseMergingScene() {
    if (IsTutorialAt(TutorialStep::kCharacter)) TutorialManager::Instance()->TutorialEquipment(kScreenClosedHint);
    Scenes::Load(SceneName::equipment);
    Scenes::Close(SceneName::merging);
}

// ---- Pictures

Sprite MergingManager::GetEquipmentFrame(int rarity) const { return SpriteOrFirst(equipmentFrames, rarity - 1); }

Sprite MergingManager::GetEquipmentTypeFrame(int rarity) const {
    return SpriteOrFirst(equipmentTypeFrames, rarity - 1);
}

Sprite MergingManager::GetEquipmentRatingFrame(int rarity) const {
    // Legendary is entry 0 and the top rarity entry 1.
    return SpriteOrFirst(equipmentRatingFrames, rarity - EquipmentPlayer::kLegendaryRarity);
}

Sprite MergingManager::GetEquipmentTypeIcon(GlobalEnum::EquipmentType type) const {
    return equipmentTypeIcons.at(static_cast<int>(type));
}

void MergingManager::Dress(EquipmentCard& card, Shared<EquipmentPlayer> item) {
    // Goes first, because it may set frames from the card's own lists, which the calls below
    // replace with this screen's. The card keeps its index. The item must have a definition, as
    // its type is read two lines on.
    card.SetCardData(item, card.cardIndex, this);
    card.SetFrame(GetEquipmentFrame(item->eqRarity));
    card.SetTypeFrame(GetEquipmentTypeFrame(item->eqRarity), GetEquipmentTypeIcon(DefinitionOf(*item)->equipmentType));
    card.ShowEquipmentIcon(true);
    card.ShowEquipmentTypeIcon(true);
    card.SetEquipmentLevel(item->eqLevel);
    card.SetRating(GetEquipmentRatingFrame(item->eqRarity), item->eqRating);
    card.HideOverlay(true);
}

// ---- The list

MergingManager::Items MergingManager::Records() const {
    Items records;
    // The list shares the records with the cards, so changing one through it changes the card's
    // item too.
    for (const Card& card : equipments) records.push_back(card->GetEquipmentPlayer());
    return records;
}

void MergingManager::AddCard(Shared<EquipmentPlayer> item) {
    const Card card = Instantiate(cardPrefab, equipmentParent);
    card->object->SetName(DefinitionOf(*item)->equipmentName);  // as in the equipment screen's bag
    // The size before the card is added is the place it is about to take.
    card->SetCardIndex(static_cast<int>(equipments.size()));
    Dress(*card, std::move(item));
    equipments.push_back(card);
    DebugLogger::Log("index card: " + ToText(card->cardIndex));
}

void MergingManager::RemoveCard(const Shared<EquipmentPlayer>& item) {
    // The item must be on a card, as the result of the search is used unchecked. Later cards move
    // down one place but keep their old index, so callers renumber when they have finished
    // removing.
    const auto card = std::ranges::find_if(equipments, [&](const Card& each) { return each->cardData == item; });
    (*card)->object->Destroy();
    equipments.erase(card);
}

void MergingManager::SortCards() {
    // Ascending, so the highest rarity ends up last. In the tutorial level decides within a rarity
    // instead of name.
    QuickSort(equipments, IsTutorialAt(TutorialStep::kEquipment) ? ByRarityAndLevel : ByRarityAndName);
    // Before PointTutorialCards, which goes by the index, and before any tap, which sends the
    // index to PushToSlot.
    NumberCards();
    // Each card goes in front of the one before it, so the siblings run opposite to the list: the
    // last and highest card comes first.
    for (const Card& card : equipments) card->object->SetAsFirstSibling();
    PointTutorialCards();
}

void MergingManager::PointTutorialCards() {
    const bool guided = IsTutorialAt(TutorialStep::kEquipment);
    for (const Card& card : equipments) {
        // The last three of the list are the first three on screen: with 10 cards, indexes 7, 8
        // and 9.
        const bool pointedAt = guided && card->cardIndex >= std::ssize(equipments) - kTutorialCards;
        card->tutorialArrow->SetActive(pointedAt);
        // Outside the tutorial the buttons are left as they are.
        if (guided) card->EnableButton(pointedAt);
    }
}

void MergingManager::NumberCards() {
    for (int i = 0; i < std::ssize(equipments); ++i) equipments[i]->SetCardIndex(i);
}

void MergingManager::UpdateCombineAllButton() {
    combineAllButton->interactable = !MergeRules::FirstTriple(Records()).empty();
}

void MergingManager::SaveAndReloadHero() {
    Items inventory = Records();
    // Items without a card go to the end of the saved order.
    inventory.insert(inventory.end(), unknownItems.begin(), unknownItems.end());
    PlayerInfo::instance->SaveNewEquipmentOrder(std::move(inventory));
    Scenes::Close(SceneName::_essential);
    // The hero must come back even if this screen closes first.
    StartDetached(Wildmarch::Common::SceneAdditive::OpenSceneAdditiveWithDelay(SceneName::_essential, 0.1f));
}

// ---- The slots

void MergingManager::PushToSlot(int index) {
    PlayEffect("SFXButton");
    // The first tap chooses the item to upgrade; while one is chosen, further taps add materials.
    if (upgraded) return PlaceMaterial(equipments.at(index));
    PlaceItem(equipments.at(index));
}

void MergingManager::PlaceItem(Card card) {
    const EquipmentPlayer& item = *card->cardData;
    // Set before the calls below, since MarkMaterials and UpdatePreview read it.
    upgraded = card;
    Dress(*mergeSlot, card->cardData);
    mergeSlot->EnableButton(true);
    DebugLogger::Log("Equipment Rating to Slot: " + ToText(item.eqRating));

    // One empty reference for each material needed; an empty one marks a free place. An item of
    // the top rarity gets no places, which later keeps the combine button off.
    materials.assign(MergeRules::MaterialsNeeded(item), Card());
    // Slots beyond the number needed are shown locked: for a legendary item at rating 0, all but
    // the first.
    for (size_t i = materials.size(); i < materialSlots.size(); ++i) materialSlots[i]->HideOverlay(false);
    // Needs the size of `materials` to choose how many slots move and where the first one stands.
    SlideSlotsIn();
    // The cards stay where they are and the list where it was scrolled to, so that the next tap lands on the card
    // the player aims at; the materials stand beside the item anyway, since the list is sorted by rarity and name.
    Dim(*card, true);
    MarkMaterials();
    UpdatePreview();
    materialInfoText->SetText(MergeRules::MaterialText(item));
}

void MergingManager::MarkMaterials() {
    for (const Card& card : equipments) {
        // This is where unfit cards are kept out: Dim disables their buttons, and PlaceMaterial
        // does not ask Accepts again. For an item of the top rarity, every other card is locked.
        if (card != upgraded && !MergeRules::Accepts(*upgraded->cardData, *card->cardData)) Dim(*card, false);
    }
}

void MergingManager::PlaceMaterial(Card card) {
    const auto free = std::ranges::find(materials, Card());
    // All places are taken, so the tap changes nothing.
    if (free == materials.end()) return;
    *free = card;
    // Place i in `materials` is shown in slot i; RemoveMaterialSlot relies on the same pairing.
    const Card slot = materialSlots.at(free - materials.begin());
    Dress(*slot, card->cardData);
    slot->EnableButton(true);
    Dim(*card, true);
    UpdatePreview();
}

void MergingManager::RemoveMaterialSlot(int slotIndex) {
    EmptySlot(*materialSlots.at(slotIndex));
    // Frees the place and gives its card back to the list in one step. The place must be filled,
    // which holds for taps because EmptySlot disables the slot's button. Other materials stay put,
    // and the next one fills the first gap.
    Undim(*std::exchange(materials.at(slotIndex), Card()));
    UpdatePreview();
}

// The player takes the item out again: the list keeps its order.
void MergingManager::RemoveMergeSlot() { StartOver(false); }

// Sorting is for after a merge, when the cards have changed. Without it the cards stay where the
// player last saw them.
void MergingManager::StartOver(bool sort) {
    ResetMergeSlot();
    if (sort) {
        SortCards();
    } else {
        PointTutorialCards();
    }
    SlideSlotsOut();
    // Lifts every check mark and lock that PlaceItem, MarkMaterials and PlaceMaterial put on the
    // list.
    for (const Card& card : equipments) Undim(*card);
}

void MergingManager::ResetMergeSlot() {
    EmptySlot(*mergeSlot);
    EmptySlot(*resultSlot);
    for (const Card& slot : materialSlots) EmptySlot(*slot);
    // With no chosen item, the next tap on a card goes to PlaceItem again.
    upgraded = nullptr;
    materials.clear();
    combineButton->interactable = false;
    combineArrow->SetActive(false);
    materialInfoText->SetText("");
    resultInfoText->SetText("");
}

// Blanks only the look: the slot's cardData stays until it is dressed again. The frames fall back
// to those of rarity 1, and the armor icon set here is hidden.
void MergingManager::EmptySlot(EquipmentCard& slot) const {
    slot.ShowEquipmentIcon(false);
    slot.ShowEquipmentTypeIcon(false);
    slot.ShowRating(false);
    slot.SetFrame(GetEquipmentFrame(1));
    slot.SetTypeFrame(GetEquipmentTypeFrame(1), GetEquipmentTypeIcon(GlobalEnum::EquipmentType::Armor));
    slot.EnableButton(false);
    slot.HideEquipmentLevel();
    slot.HideOverlay(true);
}

void MergingManager::SlideSlotsIn() {
    // Stops a slide out that may still be running, which would otherwise pull the slot the other
    // way.
    Tween::KillAll(resultSlot->object);
    Tween::AnchoredMoveX(resultSlot->object, kResultInX, kSlideTime);
    const Ref<Object> first = materialSlots.at(0)->object;
    // A lone material stands at x 5, the same as the result; with two, the first moves left to -94
    // to make room. Only the first slot's x changes.
    first->SetAnchoredPosition({materials.size() == 1 ? kLoneMaterialX : kFirstMaterialX, first->AnchoredPosition().y});
    for (size_t i = 0; i < materials.size(); ++i) {
        Tween::KillAll(materialSlots.at(i)->object);
        Tween::AnchoredMoveY(materialSlots.at(i)->object, kMaterialInY, kSlideTime);
    }
}

void MergingManager::SlideSlotsOut() {
    Tween::AnchoredMoveX(resultSlot->object, kResultOutX, kSlideTime);
    for (const Card& slot : materialSlots) Tween::AnchoredMoveY(slot->object, kMaterialOutY, kSlideTime);
}

bool MergingManager::HasAllMaterials() const {
    // The check for empty matters: an item of the top rarity has no places, and without it would
    // count as complete.
    return !materials.empty() && std::ranges::find(materials, Card()) == materials.end();
}

EquipmentPlayer MergingManager::MergeResult() const {
    EquipmentPlayer result = MergeRules::Upgraded(*upgraded->cardData);
    for (const Card& material : materials) {
        // The result keeps the best level of all: an item at 12 with materials at 30 and 5 comes
        // out at 30. Free places are skipped, so the preview also works before all materials are
        // in.
        if (material) result.eqLevel = std::max(result.eqLevel, material->cardData->eqLevel);
    }
    return result;
}

void MergingManager::UpdatePreview() {
    // The preview gets a record of its own, so the owned item stays as it is until
    // CombineEquipment. An item of the top rarity has no next step to preview.
    if (!materials.empty()) Dress(*resultSlot, MakeShared<EquipmentPlayer>(MergeResult()));
    resultInfoText->SetText(MergeRules::ResultText(*upgraded->cardData));
    combineButton->interactable = HasAllMaterials();
    combineArrow->SetActive(HasAllMaterials() && IsTutorialAt(TutorialStep::kEquipment));
}

// ---- Merging

void MergingManager::CombineEquipment() {
    if (!HasAllMaterials()) return;
    DebugLogger::Log("Equipment is merged");
    // The merge is written into this existing record, so the card and others that share it see the
    // new values, and the item keeps its equipped state.
    const Shared<EquipmentPlayer> item = upgraded->cardData;
    *item = MergeResult();
    Dress(*upgraded, item);
    if (IsTutorialAt(TutorialStep::kEquipment)) TutorialManager::Instance()->TutorialEquipment(kMergedHint);
    ShowResultPopUp(item);
    PlayEffect(item->eqRarity >= EquipmentPlayer::kLegendaryRarity ? "SFXStageClear" : "SFXUnlock");

    // After MergeResult, which reads the materials' levels, and before StartOver, which clears
    // `materials`.
    for (const Card& material : materials) RemoveCard(material->cardData);
    // Sorts and renumbers the cards before the save below, because the order of the list is what
    // gets saved.
    StartOver(true);
    SaveAndReloadHero();
    ReportMerge();
    UpdateCombineAllButton();
}

void MergingManager::HideResultPopUp() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    backbtn->SetActive(true);
    if (tutorial->onTutorial) tutorial->TutorialEquipment(kResultClosedHint);
    mergeResultPopUp->SetActive(false);
}

void MergingManager::CombineAllEquipment() {
    // Empties the slots first, so that none of them refers to a card removed below, and sorts, so
    // that the search begins with the lowest rarity.
    StartOver(true);
    newEquipments.clear();
    // Each pass replaces three items with one, so the loop ends. Results join the list and can
    // merge again: nine alike of rarity 1 become three of rarity 2 and then one of rarity 3, which
    // makes four entries in newEquipments.
    while (true) {
        const Items triple = MergeRules::FirstTriple(Records());
        if (triple.empty()) break;
        // FirstTriple leaves out legendary items, so this step is always a rarity, and the best
        // result is legendary at rating 0.
        const auto merged = MakeShared<EquipmentPlayer>(MergeRules::Upgraded(*triple.front()));
        for (const Shared<EquipmentPlayer>& item : triple) {
            merged->eqLevel = std::max(merged->eqLevel, item->eqLevel);
            // If any of the three was equipped, the result takes over as the equipped item.
            if (item->isUsed == 1) merged->isUsed = 1;
            RemoveCard(item);
        }
        AddCard(merged);
        newEquipments.push_back(merged);
        ReportMerge();
    }
    // The removals left old indexes behind, and there is no new sort here: results stay at the end
    // of the list and are saved in that order.
    NumberCards();
    // The loop ran until no triple was left, so there is nothing to search for again.
    combineAllButton->interactable = false;
    SaveAndReloadHero();
    StartAnimation();
}
