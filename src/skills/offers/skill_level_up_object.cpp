/*
 * Drives one card of an offer, from rolling through settling to the grant after a tap. For skills,
 * the panel starts the roll with SetForRandom and later passes the result to SetSkillDetail;
 * Settle then fills the card and reports back. For pickups the panel sends each picture itself and
 * finishes with SetPickableDetail. The handle rolling holds the card's current routine, which is
 * stopped before another takes over. What Grant gives depends on whether pickableInfo is set and
 * on level.
 */
#include "skills/offers/skill_level_up_object.h"

#include <algorithm>

#include "combat/pickups/pickable_info.h"
#include "core/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "skills/offers/panel_level_up.h"
#include "skills/widgets/offer_widgets.h"
#include "skills/widgets/skill_stars.h"

REGISTER(SkillLevelUpObject)

namespace {

constexpr int kPickupFrame = 2;
constexpr float kPickTime = 1;  // seconds from the tap to the grant
constexpr const char* kRollSound = "RandomSkill";

// The description of a passive's evolution serves as a list of weapon names separated by commas.
// With "Sword,Bow" the weapon "Bow" matches, but "Bo" does not.
bool EvolvesWeapon(const SkillInfo& passive, const std::string& weaponName) {
    const std::vector<std::string> weapons = Split(passive.Evolution().skillDesc, ',');
    return std::ranges::find(weapons, weaponName) != weapons.end();
}

}  // namespace

void SkillLevelUpObject::SetDefault() {
    // Comes first, since a routine still running would write its picture and name over the cleared
    // card.
    rolling.Stop();
    skillInfo = nullptr;
    pickableInfo = nullptr;
    for (const Ref<Object>& mark : {newIcon, glow, Ref<Object>(skillTypeImage->object)}) mark->SetActive(false);
    skillName->SetText("");
    aboutText->SetText("");
    evoHolder->DestroyChildren();
    HideStarRows(stars);
    btn->SetInteractable(false);
    animator->Play("Roll");
}

// ---- Rolling

void SkillLevelUpObject::SetForRandom(std::vector<Shared<SkillInfo>> skills, int num) {
    // Stops the old roll before temp and count, which it reads, are replaced.
    SetDefault();
    temp = std::move(skills);
    count = num;
    rolling = Start(Roll());
}

void SkillLevelUpObject::SetForRandom(Sprite sprite, const std::string& name) {
    PlayEffect(kRollSound);
    skillImage->sprite = sprite;
    skillName->SetText(name);
}

Routine SkillLevelUpObject::Roll() {
    // Has no end of its own; it runs until rolling is stopped by SetDefault or SetSkillDetail.
    while (true) {
        const SkillInfo& shown = NextRolled();
        SetForRandom(shown.skillIcon, shown.skillName);
        co_await Seconds(kRollStep);
    }
}

// Wraps round the list: with 3 skills and count at 4 it gives index 1 and moves count to 5. An
// empty temp would mean a remainder by zero, so a roll needs at least one skill.
const SkillInfo& SkillLevelUpObject::NextRolled() { return *temp.at(count++ % temp.size()); }

// ---- Settling

void SkillLevelUpObject::SetSkillDetail(Shared<SkillInfo> skill, int rank) {
    rolling.Stop();
    skillInfo = std::move(skill);
    // The rank the skill will have once picked, not the one held now; 1 therefore marks a skill
    // that is new to the hero.
    level = rank;
    // Kept in the same handle as the roll, so SetDefault can also cancel a card that is about to
    // settle.
    rolling = Start(Settle());
}

Routine SkillLevelUpObject::Settle() {
    co_await Seconds(2 * kRollStep);
    PlayEffect(kRollSound);
    skillImage->sprite = NextRolled().skillIcon;
    co_await Seconds(kRollStep);
    SetCard();
    // Reported after SetCard, so the panel counts only cards that are filled and can be tapped.
    panelLevelUp->ShowButtonRandom();
}

void SkillLevelUpObject::SetCard() {
    SetForRandom(skillInfo->IconAt(level), skillInfo->NameAt(level));
    // Details are stored from 0 and ranks count from 1, so rank 3 reads detail 2. An evolved skill
    // has a fixed entry of its own.
    const int detail = SkillRules::IsEvolved(level) ? SkillRules::kEvolutionDetail : level - 1;
    aboutText->SetText(skillInfo->skillDetails.at(detail)->skillDesc);
    ShowStars();
    newIcon->SetActive(level == 1);

    const int type = static_cast<int>(skillInfo->skillType);
    // The numeric value of SkillType is the index into both sprite lists, so their order must
    // follow the enum. Pickups use the frame at kPickupFrame in the same list.
    frameSkillType->sprite = frameSkillTypeSprite.at(type);
    skillTypeImage->sprite = skillTypeSprite.at(type);
    skillTypeImage->object->SetActive(true);
    ShowEvolutionHints();
    btn->SetInteractable(true);
    animator->Play("Settle");
}

void SkillLevelUpObject::ShowStars() {
    const bool evolves = SkillRules::IsEvolved(level);
    ShowStarRow(stars, evolves);
    glow->SetActive(evolves);
    // An evolved skill has its own row and no single stars to fill.
    if (evolves) return;
    FillStars(starsLists, level, starSprite.at(1), starSprite.at(0));
    for (int i = 0; i < std::ssize(starsLists); ++i) {
        // At level 3 the star at index 2 plays the pick animation and the others stay idle.
        const bool isGained = i == level - 1;
        starsLists[i]->object->Get<Animator>()->Play(isGained ? "SkillLevelUp-Stars-Pick" : "SkillLevelUp-Stars-Idle");
    }
}

void SkillLevelUpObject::ShowEvolutionHints() {
    const SkillDetail& evolution = skillInfo->Evolution();
    if (evolution.evolver != GlobalEnum::Evolver::Null) {
        for (int i = 0; i < std::ssize(evolution.evolverIcon); ++i) {
            // Icons and skills are paired by index, so evolverSkill must be at least as long as
            // evolverIcon, or at() throws.
            Instantiate(evoPrefabs, evoHolder)
                ->SetData(skillInfo->IsActive(), evolution.evolverIcon[i], evolution.evolverSkill.at(i));
        }
    }
    // A passive may evolve the weapon alone.
    const Shared<SkillSlot> weapon = SlotOf(panelLevelUp->GetPlayerSkill(), GlobalEnum::PlayerSkill::Weapon);
    if (!skillInfo->IsActive() && weapon && EvolvesWeapon(*skillInfo, weapon->GetSkillName())) {
        Instantiate(evoPrefabs, evoHolder)->SetData(0, weapon->SKILL_ICON, GlobalEnum::PlayerSkill::Weapon);
    }
}

void SkillLevelUpObject::SetPickableDetail(Shared<PickableInfo> info) {
    // Clears skillInfo as well, which later keeps Pick from logging a pickup as a chosen skill.
    SetDefault();
    pickableInfo = std::move(info);
    skillName->SetText(pickableInfo->pickableName);
    aboutText->SetText(pickableInfo->pickableDesc);
    skillImage->sprite = pickableInfo->pickableIcon;
    frameSkillType->sprite = frameSkillTypeSprite.at(kPickupFrame);
    btn->SetInteractable(true);
    animator->Play("Settle");
}

// ---- Picking

void SkillLevelUpObject::AddSkill() {
    if (panelLevelUp->GetOnTutorial()) return;
    // Locks all cards before the one-second wait in Pick, so a second tap cannot start another
    // grant.
    panelLevelUp->SetOnPick();
    PlayEffect("SFXButton");
    animator->Play("SkillItemNew_Click");
    Start(Pick());
}

Routine SkillLevelUpObject::Pick() {
    co_await Seconds(kPickTime);
    // The reward is given before the panel is hidden, and the choice is logged last.
    Grant();
    GameManager::instance->gameplayUIManager->HideLevelUpPanel();
    if (!skillInfo) co_return;
    AnalyticsManager::Instance()->CustomLog("Choose_Skill", NameOf(skillInfo->skillType), skillInfo->skillName);
}

void SkillLevelUpObject::Grant() {
    const Ref<PlayerStatus> hero = Find<PlayerStatus>();
    // Tested before the rank, because SetDefault does not reset level and a pickup has no rank of
    // its own.
    if (pickableInfo) {
        hero->UpdatePlayerStatus(pickableInfo->pickableName, pickableInfo->pickableType, pickableInfo->pickableValue);
    } else if (SkillRules::IsEvolved(level)) {
        hero->PlayerEvoSkill(skillInfo, skillInfo->Evolution().evolver);
    } else {
        hero->PlayerAddSkill(skillInfo);
    }
}
