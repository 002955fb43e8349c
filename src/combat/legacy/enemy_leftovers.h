// Small pieces around enemies and pickups that no scene or rule uses at present.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// Only a marker: shield points are part of EnemyStats.
class ShieldUp : public Component {
    DESCRIBE(ShieldUp, Component)
};

struct Vector2Extensions {
    static Vec2 Rotate(Vec2 vector, float degrees) { return vector.Rotated(degrees); }
};

struct EnemyEXPDrop {
    std::vector<int> expScale;

    DESCRIBE_RECORD(EnemyEXPDrop, FIELDS(expScale))
};

ENUM(PickableSpriteType, PickBomb, PickCoin, PickGem1, PickGem2, PickGem3, PickGem4, PickMagnet, PickPotion1,
     PickPotion2)

// Gives its object the picture that has the name of its type. The pickups' templates name theirs directly.
class PickableAtlas : public Component {
public:
    std::map<std::string, Sprite> spriteAtlas;
    PickableSpriteType spriteType{};

    DESCRIBE(PickableAtlas, Component, FIELDS(spriteAtlas, spriteType))

private:
    void OnStart() override;
};
