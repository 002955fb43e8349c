// One card of the level-up offer. It rolls like a slot machine, settles on a skill or a pickup, and grants it on a tap.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "skills/skill_slot.h"

class Animator;
class Button;
class Image;
class Label;
class PanelLevelUp;
class SkillEvoUI;
struct PickableInfo;

class SkillLevelUpObject : public Component {
public:
    static constexpr float kRollStep = 0.1f;  // seconds

    Ref<PanelLevelUp> panelLevelUp;
    Ref<Button> btn;
    Ref<Animator> animator;
    Ref<Image> frameSkillType;
    std::vector<Sprite> frameSkillTypeSprite;  // active, passive, pickup
    Ref<Label> skillName, aboutText;
    Ref<Image> skillImage, skillTypeImage;
    std::vector<Sprite> skillTypeSprite;  // active, passive
    Ref<Object> glow;                     // of an evolution
    std::vector<Ref<Object>> stars;       // the normal row, the evolved one
    std::vector<Ref<Image>> starsLists;   // each with an animator
    std::vector<Sprite> starSprite;       // empty, filled
    Ref<Object> newIcon;
    Ref<Object> evoHolder;  // lays its hints out
    Ref<SkillEvoUI> evoPrefabs;

    // What it has settled on: one of the two.
    Shared<SkillInfo> skillInfo;
    Shared<PickableInfo> pickableInfo;
    int level = 0;  // the rank that the skill would reach

    // Empties the card; it cannot be picked until it settles again.
    void SetDefault();
    // Rolls through the skills, from entry `num` on.
    void SetForRandom(std::vector<Shared<SkillInfo>> skills, int num);
    // One step of a roll.
    void SetForRandom(Sprite sprite, const std::string& name);
    // Slows down, and settles.
    void SetSkillDetail(Shared<SkillInfo> skill, int rank);
    void SetPickableDetail(Shared<PickableInfo> info);
    void AddSkill();

    DESCRIBE(SkillLevelUpObject, Component,
             FIELDS(panelLevelUp, btn, animator, frameSkillType, frameSkillTypeSprite, skillName, aboutText, skillImage,
                    skillTypeImage, skillTypeSprite, glow, stars, starsLists, starSprite, newIcon, evoHolder,
                    evoPrefabs),
             STATE(skillInfo, pickableInfo, level), ACTIONS(AddSkill))

private:
    Routine Roll();
    Routine Settle();
    const SkillInfo& NextRolled();
    void SetCard();
    void ShowStars();
    void ShowEvolutionHints();
    Routine Pick();
    void Grant();

    std::vector<Shared<SkillInfo>> temp;  // what it rolls through
    int count = 0;                        // the entry shown
    RoutineHandle rolling;
};
