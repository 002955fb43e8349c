// The reward panels and their fly-in. The notices are in pop_up_controller_notices.cpp.
#include "core/rewards/pop_up_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/currency_animator.h"
#include "core/rewards/reward_box.h"
#include "core/rewards/reward_manager.h"
#include "core/scene_names.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_info.h"
#include "equipment/inventory/inventory_item.h"
#include "equipment/items/equipment_info.h"
#include "equipment/merging/equipment_card.h"
#include "menu/tutorial/tutorial_manager.h"
#include "stages/courage/ct_header_currency.h"

REGISTER(PopUpController)

using GlobalEnum::RewardTypes;

namespace {

constexpr float kOpenTime = 0.25f, kCloseButtonDelay = 1;  // seconds
constexpr float kStandardBoxInterval = 0.5f, kCardInterval = 0.25f;
constexpr int kExpeditionTutorial = 9, kFundTutorial = 10;

// A kind refused here gets no icon in either row, so nothing flies for it: a claim of COIN,
// EQUIPMENT and DIAMOND makes two icons.
bool HasCounter(const RewardItems& line) {
    const RewardTypes kind = line.rewardTypes;
    return kind != RewardTypes::ALLSCROLL && kind != RewardTypes::EQUIPMENT && kind != RewardTypes::SUBSCRIBE;
}

// The item carries the kind and amount that FlyToCounters reads at the close. The icons seen in
// flight come from CurrencyAnimator's pools.
Ref<InventoryItem> CreateHiddenIcon(Ref<InventoryItem> original, const RewardItems& line, Ref<Object> parent) {
    const Ref<InventoryItem> item = Instantiate(original, parent);
    item->object->SetActive(false);
    item->icon->sprite = line.Icon();
    item->rewardType = line.rewardTypes;
    item->value = line.rewardValue;
    return item;
}

// Acts at two steps only, so closing a reward at another point of the tutorial leaves it where it
// is.
void ContinueTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial->onTutorial) return;
    if (tutorial->tutorialIndex == kExpeditionTutorial) {
        tutorial->ToExpeditionDial02(false);
    } else if (tutorial->tutorialIndex == kFundTutorial) {
        tutorial->ToFund04();
    }
}

}  // namespace

// The keys run parallel to characterInfos: ShowLevelUp uses one index for both, so their order
// must agree.
PopUpController::PopUpController() : costumeSaveKey(CostumeSaveKeys()) {}

// ---- Opening

void PopUpController::Open(Ref<Object> panel) {
    blackOverlay->SetActive(true);
    panel->SetActive(true);
    Tween::Scale(panel, 1, kOpenTime).From(0).SetEase(Ease::OutBack);
}

void PopUpController::ShowStandardReward() { reveals.push_back(Start(RevealStandardReward())); }

Routine PopUpController::RevealStandardReward() {
    // Copies: another claim may begin before the last box is up.
    const std::vector<RewardTypes> kinds = RewardManager::Instance()->GetAllReward();
    const std::vector<int> amounts = RewardManager::Instance()->GetAllRewardAmount();
    if (kinds.empty()) {
        Log::Info("LOAD CONTROLLER POP UP");
        co_return;
    }
    PlayEffect("SFXReward");
    Open(popUpRewardStandard);
    standardRewards.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Ref<RewardBox> box = Instantiate(rewardBoxPrefab, rewardGroupParent);
        box->SetRewardBox(GetRewardIcon(kinds.at(i)), GetRewardFrame(kinds.at(i)), SetNumber(amounts.at(i)));
        standardRewards.push_back(box);
        PlayEffect("SFXRewardPop");
        // The wait follows the last box too: three boxes take 1.5 seconds, and the close button
        // comes a second after that.
        co_await Seconds(kStandardBoxInterval);
    }
    // Takes its lines from the fields rewards and rewardAmount, not from the copies above. It runs
    // before the button is offered, because CloseReward flies icons only once outReward is set.
    AddInvent3();
    OfferCloseSoon();
}

void PopUpController::ShowAllReward(const Lines& itemRewards, const Items& equipmentRewards, bool value) {
    DebugLogger::Log(fmt::format("All Reward: {} - {}", itemRewards.size(), equipmentRewards.size()));
    // Destroying the old cards also ends an earlier reveal of them, which stops at the first
    // object that is no longer alive.
    allCardParent->DestroyChildren();
    allToShows = CreateHiddenCards(equipmentRewards, allCardParent);
    for (const RewardItems& line : itemRewards) {
        const Ref<RewardBox> box = Instantiate(rewardBoxPrefab, allCardParent);
        box->SetRewardBox(line.Icon(), GetRewardFrame(line.rewardTypes), SetNumber(line.rewardValue));
        box->object->SetActive(false);
        allToShows.push_back(box->object);
    }
    Open(allRewardPanel);
    // The cards appear first and the item boxes after them, in the order of the list. With `value`
    // true the reveal ends without offering the button.
    reveals.push_back(Start(RevealOneByOne(allToShows, !value)));
}

void PopUpController::ShowEquipmentReward(const Items& equipmentRewards) {
    equipmentCardParent->DestroyChildren();
    equipmentsToShows = CreateHiddenCards(equipmentRewards, equipmentCardParent);
    Open(equipmentRewardPanel);
    PlayEffect("SFXStageClear");
    reveals.push_back(Start(RevealOneByOne(equipmentsToShows, true)));
}

std::vector<Ref<Object>> PopUpController::CreateHiddenCards(const Items& items, Ref<Object> parent) {
    std::vector<Ref<Object>> cards;
    for (const Shared<EquipmentPlayer>& item : items) {
        const Shared<EquipmentInfo> definition = PlayerInfo::instance->GetEquipmentInfo(item->eqId);
        // An item without a definition is skipped, so the result can be shorter than the input and
        // its indexes need not match.
        if (!definition) continue;
        const Ref<EquipmentCard> card = Instantiate(equipmentCardPrefab, parent);
        card->SetCardDataDisplay(item);
        card->SetFrame(GetEquipmentFrame(item->eqRarity));
        card->SetTypeFrame(GetEquipmentTypeFrame(item->eqRarity), GetEquipmentTypeIcon(definition->equipmentType));
        card->EnableButton(false);
        card->object->SetActive(false);
        cards.push_back(card->object);
    }
    return cards;
}

// Works on its own copy of the list, since a newer pop-up may replace the field while this routine
// waits.
Routine PopUpController::RevealOneByOne(std::vector<Ref<Object>> objects, bool thenOfferClose) {
    for (const Ref<Object>& shown : objects) {
        if (!shown.IsAlive()) co_return;  // closed, or replaced by a newer pop-up
        PlayEffect("SFXRewardPop");
        shown->SetActive(true);
        co_await Seconds(kCardInterval);
    }
    if (thenOfferClose) OfferCloseSoon();
}

void PopUpController::OfferCloseSoon() {
    After(kCloseButtonDelay, [this] { ShowTapToCloseButton(); });
}

// Once the button is up, an offer still waiting is dropped, such as the later one when both
// AddInvent and a reveal have made one.
void PopUpController::ShowTapToCloseButton() {
    tapToCloseButton->SetActive(true);
    CancelDelayedCalls();
}

// ---- The fly-in

void PopUpController::AddInvent(const Lines& itemRewards, int /*x*/) {
    for (const Ref<Object>& row : {inventParent, inventTempParent}) {
        row->DestroyChildren();
        row->SetActive(true);
    }
    inventTemp1.clear();
    inventTemp2.clear();
    for (const RewardItems& line : itemRewards) {
        if (!HasCounter(line)) continue;
        // Both rows grow together, so entry i of inventTemp1 and of inventTemp2 stand for the same
        // line, and the second is placed over the first. outReward is not touched, which is why
        // this call alone makes nothing fly.
        const Ref<InventoryItem> counter = CreateHiddenIcon(itemPrefab, line, inventParent);
        counter->SetCurrentValue();
        inventTemp1.push_back(counter);
        inventTemp2.push_back(CreateHiddenIcon(itemTempPrefab, line, inventTempParent));
        inventTemp2.back()->object->SetPosition(counter->object->Position());
    }
    OfferCloseSoon();
}

// A second call before the close replaces the icons and the destination of the first. The flag is
// set even when no line has a counter; the close then finds an empty list and flies nothing.
void PopUpController::AddInvent2(const Lines& itemRewards, std::string pos) {
    inventTempParent->DestroyChildren();
    rewardPos = std::move(pos);
    outReward = true;
    inventTemp2.clear();
    inventTempParent->SetActive(true);
    for (const RewardItems& line : itemRewards) {
        if (HasCounter(line)) inventTemp2.push_back(CreateHiddenIcon(itemTempPrefab, line, inventTempParent));
    }
}

// Each entry of rewards needs its amount at the same index of rewardAmount; a shorter list of
// amounts throws.
void PopUpController::AddInvent3() {
    Lines lines;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        lines.push_back({rewards.at(i), GetRewardIcon(rewards.at(i)), rewardAmount.at(i), ""});
    }
    AddInvent2(lines, "shop");
}

void PopUpController::FlyToCounters() {
    for (const Ref<InventoryItem>& icon : inventTemp2) {
        if (!icon) continue;
        Log::Info("Animate Currency");
        // "mainmenu" and "shop" take the same path here: CurrencyAnimator tells them apart by
        // whether the shop scene is loaded.
        if (rewardPos != "courageTest") {
            CurrencyAnimator::Instance()->AnimateCurrency(icon->rewardType, icon->value);
            continue;
        }
        // The header is shown with fresh figures before the burst looks for its counters, and
        // RefreshThenHideHeader takes it away again.
        if (isNeedHeader) {
            panelTop->object->SetActive(true);
            panelTop->UpdateData();
        }
        CurrencyAnimator::Instance()->CurrencyAnimCourage(icon->rewardType, icon->value);
    }
}

// ---- Closing

void PopUpController::TapToClose() {
    HideRewardPanels();
    CloseReward();
}

// Stops the reveals and delayed calls before hiding the parts, and leaves the contents and the
// pending fly-in to CloseReward.
void PopUpController::HideRewardPanels() {
    // A reveal that is still running would bring the button back over nothing.
    for (RoutineHandle& reveal : reveals) reveal.Stop();
    reveals.clear();
    CancelDelayedCalls();
    for (const Ref<Object>& part :
         {blackOverlay, popUpRewardStandard, allRewardPanel, equipmentRewardPanel, subPanel, tapToCloseButton}) {
        part->SetActive(false);
    }
    for (const Ref<Object>& firework : fundFireworks) firework->SetActive(false);
}

void PopUpController::CloseReward() {
    // Reading the flag also clears it, so a second close does not fly the same rewards again. The
    // fly-in has to start before ResetRewardObj, which destroys the icons it reads.
    if (std::exchange(outReward, false)) {
        FlyToCounters();
    } else {
        inventParent->SetActive(false);
        inventTempParent->SetActive(false);
    }
    charDisplay->SetActive(false);
    costumeHeader->SetActive(false);
    ResetRewardObj();
    ContinueTutorial();
}

void PopUpController::ResetRewardObj() {
    for (const Ref<Object>& parent :
         {rewardGroupParent, equipmentCardParent, allCardParent, inventParent, inventTempParent}) {
        parent->DestroyChildren();
    }
    if (isNeedHeader) Start(RefreshThenHideHeader());
}

// The header stays for 3 seconds in all. At CurrencyAnimator's default speed the last of 15 icons
// leaves at 1.9 seconds and lands at 2.15, so the burst is over by then. isNeedHeader stays set
// until the header is hidden.
Routine PopUpController::RefreshThenHideHeader() {
    co_await Seconds(0.5f);
    panelTop->UpdateData();
    co_await Seconds(2.5f);
    panelTop->object->SetActive(false);
    isNeedHeader = false;
}

void PopUpController::CloseScene() { Scenes::Close(SceneName::rewardPopUp); }

// ---- Pictures and texts

Sprite PopUpController::GetRewardIcon(int rewardIndex) const { return SpriteOrFirst(rewardIcons, rewardIndex); }

// The frame is chosen through RewardFrameIndex, while the icon goes by the kind's own number. An
// index beyond the list throws here.
Sprite PopUpController::GetRewardFrame(RewardTypes type) const { return rewardFrame.at(RewardFrameIndex(type)); }

// Rarities count from 1: rarity 3 takes entry 2, and rarity 0 becomes -1, which gives the first
// entry.
Sprite PopUpController::GetEquipmentFrame(int rarity) const { return SpriteOrFirst(frameEquipment, rarity - 1); }

Sprite PopUpController::GetEquipmentTypeFrame(int rarity) const {
    return SpriteOrFirst(equipmentTypeFrames, rarity - 1);
}

Sprite PopUpController::GetEquipmentTypeIcon(GlobalEnum::EquipmentType type) const {
    return SpriteOrFirst(equipmentTypeIcons, static_cast<int>(type));
}

std::string PopUpController::SetNumber(int number) { return RewardAmountText(number); }
