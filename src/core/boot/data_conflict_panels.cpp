/*
 * Fills the labels and pictures of one side of the conflict screen and of a single character's
 * cell. DataConflictManager passes in finished values; the code here shortens large amounts and
 * switches off images that have no picture. Character cells arrive already made and are only
 * placed in the list.
 */
#include "core/boot/data_conflict_panels.h"

#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(DataConflictComparisonPanel)
REGISTER(DataConflictCharacterPanel)

namespace {

// One decimal below 100 units, none from there on: 1,500 in thousands gives 1.5K and 150,000 gives
// 150K. The unit is a double, so the division keeps its fraction.
std::string InUnitsOf(int number, double unit, const char* suffix) {
    const double units = number / unit;
    return FormatNumber(units, units < 100 ? "0.#" : "0") + suffix;
}

// The image is enabled again when a later call brings a picture.
void Show(Ref<Image> image, Sprite picture) {
    image->SetSprite(picture);
    image->SetEnabled(picture != Sprite());
}

}  // namespace

void DataConflictComparisonPanel::SetUpPlayerProfile(Sprite avatar, int accLevel, const std::string& username) {
    Show(playerAvatar, avatar);
    accountLevelText->SetText("Lv. " + ToText(accLevel));
    usernameText->SetText(username);
}

void DataConflictComparisonPanel::SetUpCurrency(int coinCount, int diamondCount) {
    coinText->SetText(SetNumber(coinCount));
    diamondText->SetText(SetNumber(diamondCount));
}

void DataConflictComparisonPanel::SetUpStage(int lastStage, Sprite icon) {
    stageLevelText->SetText("Stage " + ToText(lastStage));
    Show(stageIcon, icon);
}

void DataConflictComparisonPanel::SetUpCharacter(const std::vector<Ref<Object>>& cells) {
    for (const Ref<Object>& cell : cells) {
        cell->SetParent(characterListParent, false);
        // Set after the parent, so that a scale changed by the move does not last.
        cell->SetScale(1);
    }
}

std::string DataConflictComparisonPanel::SetNumber(int number) {
    // Negative amounts also end here and are written in full. At the other end, the largest int,
    // 2,147,483,647, comes out as 2.1B.
    if (number < 1'000) return ToText(number);
    if (number < 1'000'000) return InUnitsOf(number, 1e3, "K");
    if (number < 1'000'000'000) return InUnitsOf(number, 1e6, "M");
    return InUnitsOf(number, 1e9, "B");
}

void DataConflictCharacterPanel::SetCharacterPanel(Sprite icon, int level) {
    characterIcon->SetSprite(icon);
    characterLevel->SetText("Lv. " + ToText(level));
}
