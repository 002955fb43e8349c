/*
 * Fills in and shows the notices. The subscription and growth-fund notices share one panel:
 * OpenSubPanel sets what they have in common and offers the close button, then each caller adds
 * its own icon and texts. The others switch on panels of their own, which HideRewardPanels does
 * not hide.
 */
#include "core/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/motion/animator.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_info.h"

void PopUpController::ShowNotification(const std::string& headerText, const std::string& descText) {
    notificationHeaderText->SetText(ToUpper(headerText));
    notificationDescriptionText->SetText(descText);
    notificationPanel->SetActive(true);
}

void PopUpController::ShowLevelUp(int level, const std::string& charName) {
    PlayEffect("SFXRewardPop");
    levelText->SetText(level);
    for (std::size_t i = 0; i < characterInfos.size(); ++i) {
        if (characterInfos[i]->characterName != charName) continue;
        const Shared<CostumeInfo> costume = characterInfos[i]->WornCostume(costumeSaveKey.at(i));
        // Without a worn costume the search goes on, and if nothing is found the animator keeps
        // the animations it had.
        if (!costume) continue;
        levelAnimator->animations = costume->costumeAnimator;
        break;
    }
    popUpLevelUp->SetActive(true);
    levelAnimator->Play("Win");
    AnalyticsManager::Instance()->EventLevelUp();
}

void PopUpController::ShowBuyChar(const std::string& name, const std::string& sfx) {
    PlayEffect(sfx);
    charText->SetText(name);
    // Uses the character's own animations, not those of a costume. An unknown name leaves the
    // previous ones in place.
    for (const Shared<CharacterInfo>& character : characterInfos) {
        if (character->characterName != name) continue;
        charAnimator->animations = character->characterAnimator;
        break;
    }
    popUpBuyChar->SetActive(true);
    charAnimator->Play("Win");
}

void PopUpController::OpenSubReward(const std::string& name, const std::string& value, Sprite /*image*/, int remain) {
    OpenSubPanel("Monthly", "Subscription!", false);
    // Only the exact text "Exclusive" gives tier 1, so both lists need two entries.
    const int tier = name == "Exclusive" ? 1 : 0;
    subIcon->sprite = subIconList.at(tier);
    subText->SetText(name);
    subText->gradient = subTextColors.at(tier);
    subRewardText->SetText(value);
    subRemainingText->SetText("Day Remaining: " + ToText(remain));
}

void PopUpController::OpenGrowthFundReward(const std::string& name) {
    OpenSubPanel("Purchased", "Growth Fund!", true);
    // Kept among the reveals so that closing stops it; otherwise it could light more fireworks
    // after the panel has gone.
    reveals.push_back(Start(LightFireworks()));
    const int tier = name == "ELITE" ? 1 : 0;
    subIcon->sprite = growthIconList.at(tier);
    subText->SetText(name);
    subText->gradient = growthTextColors.at(tier);
}

void PopUpController::OpenSubPanel(const std::string& firstHeader, const std::string& secondHeader, bool isFund) {
    headerText.at(0)->SetText(firstHeader);
    headerText.at(1)->SetText(secondHeader);
    // Both kinds of part are set on each opening, because the panel may last have served the other
    // notice.
    rewardView->SetActive(!isFund);
    for (const Ref<Object>& part : panelFund) part->SetActive(isFund);
    Open(subPanel);
    PlayEffect("SFXRewardPop");
    OfferCloseSoon();
}

Routine PopUpController::LightFireworks() {
    for (const Ref<Object>& firework : fundFireworks) {
        firework->SetActive(true);
        co_await Seconds(0.25f);
    }
}

// Any other text, even an unknown one, gives charDisplay.
Ref<Object> PopUpController::ReferenceObject(const std::string& reference) const {
    return reference == "ImageSpriteRenderer" ? spriteRenderer : charDisplay;
}
