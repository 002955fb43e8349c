/*
 * Shows the state of each trial on its button, starts trials and pays their rewards once. A trial
 * has no status in the player's record at first, then "1" when cleared and "2" when claimed; the
 * buttons are drawn from that record. trialModeData, trialButton and trialWeapons share one index,
 * so they must keep the same order and length.
 */
#include "shop/trials/rate_up_trial_manager.h"

#include "core/record/player_info.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_info.h"
#include "menu/hub/main_menu_manager.h"
#include "run/stage/world_mode_data.h"
#include "shop/screen/shop_manager.h"

REGISTER(TrialButton)
REGISTER(RateUpTrialManager)

namespace {

constexpr const char* kCleared = "1";
constexpr const char* kClaimed = "2";

}  // namespace

void TrialButton::OnStart() { rateUpTrialManager = Find<RateUpTrialManager>(); }

void TrialButton::ClaimTrial(int index) { rateUpTrialManager->ClaimTrialReward(index, rewardItem); }

void RateUpTrialManager::OnCreate() {
    shopManager = Find<ShopManager>();
    mainMenuManager = Find<MainMenuManager>();
}

// The record may list the trials in another order than the shop does.
std::string RateUpTrialManager::StatusOf(const std::string& code) {
    for (const PlayerInfo::TrialMode& trial : PlayerInfo::instance->trialMode) {
        if (trial._TrialCode == code) return trial._TrialStatus;
    }
    // Empty stands for a trial without an entry, which the button shows as in progress.
    return "";
}

void RateUpTrialManager::CheckingTrialStatus() {
    for (std::size_t i = 0; i < trialModeData.size(); ++i) {
        const Ref<Button> button = trialButton.at(i);
        const Ref<Label> label = button->object->GetInChildren<Label>();
        const std::string status = StatusOf(trialModeData[i]->trialCode);
        if (status.empty()) {
            label->SetText("IN PROGRESS");
            button->interactable = false;
        } else {
            // Any status other than "1" that is not empty reads as claimed and locks the button.
            label->SetText(status == kCleared ? "CLAIM" : "CLAIMED");
            button->interactable = status == kCleared;
        }
    }
}

// A second tap may come while the menu is already closing for the first.
void RateUpTrialManager::StartTrialMode(int index) {
    if (!mainMenuManager) mainMenuManager = Find<MainMenuManager>();
    if (!mainMenuManager) return;
    const Shared<WorldModeData> stage = trialModeData.at(index);
    // The weapon travels inside the stage data, so it must be set before the game starts.
    stage->equipmentInfo = trialWeapons.at(index);
    mainMenuManager->StartGameplayTrialMode(stage);
}

void RateUpTrialManager::ClaimTrialReward(int index, const std::vector<RewardItems>& lines) {
    const std::string& code = trialModeData.at(index)->trialCode;
    // Read from the record and not from the button: after one claim the status is "2", and a
    // repeated call pays nothing.
    if (StatusOf(code) != kCleared) return;
    if (!shopManager) shopManager = Find<ShopManager>();
    // Marked as claimed before the reward is given; the buttons are redrawn last, from the new
    // status.
    PlayerInfo::instance->UpdatingTrialData(code, kClaimed);
    shopManager->GiveRewardTrial(lines);
    CheckingTrialStatus();
}
