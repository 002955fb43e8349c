// The developer's overlay of the hero's stats. Its template is menu/debug_overlay.
#pragma once

#include "core/global_enum.h"
#include "engine/scene/object.h"

class Label;

class DebugSkill : public Component {
public:
    static inline Ref<DebugSkill> instance;

    Ref<Label> textDebug;
    bool debug = false;  // set by the developer's launches: the run shows its cheat controls
    float maxHP = 0, curHP = 0, atk = 0, speed = 0;
    int hijau = 0, biru = 0, ungu = 0;  // green, blue and purple orbs collected

    void ChangeText();
    void ExpCount(GlobalEnum::Rarity rarity);
    void ChangeExpText(float now, float next);

    DESCRIBE(DebugSkill, Component, FIELDS(textDebug), STATE(debug))

private:
    void OnCreate() override;
};
