// The small pictures of skills on the level-up offer.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "skills/skill_slot.h"

class Animator;
class Image;

// One of the hero's slots.
class SkillSlotCurrent : public Component {
public:
    Ref<Image> icon;
    std::vector<Ref<Object>> starType;  // the normal row, the evolved one
    std::vector<Sprite> starSprite;     // empty, filled
    std::vector<Ref<Image>> starList;
    int level = 0;

    void SetSkillData(const SkillSlot& skillInfo);

    DESCRIBE(SkillSlotCurrent, Component, FIELDS(icon, starType, starSprite, starList), STATE(level))

private:
    void SetStars();
};

// A card's hint at a partner in an evolution. It lights up when the hero holds that partner.
class SkillEvoUI : public Component {
public:
    float originalScale = 1, targetScale = 1.25f;
    float duration = 2;  // seconds, of one pulse
    Ref<Animator> animator;
    Ref<Object> frame;
    Ref<Image> border, icon;
    std::vector<Sprite> borderLists;  // for an active partner, for a passive one
    GlobalEnum::PlayerSkill playerSkill{};

    void SetData(int value, Sprite _icon, GlobalEnum::PlayerSkill _skill);
    // Pulses for ever.
    void AnimSize();

    DESCRIBE(SkillEvoUI, Component,
             FIELDS(originalScale, targetScale, duration, animator, frame, border, icon, borderLists),
             STATE(playerSkill))
};
