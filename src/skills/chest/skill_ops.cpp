/*
 * Fills a card, which serves for a skill, a pickup or an item line, and turns it up later. The two
 * skill setters draw the card first and then change the player's skills. ShowSkill stores
 * skillInfo on the way, which the grant reads and IsSkill tests.
 */
#include "skills/chest/skill_ops.h"

#include "combat/pickups/pickable_info.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/hero/player_status.h"
#include "skills/widgets/skill_stars.h"

REGISTER(SkillOps)

namespace {

constexpr int kPickupFrame = 2;
constexpr float kRevealedScale = 0.7f;

}  // namespace

void SkillOps::SetSkillData(Shared<SkillInfo> _skillInfo, int starsLenght, bool _newIcon) {
    ShowSkill(_skillInfo, starsLenght, _newIcon);
    if (SkillRules::IsEvolved(starsLenght)) {
        Find<PlayerStatus>()->PlayerEvoSkill(skillInfo, skillInfo->Evolution().evolver);
    } else {
        // Takes no rank, so starsLenght decides just what the card shows and which branch runs.
        // The caller has to pass the rank that this grant will reach.
        Find<PlayerStatus>()->PlayerAddSkill(skillInfo);
    }
}

void SkillOps::SetSkillTutor(Shared<SkillInfo> _skillInfo) {
    ShowSkill(_skillInfo, _skillInfo->Evolution().skillLevel, true);
    Find<PlayerAbility>()->AddSkillBuff(skillInfo);
}

void SkillOps::SetPickableData(const PickableInfo& _info) {
    // skillInfo stays empty here, which keeps pickups out of the count of skills in the title.
    Show(_info.pickableName, _info.pickableIcon, kPickupFrame, false);
    HideStarRows(stars);
}

void SkillOps::SetItemData(const ItemDropItem& itemData) {
    Show(itemData.NAME, itemData.ICON, kPickupFrame, false);
    startList->SetActive(false);
    itemValue->SetText(itemData.VALUE);
    itemValue->object->SetActive(true);
}

void SkillOps::HideMe() {
    object->SetScale(kRevealedScale);
    object->Get<Animator>()->Play("ChestSkillCard_Open");
}

void SkillOps::Show(const std::string& name, Sprite icon, int frame, bool isNew) {
    skillName->SetText(name);
    skillImage->sprite = icon;
    skillCard->sprite = skillCardList.at(frame);
    newIcon->SetActive(isNew);
}

void SkillOps::ShowSkill(Shared<SkillInfo> skill, int rank, bool isNew) {
    skillInfo = skill;
    Show(skill->NameAt(rank), skill->IconAt(rank), static_cast<int>(skill->skillType), isNew);
    ShowStarRow(stars, SkillRules::IsEvolved(rank));
    // At rank 3, stars 0 to 2 turn white and the rest black.
    for (int i = 0; i < std::ssize(starsLists); ++i)
        starsLists[i]->color = i < rank ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
}
