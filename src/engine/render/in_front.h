// Keeps what a player must not lose sight of above the rest of the world: the pictures, texts and particles of its
// object and of everything below it are drawn over every other drawing of the world, in the order that they have among
// themselves. Of two, the higher rank is in front. The canvases stay above it all.
#pragma once

#include "engine/scene/object.h"

class InFront : public Component {
public:
    int rank = 1;  // from 1 to 255

    // That of the object's own component, or 0; for a walk that visits the parents anyway.
    static int OwnOf(const Object& object) { return object.frontRank; }

    DESCRIBE(InFront, Component, FIELDS(rank))

private:
    void OnEnable() override;
    void OnDisable() override;
};
