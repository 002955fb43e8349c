// The rows in which the pause panel and the damage summary show a skill.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Image;
class Label;
class Slider;

class SkillPauseUIObject : public Component {
public:
    Ref<Label> skillName;
    Ref<Image> skillIcon;
    std::vector<Ref<Image>> starsLists;
    std::vector<Sprite> starsSprite;    // filled, empty
    std::vector<Ref<Object>> starsObj;  // the normal row, the evolved one
    Ref<Object> overlay;                // covers an empty row

    void SetInfo(int starsLenght, Sprite icon, const std::string& name);
    // Also whenever the row is enabled.
    void ResetInfo();

    DESCRIBE(SkillPauseUIObject, Component, FIELDS(skillName, skillIcon, starsLists, starsSprite, starsObj, overlay))

private:
    void OnEnable() override { ResetInfo(); }
};

class SkillSlotPrefab : public Component {
public:
    Ref<Image> skillIcon;
    Ref<Label> skillName, skillDamage, percentDamage;
    Ref<Slider> skillSlider;

    // `maxDmg` is the whole run's damage.
    void SetSkillDetail(Sprite icon, const std::string& name, int damage, float maxDmg);
    // 999, 12 345, 123.46K, 2.50M.
    static std::string SetNumber(int number);

    DESCRIBE(SkillSlotPrefab, Component, FIELDS(skillIcon, skillName, skillDamage, percentDamage, skillSlider))
};
