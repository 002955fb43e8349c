// Makes a scroll view come to rest on an item, and enlarges the items near its middle. See the template ui/wheel.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

// The content needs enough padding for its first and last items to reach the middle.
class ScrollSnap : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Object> content;
    float snapSpeed = 10;        // the smoothing time, in frames
    float snapThreshold = 0.2f;  // snaps once the view is slower than this
    float maxScale = 1.5f, minScale = 0.8f;
    float scaleDistance = 0.5f;  // not used: items are smallest from half the viewport's width on

    // Children that are added later count only after this.
    void UpdateItemList();
    void AddNewItem(Ref<Object> newItem);
    // Empty when there are no items.
    Ref<Object> GetCenteredObject() const;
    // It listens to the view's drags by itself.
    void OnBeginDrag() { isDragging = true; }
    void OnEndDrag() { isDragging = false; }

    DESCRIBE(ScrollSnap, Component,
             FIELDS(scrollRect, content, snapSpeed, snapThreshold, maxScale, minScale, scaleDistance),
             ACTIONS(UpdateItemList, OnBeginDrag, OnEndDrag))

private:
    void OnStart() override;
    void OnFrame() override;
    void Snap();
    void ScaleItems();
    float DistanceFromCenter(const Object& item) const;

    std::vector<Ref<Object>> items;
    std::vector<float> itemPositions;  // normalized, along the scroll axis
    float velocity = 0;
    bool isDragging = false;
    bool isHorizontal = false;
};
