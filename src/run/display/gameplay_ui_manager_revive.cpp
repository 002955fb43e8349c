// The offer to revive the hero for a token, gems or a video.
#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "engine/motion/tween.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "missions/board/mission_manager.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/run_ads.h"

using GlobalEnum::CurrencyType;

namespace {

// Indexes of reviveButton. RevivalCheck switches only these two.
constexpr int kGemButton = 1, kTokenButton = 2;

}  // namespace

// Takes the value LowerMusic gave back, and keeps it until CloseRevive or OnDestroy restores the
// music. Clearing revivePaid lets SkipRevive work again for this offer.
void GameplayUIManager::OpenRevive(float saveAudioRevive) {
    tmpReviveAudio = saveAudioRevive;
    revivePaid = false;
    onRevive = true;
    RevivalCheck();
    ShowRevivesLeft();
    ReviveButtonCheck();
    revivePanel->SetActive(true);
    Tween::Scale(revivePopUp, 1, 0.5f).From(Vec3{}).SetEase(Ease::OutBack);
}

void GameplayUIManager::CloseRevive() {
    // Emptied as it is used, so the music is restored once even when CloseRevive is called again,
    // or for a free revive that never opened the offer.
    if (tmpReviveAudio) AudioManager::instance->RestoreMusic(*std::exchange(tmpReviveAudio, std::nullopt));
    revivePanel->SetActive(false);
}

// The music is the player's again, however the run went away.
void GameplayUIManager::OnDestroy() {
    // The audio manager may be gone before this object when scenes are torn down, hence the second
    // test.
    if (tmpReviveAudio && AudioManager::instance) AudioManager::instance->RestoreMusic(*tmpReviveAudio);
}

void GameplayUIManager::RevivalCheck() {
    tempRevival = PlayerInfo::instance->GetPlayerRevivalToken();
    // The token and gem buttons exclude each other. The token is offered while the player holds
    // one and useRevival is unset; after a token has been spent, gems are asked for even if tokens
    // remain.
    const bool offerToken = tempRevival != 0 && !useRevival;
    reviveButton.at(kGemButton)->object->SetActive(!offerToken);
    reviveButton.at(kTokenButton)->object->SetActive(offerToken);
}

void GameplayUIManager::ReviveButtonInteract(bool value) {
    for (const Ref<Button> button : reviveButton) button->interactable = value;
}

void GameplayUIManager::ShowRevivesLeft() { reviveCountText->SetText(fmt::format("({}/3)", reviveCount)); }

void GameplayUIManager::ReviveUsingRevivalToken() {
    // The count was read when the offer opened, not at this press.
    if (tempRevival == 0) return;
    DebugLogger::Log("Player has enough revival");
    PlayerInfo::instance->UsePlayerRevivalToken(1);
    useRevival = true;
    SpendRevive();
}

void GameplayUIManager::ReviveUsingDiamond() {
    // Gems are the second number in the currency list.
    const int gems = SplitInts(PlayerInfo::instance->GetCurrency()).at(1);
    if (gems < reviveCost || reviveCount == 0) {
        DebugLogger::Log("Player doesn't has enough gems");
        ShowReviveMessage("Not Enough", "Your need more gem\nto revive.");
        return;
    }
    PlayerInfo::instance->SetCurrencyUsed(CurrencyType::Gems, reviveCost);
    MissionManager::instance->CheckMissionProgress(GlobalEnum::MissionTaskTypes::Spend, CurrencyType::Gems, 1);
    SpendRevive();
}

void GameplayUIManager::ReviveUsingAds() {
    if (!RunAds::CanShowVideo() || reviveCount == 0) {
        DebugLogger::Log("Ads is not ready");
        ShowReviveMessage("Sorry", "Ads not Available Now.");
        return;
    }
    // Locked before the video starts, so that a second press cannot pay by another way meanwhile.
    ReviveButtonInteract(false);
    RunAds::ShowVideo(this, "Show Rewarded ads", [this](bool watched) { OnRewardedVideoSuccessRevive(watched); });
}

void GameplayUIManager::OnRewardedVideoSuccessRevive(bool complete) {
    if (!complete) {
        DebugLogger::Log("Rewarded ads is not complete");
        return;
    }
    DebugLogger::Log("Rewarded ad complete, give revive");
    SpendRevive();
}

// All three ways to pay end here, once the price has been met. With 3 revives left, the label goes
// to (2/3).
void GameplayUIManager::SpendRevive() {
    // ReviveComplete keeps the panel open for another second. This flag stops SkipRevive from
    // ending the run in that time.
    revivePaid = true;
    --reviveCount;
    ShowRevivesLeft();
    ReviveButtonInteract(false);
    Start(GameManager::instance->ReviveComplete());
}

void GameplayUIManager::SkipRevive() {
    // Declining the offer counts as a defeat.
    if (!revivePaid) OpenGameOver(false);
}

void GameplayUIManager::ShowReviveMessage(const std::string& title, const std::string& message) {
    revivePopUp->SetActive(false);
    revivePopUp2->SetActive(true);
    revivePopUp2Title->SetText(title);
    revivePopUp2Mess->SetText(message);
}

void GameplayUIManager::ClosePopUpReviveMessage() {
    revivePopUp2->SetActive(false);
    revivePopUp->SetActive(true);
    // With no revives left there is nothing to return to, so closing the message ends the run, and
    // OpenGameOver closes the panel.
    if (reviveCount == 0) OpenGameOver(false);
}
