// Small behaviours of what stands around in a stage.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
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

// A fence, or a column of its posts. What stands lower down the screen than its highest piece, and overlaps it, is
// drawn over it. A fence drawn over the crowd behind it, as the lower side of an arena is, lifts the hero, enemies and
// pickups in front of it over itself and over the scenery that stands between, for as long as they stay there.
class FenceLine : public Component {
public:
    // Added to the orders of what stands in front of such a fence.
    static constexpr int kInFront = 16;

    Rect Bounds() const;  // of its pictures, in the world
    float Foot() const;   // the highest foot of its pieces
    int Order() const;    // the highest of its pictures'
    bool CoversCrowd() const;

    DESCRIBE(FenceLine, Component)

private:
    struct Lifted {
        Ref<Object> object;
        std::vector<std::pair<Ref<SpriteRenderer>, int>> sprites;  // with their own orders
    };

    void OnLateFrame() override;
    void OnDisable() override;
    void Measure() const;
    static void Lower(Lifted& lifted);

    std::vector<Lifted> lifted;

    // Measured once, from the object's place, for the strips of scenery move their fences as a whole.
    mutable bool measured = false;
    mutable Rect reach;
    mutable float foot = 0;
    mutable int order = 0;
};

// Draws its object in front of those higher up the screen, and in front of a fence that
// it stands below.
class EnvirontmentPositionZ : public Component {
public:
    // Its sprite's order while nothing hides behind it.
    int RestingOrder() const { return restingOrder; }

    DESCRIBE(EnvirontmentPositionZ, Component)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    int OrderBeforeFences() const;

    Ref<SpriteRenderer> sprite;
    int ownOrder = 0, restingOrder = 0;
};

// Turns an obstacle translucent, and draws it in front, while something is in its trigger.
class ChangeObstacleOrder : public Component {
    DESCRIBE(ChangeObstacleOrder, Component)

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<SpriteRenderer> spRender;
    Ref<EnvirontmentPositionZ> standing;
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
