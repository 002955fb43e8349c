/*
 * Shows holdings as numbers and flies reward icons to the counters they belong to. MoveMe only
 * sets the target; OnFrame then moves the icon each frame, and Land starts the count and hides it.
 * The holding must be raised before the icon lands, because a count ends at the current amount.
 */
#include "equipment/inventory/inventory_item.h"

#include <algorithm>
#include <optional>

#include "core/record/player_info.h"
#include "engine/base/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/display/short_number.h"

REGISTER(InventoryItem)
REGISTER(InventoryTracker)

using GlobalEnum::RewardTypes;

namespace {

constexpr float kFlightSpeed = 750;  // units a second
constexpr float kCountTime = 1;      // seconds

// The holdings that a top bar may show.
std::optional<int> BarHolding(RewardTypes type) {
    const PlayerInfo& record = *PlayerInfo::instance;
    switch (type) {
        case RewardTypes::COIN: return record.playerCoins;
        case RewardTypes::DIAMOND: return record.playerGems;
        case RewardTypes::SILVERKEY: return record.silverKey;
        case RewardTypes::GOLDKEY: return record.goldKey;
        case RewardTypes::ENERGY: return record.playerEnergy;
        default: return std::nullopt;
    }
}

// Adds scrolls and essence to what BarHolding knows. Other types give no value, and
// SetCurrentValue then leaves the label alone.
std::optional<int> Holding(RewardTypes type) {
    const PlayerInfo& record = *PlayerInfo::instance;
    switch (type) {
        case RewardTypes::ARMORSCROLL: return record.armorScroll;
        case RewardTypes::ACCESSORIESSCROLL: return record.accScroll;
        case RewardTypes::WEAPONSCROLL: return record.weaponScroll;
        case RewardTypes::ESSENCE: return static_cast<int>(record.essence);
        default: return BarHolding(type);
    }
}

// Going from 100 to 150 shows 125 after half a second.
Routine CountEvenly(Ref<Label> text, int from, int to) {
    for (float elapsed = 0; elapsed < kCountTime; elapsed += Time::Delta()) {
        text->SetText(RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), elapsed / kCountTime)));
        co_await NextFrame();
    }
    // The loop ends before it reaches the full fraction, so the exact end is set here.
    text->SetText(to);
}

}  // namespace

Ref<Button> InventoryItem::GetButtonObj() {
    buttonObj->SetEnabled(true);
    return buttonObj;
}

void InventoryItem::SetCurrentValue() {
    const std::optional<int> holding = Holding(rewardType);
    if (!holding) return;
    value = *holding;
    valueText->SetText(ShortNumber(value));
}

// Reads `value` as it stands: 150 with 50 added counts from 100.
void InventoryItem::StartToCount(int addValue) { Start(CountEvenly(valueText, value - addValue, value)); }

void InventoryItem::MoveMe(Ref<Object> target) {
    targetPos = target;
    onMove = true;
}

void InventoryItem::MoveMe(Ref<InventoryTracker> tracker) {
    const auto counter = std::ranges::find(tracker->itemDatas, rewardType, &InventoryTrackerItemData::type);
    if (counter == tracker->itemDatas.end()) return object->SetActive(false);
    // Set so that Land counts through the tracker; the label's object need not have an
    // InventoryItem.
    inventoryTracker = tracker;
    textMesh = counter->valueText;
    MoveMe(textMesh->object);
}

void InventoryItem::OnFrame() {
    if (!onMove) return;
    // A target that has gone ends the flight at once, so the icon does not hang in the air.
    if (!targetPos) return Land();
    const float step = kFlightSpeed * Time::Delta();
    // Measured before the move. A frame of 0.02 seconds gives a step of 15 units, so a target 12
    // units away is reached in this frame.
    const bool arrives = (targetPos->Position() - object->Position()).Length() <= step;
    object->SetPosition(MoveTowards(object->Position(), targetPos->Position(), step));
    if (arrives) Land();
}

void InventoryItem::Land() {
    if (inventoryTracker) {
        inventoryTracker->StartToCount(rewardType, textMesh, value);
    } else if (targetPos) {
        targetPos->Get<InventoryItem>()->StartToCount(value);
    }
    // Without this, OnFrame could land the icon again and repeat the count.
    onMove = false;
    object->SetActive(false);
}

void InventoryTracker::StartToCount(RewardTypes type, Ref<Label> item, int addValue) {
    // Reads the record on landing: a holding of 500 with 50 added counts from 450.
    const int current = BarHolding(type).value_or(0);
    Start(CountEvenly(item, current - addValue, current));
}
