/*
 * Eases a scroll view to the nearest of its evenly spaced stops whenever the view is slow and
 * neither dragged nor wheeled, and scales the items by their distance from the middle on every
 * frame. The list of items and their stops is a snapshot that UpdateItemList takes.
 */
#include "engine/ui/scroll_snap.h"

#include "engine/base/clock.h"
#include "engine/ui/axis.h"

REGISTER(ScrollSnap)

namespace {

// One step of a critically damped spring, solved exactly.
float SmoothTowards(float from, float to, float& velocity, float smoothingTime, float seconds) {
    // `rate` is how fast the gap decays; the small floor keeps a smoothing time of zero from
    // dividing by zero.
    const float rate = 2 / std::max(smoothingTime, 1e-4f);
    const float gap = from - to;
    const float drift = (velocity + rate * gap) * seconds;
    const float decay = std::exp(-rate * seconds);
    velocity = (velocity - rate * drift) * decay;
    return to + (gap + drift) * decay;
}

}  // namespace

void ScrollSnap::OnStart() {
    isHorizontal = scrollRect->horizontal;
    scrollRect->dragBegan.Add(this, &ScrollSnap::OnBeginDrag);
    scrollRect->dragEnded.Add(this, &ScrollSnap::OnEndDrag);
    UpdateItemList();
}

void ScrollSnap::UpdateItemList() {
    items = content->Children();
    itemPositions.clear();
    const float gaps = std::max(static_cast<float>(items.size()) - 1, 1.f);
    // Five items rest at 0, 0.25, 0.5, 0.75 and 1. A single item rests at 0, as `gaps` is at least
    // 1.
    for (std::size_t index = 0; index < items.size(); ++index) itemPositions.push_back(index / gaps);
    Layout::Rebuild(content);
}

void ScrollSnap::AddNewItem(Ref<Object> newItem) {
    newItem->SetParent(content, false);
    UpdateItemList();
}

void ScrollSnap::OnFrame() {
    if (!isDragging && !scrollRect->IsWheeling() && scrollRect->velocity.Length() < snapThreshold) {
        Snap();
    } else {
        // The spring starts from rest next time, not with speed left from an earlier snap.
        velocity = 0;
    }
    ScaleItems();
}

void ScrollSnap::Snap() {
    const float position = Along(scrollRect->NormalizedPosition(), !isHorizontal);
    const auto nearest =
        std::ranges::min_element(itemPositions, {}, [&](float candidate) { return std::abs(candidate - position); });
    const float target = nearest == itemPositions.end() ? 0 : *nearest;
    // The frame's length cancels out of the decay: with snapSpeed 10 it is exp(-0.2), about 0.82 a
    // frame, at any frame rate.
    const float next = SmoothTowards(position, target, velocity, snapSpeed * Time::Delta(), Time::Delta());
    if (next == position) return;
    isHorizontal ? scrollRect->SetHorizontalPosition(next) : scrollRect->SetVerticalPosition(next);
}

float ScrollSnap::DistanceFromCenter(const Object& item) const {
    const Ref<Object> viewport = scrollRect->Viewport();
    // Not through the world, which is flat while a pop-up is scaled to nothing.
    const Vec2 place = content->LocalPosition().XY() + item.LocalPosition().XY();
    return std::abs(Along(place - viewport->LocalBounds().Center(), !isHorizontal));
}

void ScrollSnap::ScaleItems() {
    const float halfWidth = scrollRect->Viewport()->Size().x / 2;
    for (const Ref<Object>& item : items) {
        // An item destroyed since the last UpdateItemList leaves an empty reference here.
        if (!item) continue;
        // With the default scales and a viewport 400 wide, an item 100 from the middle is halfway
        // and gets 1.15.
        const float scale = Mix(maxScale, minScale, InverseLerp(0, halfWidth, DistanceFromCenter(*item)));
        item->SetScale({scale, scale, 1});
    }
}

Ref<Object> ScrollSnap::GetCenteredObject() const {
    Ref<Object> nearest;
    for (const Ref<Object>& item : items) {
        if (item && (!nearest || DistanceFromCenter(*item) < DistanceFromCenter(*nearest))) nearest = item;
    }
    return nearest;
}
