// The costume panel: dressing the selected character, and buying its costumes.
#include <fmt/core.h>

#include <algorithm>

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_box.h"
#include "engine/motion/animator.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_cards.h"
#include "equipment/characters/character_display.h"
#include "equipment/characters/character_select_manager.h"
#include "run/hero/player_status.h"

namespace {

constexpr float kAdmireTime = 2;  // seconds before a bought costume can be tapped away

bool IsOwned(const CostumeInfo& costume) {
    // The record keeps the owned ids in one text separated by commas. Whole ids are compared, so
    // "PV1" would not match "PV10". The base costume gets no exception: its id has to be in the
    // text too.
    return std::ranges::count(Split(PlayerInfo::instance->costumes), costume.costumeId) > 0;
}

// Compares with the full costumePrice, the same amount that the card shows and ConfirmBuyCostume
// charges.
bool IsAffordable(const CostumeInfo& costume) { return PlayerInfo::instance->playerGems >= costume.costumePrice; }

}  // namespace

Sprite CharacterSelectManager::GetCostumeRarityBanner(int rarity) const { return SpriteOrFirst(rarityBanner, rarity); }

void CharacterSelectManager::OpenCostumePanel() {
    const auto& costumes = SelectedCharacter().characterCostumes;
    costumePanel->SetActive(true);
    // Cards are only ever added. After a character with five costumes, one with three fills cards
    // 0 to 2, and the loop below hides 3 and 4.
    while (costumeCards.size() < costumes.size()) {
        costumeCards.push_back(Instantiate(costumeCardPrefab, costumeCardParent));
    }
    for (int index = 0; index < std::ssize(costumeCards); ++index) {
        const bool isNeeded = index < std::ssize(costumes);
        costumeCards[index]->object->SetActive(isNeeded);
        if (isNeeded) FillCostumeCard(index);
    }
    EnableAffordableCostumes();
    // Has to come after the cards are filled, since it marks one of them, and before the preview,
    // which reads the index that it sets.
    SelectWornCostume();
    // With no worn costume found the index is -1, and the preview falls back to the base costume.
    ShowPreview(*CostumeAt(std::max(currentSelectedCostumeIndex, 0)));
}

void CharacterSelectManager::FillCostumeCard(int index) {
    const CostumeInfo& costume = *CostumeAt(index);
    CostumeCard& card = *costumeCards.at(index);
    card.SetCard(index, costume.costumeAnimator, costume.costumeName, this);
    card.SetRarity(GetCostumeRarityBanner(static_cast<int>(costume.costumeRarity)), NameOf(costume.costumeRarity));
    // An owned card is finished here; the lock and the price are for the others.
    if (IsOwned(costume)) return card.SetCardOwned();
    card.SetCardLocked();
    card.SetCostumePrice(SetNumber(costume.costumePrice));
}

void CharacterSelectManager::EnableAffordableCostumes() {
    for (int index = 0; const Shared<CostumeInfo>& costume : SelectedCharacter().characterCostumes) {
        // Covers owned costumes as well. It relies on the cards being in the order of the costume
        // list, and is run again after a purchase because fewer gems may put other costumes out of
        // reach.
        costumeCards.at(index++)->EnableBuyButton(IsAffordable(*costume));
    }
}

// The index is found anew at each opening: the last one may have been another character's.
void CharacterSelectManager::SelectWornCostume() {
    const std::string& key = costumeSaveKey.at(currentSelectedCharacter);
    // The first opening for a character stores its base costume, so the search below has an id to
    // look for.
    if (!Prefs::HasKey(key)) Prefs::SetString(key, CostumeAt(0)->costumeId);

    const auto& costumes = SelectedCharacter().characterCostumes;
    // The list holds shared pointers; the projection follows each one to its costumeId.
    const auto worn = std::ranges::find(costumes, Prefs::GetString(key), &CostumeInfo::costumeId);
    currentSelectedCostumeIndex = worn == costumes.end() ? kNoCostume : static_cast<int>(worn - costumes.begin());
    // No card is marked then, as `at` would throw for -1.
    if (currentSelectedCostumeIndex == kNoCostume) return;
    DebugLogger::Log(fmt::format("Selected Costume: {} {}", currentSelectedCostumeIndex, key));
    costumeCards.at(currentSelectedCostumeIndex)->SelectCard();
}

void CharacterSelectManager::ShowPreview(const CostumeInfo& costume) {
    ShowCostume(*previewAnimator, costume);
    previewBanner->sprite = GetCostumeRarityBanner(static_cast<int>(costume.costumeRarity));
    previewRarity->SetText(NameOf(costume.costumeRarity));
    previewName->SetText(costume.costumeName);
}

void CharacterSelectManager::ChangeCostume(int costumeIndex) {
    if (costumeIndex == currentSelectedCostumeIndex) return;
    // Nothing is marked when the saved id was not found, so there is no card to release.
    if (currentSelectedCostumeIndex != kNoCostume) costumeCards.at(currentSelectedCostumeIndex)->DeselectCard();
    currentSelectedCostumeIndex = costumeIndex;
    costumeCards.at(costumeIndex)->SelectCard();

    const Shared<CostumeInfo> costume = CostumeAt(costumeIndex);
    ShowPreview(*costume);
    // Dresses the large figure behind the panel as well as the preview.
    ShowCostume(*characterAnimator, *costume);
    // Saves the id rather than the index, so the choice survives a reordering of the costume list.
    Prefs::SetString(costumeSaveKey.at(currentSelectedCharacter), costume->costumeId);
    Prefs::Save();
    DebugLogger::Log("Save Costume: " + costume->costumeId);
    playerStatus->ChangeCharacterCostume(costume);
}

void CharacterSelectManager::BuyCostume(int costumeIndex) {
    // Kept for ConfirmBuyCostume, which takes no argument and runs only when the player agrees.
    upcomingBoughtCostumeIndex = costumeIndex;
    const CostumeInfo& costume = *CostumeAt(costumeIndex);
    if (!IsAffordable(costume)) return DebugLogger::Log("Diamond is not enough");

    DebugLogger::Log("Show buy cosume confirmation pop up");
    confirmCostumePanel->SetActive(true);
    ShowCostume(*confirmAnimator, costume);
    confirmName->SetText(costume.costumeName);
    confirmPrice->SetText(SetNumber(costume.costumePrice));
}

void CharacterSelectManager::ConfirmBuyCostume() {
    PlayerInfo& record = *PlayerInfo::instance;
    const CostumeInfo& costume = *CostumeAt(upcomingBoughtCostumeIndex);
    confirmCostumePanel->SetActive(false);
    // Added before the payment because the call below is what saves both. In the other order the
    // saved record would lack the new costume. "PV00" becomes "PV00,PV03".
    record.costumes += "," + costume.costumeId;
    record.SetCurrencyUsed(GlobalEnum::CurrencyType::Gems, costume.costumePrice);  // saves the costumes too
    costumeCards.at(upcomingBoughtCostumeIndex)->SetCardOwned();
    ShowBalances();
    // The balance has just dropped: with 500 gems, a purchase of 300 leaves 200, and the button of
    // a 250 gem costume has to go off.
    EnableAffordableCostumes();

    // The panel is used for each purchase, so the prompt left on by the last one must be hidden
    // again before the panel appears.
    boughtTapToClose->SetActive(false);
    boughtPanel->SetActive(true);
    ShowCostume(*boughtAnimator, costume);
    Celebrate(*boughtAnimator);
    After(kAdmireTime, [this] { boughtTapToClose->SetActive(true); });
}
