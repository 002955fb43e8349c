// The one walk over the canvases, which drawing, the pointer and the probe share.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// An object under a canvas, with what it inherits from above. Do not keep one while game code runs.
struct ShownObject {
    Object* object = nullptr;
    Affine view;  // from its world to the screen: a pressed button's sinking, or the camera
    Rect clip;    // screen pixels
    Color tint;
    Sprite replacement;  // for its Image, while it is a disabled control
    bool takesTaps = true;
    bool arriving = false;  // it or an object above it is still growing or fading in

    Affine ToScreen() const { return view * object->LocalToWorld(); }
    Rect ScreenBounds(Vec2 inset = {}) const;
    bool IsClippedAway() const { return clip.Size().x <= 0 || clip.Size().y <= 0; }
};

// Back to front. What is inactive or scaled flat is left out.
std::vector<ShownObject> ShownObjects();

// The frontmost of them that takes taps at this point.
Ref<Object> HitAmong(const std::vector<ShownObject>& shown, Vec2 position);
// The nearest object from this one upwards that has a running PressHandler.
Ref<Object> PressReceiverOf(Ref<Object> hit);
// The same, unless that one is still arriving, or a scene is opening (Scenes::AnyOpening): the press then goes nowhere,
// rather than to what lies behind.
Ref<Object> ArrivedReceiverOf(const std::vector<ShownObject>& shown, Ref<Object> hit);

// An object's first running component of a class or interface.
template <class T>
T* RunningOn(const Object& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}
