// The skills that belong to one character.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class IUniqueCharSkill {
public:
    virtual ~IUniqueCharSkill() = default;
    virtual void Activate() = 0;
};

class UniqueCharSkillData : public Component, public IUniqueCharSkill {
public:
    std::string skillName;
    Sprite icon;
    float effectAmount = 0;

    DESCRIBE(UniqueCharSkillData, Component, FIELDS(skillName, icon, effectAmount))
};

// The three kinds only write to the log: none changes the hero.
class PassiveSkill : public UniqueCharSkillData {
public:
    void Activate() override;

    DESCRIBE(PassiveSkill, UniqueCharSkillData)
};

class USHeal : public UniqueCharSkillData {
public:
    void Activate() override;

    DESCRIBE(USHeal, UniqueCharSkillData)
};

class USDash : public UniqueCharSkillData {
public:
    void Activate() override;

    DESCRIBE(USDash, UniqueCharSkillData)
};
