// A hand that shows the player where to tap. Of the hands shown at once only the one shown last is drawn, so that the
// player has one place to look; when it goes, the one shown before it is drawn again. Of several shown in the same
// frame, the one that comes first in its scene's tree, as a reader meets them, is drawn.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

class Image;

// On an object with an Image; it switches that Image off while another hand is drawn.
class PointingHand : public Component {
public:
    DESCRIBE(PointingHand, Component)

private:
    friend struct PointingHands;
    void OnEnable() override;
    void OnDisable() override;

    std::int64_t shownSince = 0;  // the turn at which it was last shown; 0 while it is not
};
