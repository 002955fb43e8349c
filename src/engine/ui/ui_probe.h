// What a player could read and tap right now. For tests and the test driver.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

class Object;

struct TapTarget {
    Ref<Object> object;
    std::string label;    // the first visible text on it, if any
    Vec2 point;           // its centre, in screen pixels
    std::string problem;  // why a tap there would not reach it, such as "covered by Shop/Dim"; empty when it would

    bool IsReachable() const { return problem.empty(); }
    // It will be reachable once it has grown or faded in.
    bool IsArriving() const { return problem == kArriving; }
    static constexpr std::string_view kArriving = "still coming in";
};

class UiProbe {
public:
    // Back to front and without their tags: the labels that are on the screen and not faded, clipped or scaled away.
    // One that lies under a pop-up still counts; the on-screen log console does not.
    static std::vector<std::string> VisibleTexts();
    // Back to front: the interactable controls and other press handlers that a tap at their centre reaches.
    static std::vector<TapTarget> Tappables();
    // By an object's name, the end of its path ("Popup/Close") or a label's whole text. Of several, the frontmost that
    // can be reached; when none can, one of them with its problem; when there is none, only a problem.
    static TapTarget Find(std::string_view nameOrLabel);
    // The object may be a handler, lie inside one (a button's label), or hold one at its centre (a card's button).
    static TapTarget Check(Ref<Object> object);
};
