// Small behaviours of what stands around in a stage.
#pragma once

#include <string>

#include "engine/scene/object.h"

class SpriteRenderer;

// Gives the sprite beside it a picture of the land being played, so that one template serves every land.
class LandArt : public Component {
public:
    std::string picture;  // such as "ground"

    DESCRIBE(LandArt, Component, FIELDS(picture))

private:
    void OnCreate() override;
};

// Draws its object in front of those higher up the screen.
class EnvirontmentPositionZ : public Component {
    DESCRIBE(EnvirontmentPositionZ, Component)

private:
    void OnEnable() override;
};

// Turns an obstacle translucent, and draws it in front, while something is in its trigger.
class ChangeObstacleOrder : public Component {
    DESCRIBE(ChangeObstacleOrder, Component)

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<SpriteRenderer> spRender;
    int orderNum = 0;
};

// Stays level with the hero on one axis or both.
class BoundariesFollowPlayer : public Component {
public:
    bool x = false, y = false, xy = false;

    DESCRIBE(BoundariesFollowPlayer, Component, FIELDS(x, y, xy))

private:
    void OnStart() override { Follow(true, true); }
    void OnFrame() override;
    void Follow(bool alongX, bool alongY);
};

// Stays on the hero, paused or not.
class FollowHero : public Component {
    DESCRIBE(FollowHero, Component)

private:
    void OnLateFrame() override;
};

// Two strips of scenery that leap-frog each other along a strip world. `bg1` is the one to the left, or below.
class WorldHorizontalVertical : public Component {
public:
    Ref<Object> bg1, bg2;

    DESCRIBE(WorldHorizontalVertical, Component, FIELDS(bg1, bg2))

private:
    void OnStart() override;
    void OnFrame() override;
    void LeapUpOrDown(float line);
    void LeapSideways(float line);
    void SwitchBG() { std::swap(bg1, bg2); }

    float size = 0;  // of a leap: the height of bg1's box collider
};
