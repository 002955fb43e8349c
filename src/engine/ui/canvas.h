// The root of a piece of UI, and the two components that act on everything below their object.
#pragma once

#include "engine/render/tinted.h"

// What lies below a canvas is drawn over the world, parents first, and takes taps in the opposite order.
// An outermost canvas keeps its own rectangle, place and scale so that it covers the screen and world positions below
// it are screen pixels. A canvas inside another only lifts its part of the tree out of any Clip and to its own `order`,
// or to the outer one's if that is higher.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1440, 1920};

    int order = 0;  // higher is in front; of equals, the newer. The bands are in docs/engine/ui.md.
    Vec2 referenceSize = kReferenceSize;
    float match = 0.5f;  // 0 scales with the screen's width, 1 with its height
    // Stays where it is in the world, is drawn through the camera and takes no taps.
    bool worldSpace = false;

    // Screen pixels to one unit.
    float ScaleFactor() const;
    void FitToScreen();

    DESCRIBE(Canvas, Component, FIELDS(order, referenceSize, match, worldSpace))

private:
    void OnEnable() override { FitToScreen(); }
};

// Its colour multiplies everything below it: SetAlpha fades a whole panel. A faded panel still takes taps.
class Group : public Tinted {
public:
    bool interactable = true;  // false: the controls below swallow their taps, without turning grey
    bool blocksTaps = true;    // false: taps pass through everything below

    DESCRIBE(Group, Tinted, FIELDS(interactable, blocksTaps))
};

// The children are seen and tapped only inside this object's rectangle.
class Clip : public Component {
public:
    Vec2 inset;  // units that are kept clear inside each edge

    DESCRIBE(Clip, Component, FIELDS(inset))
};
