/*
 * Carries a chest from its drop to its return to the pool. Enabling it draws a tier, which later
 * decides the open picture, the coins and the number of items, and soon puts the chest on the
 * tracker. A touch pauses the run, waits for the panel's scene and fills the panel while bombs and
 * magnets drop beside the chest. Two flags keep this to one opening: onPick for this chest, and
 * the manager's onOpenChest across all chests.
 */
#include "combat/pickups/pickable_chest.h"

#include <array>

#include "combat/contact_names.h"
#include "combat/depth.h"
#include "combat/pickups/chest_tracking.h"
#include "combat/pickups/threshold_draw.h"
#include "core/audio/audio_manager.h"
#include "core/scene_names.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"
#include "run/pools/pools.h"
#include "skills/chest/panel_chest_new.h"
#include "skills/offers/skill_level_up.h"

REGISTER(PickableChest)
REGISTER(ChestManager)

namespace {

constexpr int kOpeningTier = 3;  // for a run's first chests, and for a draw that lands in no band
constexpr int kOpeningChests = 2;
constexpr float kOpeningSeconds = 10;
constexpr int kFirstRunStep = 1;
constexpr float kItemGap = 0.1f;  // seconds
constexpr float kNudge = 1.25f;

struct Card {
    const char* name;
    int icon;
};
// These index itemDropChanges, itemLists and kItemCards alike, so all three must list the bomb
// first and the magnet second.
constexpr int kBomb = 0, kMagnet = 1;
constexpr std::array kItemCards{Card{"Bomb", 2}, Card{"Magnet", 3}};
constexpr Card kFoodCard{"Food", 1};

}  // namespace

// ---- Arrival

void PickableChest::OnEnable() {
    Pickable::OnEnable();
    trackLayer = Find<PickableChestTrackingHandler>();
    animator->Restart("Pickable_Chest_Show");
    particle->Play();
    PlayEffect("SFXTreasureDrop");
    Start(Chest());
}

void PickableChest::OnDisable() {
    Pickable::OnDisable();
    if (trackLayer) trackLayer->RemoveTrack(object);
    // A nudge cut short by the disabling would not reach its own reset, and the chest could not be
    // nudged in its next use.
    respwanTrack = false;
}

Routine PickableChest::Chest() {
    const Ref<TutorialManager> tutorial = Find<TutorialManager>();
    if (tutorial && tutorial->tutorialIndex == kFirstRunStep) tutorial->TutorialChest1();
    DrawTier();
    co_await Seconds(0.5f);
    SetDepthByHeight(*object);
    // The hero may have opened the chest during the wait. Its track is then already removed and
    // must not come back.
    if (!onPick) trackLayer->TrackingChest(object);
}

void PickableChest::DrawTier() {
    const Ref<SkillLevelUp> skillLevelUp = Find<SkillLevelUp>();
    // Reads the count before this chest is added to it, so counts of 0 and 1 take the opening
    // tier; so does any chest in the first ten seconds.
    const bool isOpening = skillLevelUp->openChestCount < kOpeningChests ||
                           GameManager::instance->gameplayUIManager->timeTemp < kOpeningSeconds;
    skillLevelUp->AddChestCount();
    // With thresholds 60, 90 and 100, a draw of 75 gives tier 1, while exactly 60 or 90 lands in
    // no band and gives tier 3. The search below always finds a match, as the tier itself is in
    // the list.
    tier = chestInfo.at(isOpening ? kOpeningTier : BandOfDraw(Random::Int(1, 100), dropRate).value_or(kOpeningTier));
    // Of several tiers with one rarity, the first counts.
    tier = *std::ranges::find(chestInfo, tier->pickableRarity, &PickableInfo::pickableRarity);
    picture->sprite = tier->pickableIcon;
}

void PickableChest::OnTriggerStay(Collider& other) {
    if (onPick || GameManager::IsPaused()) return;
    // A hero who was choosing a skill as he reached it, and still stands on it, opens it now.
    if (other.object->Tag() == ContactName::kPlayerTag) {
        OnHeroTouch();
        return;
    }
    if (respwanTrack) return;
    if (other.object->Get<PickableChest>()) Start(MoveApart());
}

// Shifts a chest that lies on another by up to 1.25 on each axis. The flag stays up for the whole
// three seconds, so lasting contact does not start a second nudge meanwhile.
Routine PickableChest::MoveApart() {
    respwanTrack = true;
    SetDepthByHeight(*object);
    object->Translate({Random::Float(-kNudge, kNudge), Random::Float(-kNudge, kNudge)});
    co_await Seconds(1);
    trackLayer->RemoveTrack(object);
    co_await Seconds(2);
    // Skipped if the chest was opened during the waits, since opening has taken it off the tracker
    // for good.
    if (!onPick) trackLayer->TrackingChest(object);
    respwanTrack = false;
}

// ---- Opening

void PickableChest::OnHeroTouch() {
    // A refused touch leaves onPick false, so OnTriggerStay can try again while the hero stands
    // here.
    if (ChestManager::instance->onOpenChest) return;
    // A level-up panel may take a few frames to read: one on its way counts as up.
    if (Scenes::IsLoaded(SceneName::gameplayResult) || Scenes::IsLoaded(SceneName::levelUp) ||
        Scenes::IsLoading(SceneName::levelUp)) {
        return;
    }
    Start(Open());
}

Routine PickableChest::Open() {
    Hero()->playerMovement->IdleOpenChest();
    // These flags go up before the first wait, so that no further touch, on this chest or another,
    // starts a second opening.
    ChestManager::instance->onOpenChest = true;
    GameManager::instance->onPause = true;
    onPick = true;
    trackLayer->RemoveTrack(object);
    animator->Play("Pickable_Chest_Open");
    // The rarity's number is the index, so openSprites needs an entry for every rarity that a tier
    // can have.
    picture->sprite = openSprites.at(static_cast<int>(tier->pickableRarity));
    PlayEffect("OpenChest");
    co_await Seconds(1);

    Find<SkillLevelUp>()->OpenChest();
    // The panel lives in that scene, and the item routines write to panelChestNew, so it must be
    // found before they start.
    co_await Until([] { return Scenes::IsLoaded(SceneName::openChest); });
    panelChestNew = Find<PanelChestNew>();
    panelChestNew->SetChestType(tier);
    panelChestNew->AddItemCoin(tier);
    // Runs alongside the waits below; ten bombs or magnets take about a second of them.
    Start(tier->pickableRarity == GlobalEnum::Rarity::Rainbow ? GiveRainbowSet() : RollItems());
    co_await Seconds(1.5f);

    particle->Play();
    co_await Seconds(1);
    ReturnToPool(object);
}

Routine PickableChest::RollItems() {
    // With thresholds 30 and 50, a draw of 12 is a bomb and 40 a magnet, while 30 itself and
    // everything from 50 up is food.
    const std::array thresholds{itemDropChanges.at(kBomb).VALUE, itemDropChanges.at(kMagnet).VALUE};
    for (int roll = 0; roll < tier->chestItemCount; ++roll) {
        const std::optional<int> item = BandOfDraw(Random::Int(0, 100), thresholds);
        if (!item) {
            GiveFood();
            continue;
        }
        DropItem(*item);
        co_await Seconds(kItemGap);
        AddCard(*item);
    }
}

// Ignores the tier's item count: one bomb, one magnet and one food, with both cards shown before
// anything drops.
Routine PickableChest::GiveRainbowSet() {
    for (const int item : {kBomb, kMagnet}) {
        AddCard(item);
        co_await Seconds(kItemGap);
    }
    for (const int item : {kBomb, kMagnet}) {
        DropItem(item);
        co_await Seconds(kItemGap);
    }
    GiveFood();
}

void PickableChest::AddCard(int item) {
    const Card& card = kItemCards.at(item);
    panelChestNew->AddItemPowerUp(card.name, "1", card.icon);
}

void PickableChest::DropItem(int item) {
    // Alternates between -1 and 0, so that two items in a row do not land on the same spot.
    dropPos = dropPos == 0 ? -1 : 0;
    itemLists.at(item)->Spawn(object->Position() + AlongOpenAxes({dropPos, dropPos}));
}

void PickableChest::GiveFood() {
    // Nothing is spawned for food: a random template only lends its heal points to the panel.
    panelChestNew->AddItemFood(kFoodCard.name, "1", kFoodCard.icon, Random::Pick(foodLists)->GetHealPoint());
}

void ChestManager::OnCreate() {
    // The first live manager keeps the place, and a new one takes over only once that one is gone.
    if (!instance.IsAlive()) instance = this;
}
