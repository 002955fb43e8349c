// The developer's overlay of the hero's stats.
#pragma once

#include "engine/scene/object.h"

class DebugSkill : public Component {
public:
    static inline Ref<DebugSkill> instance;

    bool debug = false;
    float maxHP = 0, curHP = 0, atk = 0, speed = 0;

    void ChangeText();

    DESCRIBE(DebugSkill, Component)

private:
    void OnCreate() override;
};
