// A card of a chest. Filling it with a skill grants that skill at once, long before the player sees it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "skills/skill_info.h"

class Image;
class Label;
struct PickableInfo;

// Something that a chest gave besides its cards.
struct ItemDropItem {
    std::string NAME;
    std::string VALUE;
    Sprite ICON;
};

class SkillOps : public Component {
public:
    Ref<Label> skillName;
    Ref<Image> skillImage;
    std::vector<Ref<Image>> starsLists;
    Ref<Object> newIcon;
    Ref<Object> startList;  // holds both star rows
    Ref<Label> itemValue;
    Ref<Image> skillCard;
    std::vector<Sprite> skillCardList;  // the frames: active, passive, pickup
    std::vector<Ref<Object>> stars;     // the normal row, the evolved one
    Shared<SkillInfo> skillInfo;        // empty on the card of a pickup or an item

    // Raises the skill to the rank `starsLenght`, which may be its evolution.
    void SetSkillData(Shared<SkillInfo> _skillInfo, int starsLenght, bool _newIcon);
    // Grants every rank, and the evolution.
    void SetSkillTutor(Shared<SkillInfo> _skillInfo);
    // These two only show.
    void SetPickableData(const PickableInfo& _info);
    void SetItemData(const ItemDropItem& itemData);

    // Turns the card face up, at its final size.
    void HideMe();
    bool IsSkill() const { return skillInfo != nullptr; }

    DESCRIBE(SkillOps, Component,
             FIELDS(skillName, skillImage, starsLists, newIcon, startList, itemValue, skillCard, skillCardList, stars),
             STATE(skillInfo))

private:
    void Show(const std::string& name, Sprite icon, int frame, bool isNew);
    void ShowSkill(Shared<SkillInfo> skill, int rank, bool isNew);
};
