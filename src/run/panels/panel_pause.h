// The pause menu and its damage statistics. Each fills itself whenever it is shown.
#pragma once

#include <vector>

#include "engine/scene/object.h"

class Label;
class SkillPauseUIObject;
class SkillSlotPrefab;
enum class SkillType;

class PanelPause : public Component {
public:
    using Rows = std::vector<Ref<SkillPauseUIObject>>;

    Ref<Label> atkText, killCountText, coinText;
    Rows playerActiveSkillLists, playerPassiveSkillLists;

    void OpenSetting();
    void ShowBannerAdsPause();

    DESCRIBE(PanelPause, Component,
             FIELDS(atkText, killCountText, coinText, playerActiveSkillLists, playerPassiveSkillLists),
             ACTIONS(OpenSetting, ShowBannerAdsPause))

private:
    void OnEnable() override;
    Routine ShowSkills();
    static void FillRows(const Rows& rows, SkillType type);
};

// One row for each active skill, with its share of the run's damage.
class PanelSkillStat : public Component {
public:
    Ref<SkillSlotPrefab> skillPrefab;
    Ref<Object> skillParent;

    DESCRIBE(PanelSkillStat, Component, FIELDS(skillPrefab, skillParent))

private:
    void OnEnable() override { Start(AddRows()); }
    void OnDisable() override;
    Routine AddRows();
};
