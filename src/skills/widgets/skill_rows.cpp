/*
 * Fills the skill rows of the pause panel and the damage summary. A pause row is covered by its
 * overlay until SetInfo uncovers it, and ResetInfo covers it again; a summary row turns damage
 * into a short number, a bar and a percentage.
 */
#include "skills/widgets/skill_rows.h"

#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "skills/widgets/skill_stars.h"

REGISTER(SkillPauseUIObject)
REGISTER(SkillSlotPrefab)

void SkillPauseUIObject::SetInfo(int starsLenght, Sprite icon, const std::string& name) {
    skillName->SetText(name);
    skillName->object->SetActive(true);
    skillIcon->sprite = icon;
    skillIcon->object->SetActive(true);
    // A rank above the number of star images means evolved: with five images, rank 6 shows the
    // evolved row.
    ShowStarRow(starsObj, starsLenght > std::ssize(starsLists));
    FillStars(starsLists, starsLenght, starsSprite.at(0), starsSprite.at(1));
    overlay->SetActive(false);
}

void SkillPauseUIObject::ResetInfo() {
    overlay->SetActive(true);
    skillName->object->SetActive(false);
    skillIcon->object->SetActive(false);
    HideStarRows(starsObj);
}

void SkillSlotPrefab::SetSkillDetail(Sprite icon, const std::string& name, int damage, float maxDmg) {
    skillIcon->sprite = icon;
    skillName->SetText(name);
    skillDamage->SetText(SetNumber(damage));
    skillSlider->maxValue = 100;
    // A run without damage would divide by zero. 333 of 500 gives 66.6, and the cast below shows
    // 66%.
    skillSlider->SetValue(maxDmg == 0 ? 0 : static_cast<float>(damage) / maxDmg * 100);
    percentDamage->SetText(std::to_string(static_cast<int>(skillSlider->value)) + "%");
}

std::string SkillSlotPrefab::SetNumber(int number) {
    if (number < 1000) return std::to_string(number);
    if (number < 100'000) return GroupWithSpaces(number);
    if (number < 1'000'000) return FormatNumber(number / 1e3, "F2") + "K";
    return FormatNumber(number / 1e6, "F2") + "M";
}
