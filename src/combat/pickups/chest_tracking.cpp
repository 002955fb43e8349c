/*
 * Keeps a mark on the screen for each tracked object. The handler pairs objects with pointers and
 * has the layer create or destroy them. In each late frame the layer works out how high arrows may
 * stand, moves pointers to the objects they follow, and has each one place itself as a cross over
 * its target or an arrow near the edge. Layer and handler share each pointer, so RemoveTrack
 * clears it from both lists.
 */
#include "combat/pickups/chest_tracking.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

REGISTER(PointerTemplate)
REGISTER(PickableChestTracking)
REGISTER(PickableChestTrackingHandler)

using QuestPointer = PickableChestTracking::QuestPointer;

namespace {

constexpr float kMargin = 0.1f;     // of the screen
constexpr Vec2 kCrossLift{0, 75};   // pixels
constexpr float kArrowReach = 138;  // units from an arrow's middle, with a little room

}  // namespace

void QuestPointer::Update(float ceiling) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 point = camera->WorldToScreen(targetPosition);
    // On a screen of 1000 by 800 this runs from (100, 80) to (900, 720).
    const Rect inner{Screen::Size() * kMargin, Screen::Size() * (1 - kMargin)};
    // What lies under the display is out of sight too, and so is a chest whose mark, hovering over it, would.
    const bool inSight = inner.Contains(point) && point.y + kCrossLift.y <= ceiling;

    view->myIcon->sprite = inSight ? crossSprite : arrowSprite;
    // Pointers from CreateObjPointer have no cross, so their icon is switched off while the target
    // is in sight.
    view->myIcon->SetEnabled(static_cast<bool>(view->myIcon->sprite));
    view->myArrowParent->SetActive(!inSight);
    if (inSight) {
        view->object->SetPosition(point + kCrossLift);
        return;
    }
    // The angle is taken in the world, from the camera to the target: one straight above gives 90.
    view->myArrowParent->SetLocalRotation((targetPosition - camera->object->Position()).XY().Angle());
    // std::clamp needs its lower bound not to exceed the upper. If the ceiling sinks to 40 while
    // inner begins at 80, top becomes 80 and the next clamp stays valid.
    const float top = std::clamp(ceiling, inner.min.y, inner.max.y);
    view->object->SetPosition({std::clamp(point.x, inner.min.x, inner.max.x), std::clamp(point.y, inner.min.y, top)});
}

Shared<QuestPointer> PickableChestTracking::CreatePointer(Vec3 targetPosition) {
    const Ref<PointerTemplate> view = Instantiate(pointerTemplate, object);
    view->object->SetActive(true);
    return questPointerList.emplace_back(MakeShared<QuestPointer>(QuestPointer{
        .view = view, .targetPosition = targetPosition, .arrowSprite = arrowSprite, .crossSprite = crossSprite}));
}

Shared<QuestPointer> PickableChestTracking::CreateObjPointer(Vec3 targetPosition, Ref<Object> targetObj,
                                                             std::string_view type) {
    const Shared<QuestPointer> pointer = CreatePointer(targetPosition);
    pointer->followed = targetObj;
    pointer->crossSprite = {};
    // The boss picture is the default, which the two known types replace.
    pointer->arrowSprite = bossSprite;
    if (type == "mayo") pointer->arrowSprite = mayoSprite;
    if (type == "thief") pointer->arrowSprite = thefSprite;
    return pointer;
}

void PickableChestTracking::DestroyPointer(Shared<QuestPointer> questPointer) {
    // The parameter holds its own share, so the pointer outlives its removal from the list and its
    // view can still be reached.
    std::erase(questPointerList, questPointer);
    if (questPointer->view) questPointer->view->object->Destroy();
}

void PickableChestTracking::OnLateFrame() {
    // QuestPointer::Update uses the main camera without a check of its own.
    if (!Camera::Main()) return;
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // Clearances are in canvas units, and scale makes them pixels: 100 units at scale 2 on a
    // height of 1080 leave a ceiling of 880.
    float ceiling = Screen::Size().y - clearOfDisplay * scale;
    if (keepClearOf && keepClearOf->IsActive()) {
        // A view is placed by its middle, so the arrow's reach is taken off as well. The lower of
        // the two ceilings wins.
        ceiling = std::min(ceiling, keepClearOf->WorldBounds().min.y - kArrowReach * scale);
    }
    for (const Shared<QuestPointer>& pointer : questPointerList) {
        if (pointer->followed) pointer->NewPos(pointer->followed->Position());
        pointer->Update(ceiling);
    }
}

void PickableChestTrackingHandler::TrackingChest(Ref<Object> target) {
    pickableChests.push_back({target, windowQuestPointer->CreatePointer(target->Position())});
}

void PickableChestTrackingHandler::TrackingObj(Ref<Object> target, std::string_view type) {
    pickableChests.push_back({target, windowQuestPointer->CreateObjPointer(target->Position(), target, type)});
}

void PickableChestTrackingHandler::RemoveTrack(Ref<Object> target) {
    const auto isTarget = [target](const ChestTrack& track) { return track.myObject == target; };
    // Finds the first match only, so an object tracked twice needs two removals.
    const auto track = std::ranges::find_if(pickableChests, isTarget);
    if (track == pickableChests.end()) return;
    if (windowQuestPointer) windowQuestPointer->DestroyPointer(track->myPointer);
    // Comes last, since the erase invalidates the iterator that the pointer is read through.
    pickableChests.erase(track);
}
