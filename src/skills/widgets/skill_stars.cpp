/*
 * Switches between the normal and the evolved star row and paints the stars up to a rank.
 */
#include "skills/widgets/skill_stars.h"

#include "engine/ui/image.h"

void ShowStarRow(const std::vector<Ref<Object>>& rows, bool evolved) {
    rows.at(0)->SetActive(!evolved);
    rows.at(1)->SetActive(evolved);
}

void HideStarRows(const std::vector<Ref<Object>>& rows) {
    for (const Ref<Object>& row : rows) row->SetActive(false);
}

void FillStars(const std::vector<Ref<Image>>& stars, int count, Sprite filled, Sprite empty) {
    // A count above the size fills every star, and zero fills none.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < count ? filled : empty;
}
