/*
 * Fills the level-up offer's small skill pictures. A slot shows either its normal star row, lit up
 * to its level, or the evolved row; an evolution hint asks the level-up panel whether the hero
 * holds its skill and plays the matching animation.
 */
#include "skills/widgets/offer_widgets.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "skills/offers/panel_level_up.h"
#include "skills/widgets/skill_stars.h"

REGISTER(SkillSlotCurrent)
REGISTER(SkillEvoUI)

void SkillSlotCurrent::SetSkillData(const SkillSlot& skillInfo) {
    level = skillInfo.SKILL_RANK;
    icon->sprite = SkillRules::IsEvolved(level) ? skillInfo.SKILL_INFO->IconAt(level) : skillInfo.SKILL_ICON;
    icon->object->SetActive(true);
    SetStars();
}

void SkillSlotCurrent::SetStars() {
    const bool evolved = SkillRules::IsEvolved(level);
    ShowStarRow(starType, evolved);
    // The sprites are stored empty first, so index 1 is the filled one; level 3 fills three stars.
    FillStars(starList, evolved ? 0 : level, starSprite.at(1), starSprite.at(0));
}

void SkillEvoUI::SetData(int value, Sprite _icon, GlobalEnum::PlayerSkill _skill) {
    border->sprite = borderLists.at(value);
    icon->sprite = _icon;
    playerSkill = _skill;
    const bool held = SlotOf(Find<PanelLevelUp>()->GetPlayerSkill(), playerSkill) != nullptr;
    animator->Play(held ? "SkillLevelUp-Evo_Find" : "SkillLevelUp-Evo_Idle");
}

void SkillEvoUI::AnimSize() {
    frame->SetScale(originalScale);
    // With a duration of 2, growing and shrinking take 1 second each.
    Sequence(this)
        .Append(Tween::Scale(frame, targetScale, duration / 2))
        .Append(Tween::Scale(frame, originalScale, duration / 2))
        .SetLoops(Tween::kForever);
}
