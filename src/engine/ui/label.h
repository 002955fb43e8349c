// Text in a rectangle under a canvas. Its fields are those of Text. Taps pass through it.
#pragma once

#include "engine/render/text.h"

class Label : public Text {
public:
    // The id of the <link> at a screen position, or an empty text. A PressHandler on the same object gets the taps.
    std::string LinkAt(Vec2 screenPosition) const;

    DESCRIBE(Label, Text)
};
