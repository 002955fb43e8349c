// The arrows at the screen's edge that point to chests, the thief and bosses.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Image;

// The parts of one arrow.
class PointerTemplate : public Component {
public:
    Ref<Image> myIcon, myArrow;
    Ref<Object> myArrowParent;  // points right at no rotation

    DESCRIBE(PointerTemplate, Component, FIELDS(myIcon, myArrow, myArrowParent))
};

// The layer of the screen that holds the arrows.
class PickableChestTracking : public Component {
public:
    struct QuestPointer {
        Ref<PointerTemplate> view;
        Vec3 targetPosition;
        Ref<Object> followed;  // a chest's arrow has none, and keeps its first target
        Sprite arrowSprite;
        Sprite crossSprite;  // hovers over a target that is on the screen; with none, nothing shows then

        void NewPos(Vec3 position) { targetPosition = position; }
        // `ceiling`: the highest that an arrow may stand, in screen pixels from the bottom.
        void Update(float ceiling);
    };

    Sprite arrowSprite, crossSprite, mayoSprite, bossSprite, thefSprite;
    Ref<PointerTemplate> pointerTemplate;
    // Units along the top of the screen, where the run's display lies over the world, that an arrow keeps out of.
    float clearOfDisplay = 0;
    // While it shows, arrows keep below this too: a tutorial hint that lies over the display.
    Ref<Object> keepClearOf;
    std::vector<Shared<QuestPointer>> questPointerList;

    Shared<QuestPointer> CreatePointer(Vec3 targetPosition);
    Shared<QuestPointer> CreateObjPointer(Vec3 targetPosition, Ref<Object> targetObj, std::string_view type);
    void DestroyPointer(Shared<QuestPointer> questPointer);

    DESCRIBE(PickableChestTracking, Component,
             FIELDS(arrowSprite, crossSprite, mayoSprite, bossSprite, thefSprite, pointerTemplate, clearOfDisplay))

private:
    void OnLateFrame() override;
};

// Knows which arrow belongs to which object.
class PickableChestTrackingHandler : public Component {
public:
    struct ChestTrack {
        Ref<Object> myObject;
        Shared<PickableChestTracking::QuestPointer> myPointer;
    };

    Ref<PickableChestTracking> windowQuestPointer;
    std::vector<ChestTrack> pickableChests;

    void TrackingChest(Ref<Object> target);
    // An arrow that follows its target. `type` is "mayo", "thief", or anything else for a boss.
    void TrackingObj(Ref<Object> target, std::string_view type);
    // Does nothing for an object that has no arrow.
    void RemoveTrack(Ref<Object> target);

    DESCRIBE(PickableChestTrackingHandler, Component, FIELDS(windowQuestPointer))
};
