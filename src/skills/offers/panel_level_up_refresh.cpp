// The refreshes of a level-up offer.
#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/platform/ads.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "missions/board/mission_manager.h"
#include "run/display/short_number.h"
#include "run/run_prefs.h"
#include "shop/subscription/monthly_sub_manager.h"
#include "skills/offers/panel_level_up.h"

namespace {

// Upper limit for the loading panel, in case no completed ad takes it down sooner.
constexpr float kLongestAdWait = 5;  // seconds

int Gems() { return PlayerInfo::instance->playerGems; }

void ShowLoading() {
    if (const Ref<Object> panel = PopUpController::Instance()->panelLoading) panel->SetActive(true);
}

// The pop-ups own the wait, since the offer may have closed by its end.
void HideLoadingAfter(float seconds) {
    const Ref<PopUpController> popUps = PopUpController::Instance();
    if (const Ref<Object> panel = popUps->panelLoading) popUps->After(seconds, [panel] { panel->SetActive(false); });
}

}  // namespace

void PanelLevelUp::HideRefreshButtons() {
    buttonRefreshCountText->object->SetActive(false);
    for (const Ref<Button>& button : buttonRefresh) button->object->SetActive(false);
}

Routine PanelLevelUp::CheckButton() {
    // The cards can already be tapped during this wait, which is why picked is tested after it.
    // Otherwise the buttons would reappear beside a chosen card.
    co_await Seconds(onDev ? 0.1f : 1.5f);
    if (picked) co_return;
    // With 3 left, only the free button shows. With 2 or 1 both paid buttons show, and with 0 they
    // remain visible but cannot be pressed.
    const bool isFree = refreshCount == kRefreshesPerRun;
    buttonRefresh.at(kFree)->object->SetActive(isFree);
    buttonRefresh.at(kForAd)->object->SetActive(!isFree);
    buttonRefresh.at(kForAd)->SetInteractable(refreshCount > 0 && Ads::IsRewardedAvailable());
    buttonRefresh.at(kForGems)->object->SetActive(!isFree);
    buttonRefresh.at(kForGems)->SetInteractable(refreshCount > 0 && Gems() >= kRefreshCost);
    buttonRefreshCountText->object->SetActive(true);
    ShowGems();
}

// After a payment the new balance appears only when CheckButton calls this, once the new cards
// have settled.
void PanelLevelUp::ShowGems() { currencyText->SetText(ShortNumber(Gems())); }

void PanelLevelUp::ShowRefreshCount() {
    buttonRefreshCountText->SetText(fmt::format("Refresh ({}/{})", refreshCount, kRefreshesPerRun));
}

void PanelLevelUp::ButtonRandomSkill(int num) {
    // Tests and sets in one step, so a second tap during a running refresh returns here and costs
    // nothing.
    if (std::exchange(onSkilRandom, true)) return;
    if (onDev) refreshCount = kRefreshesPerRun;
    if (refreshCount <= 0) return;
    // Until they are checked again they do nothing, even after a failed payment, so they stop looking as if they would.
    for (const RefreshButton paid : {kForAd, kForGems}) buttonRefresh.at(paid)->SetInteractable(false);

    PlayEffect("SFXButton");
    // A full count is free whichever button was pressed; num matters only from the second refresh
    // on.
    if (refreshCount == kRefreshesPerRun) {
        StartRandom();
    } else if (num == kForGems) {
        RefreshForGems();
    } else if (num == kForAd) {
        RefreshForAd();
    }
    if (onDev) return;
    // Has to follow the branches above, which compare the count before it drops: the free refresh
    // sees 3 and then stores 2. In dev mode the return above keeps both the count and the stored
    // value as they are.
    Prefs::SetInt(RunPrefs::kRefreshCount, --refreshCount);
    ShowRefreshCount();
}

void PanelLevelUp::RefreshForGems() {
    DebugLogger::Log("Check if player has enough gems");
    // The balance is read again at the tap, because CheckButton looked at it earlier. Too few gems
    // opens the pop-up and deals no new cards.
    if (Gems() < kRefreshCost) {
        DebugLogger::Log("Player doesn't has enough gems");
        popUpGems->SetActive(true);
        return;
    }
    DebugLogger::Log("Player has enough gems");
    PlayerInfo::instance->SetCurrencyUsed(GlobalEnum::CurrencyType::Gems, kRefreshCost);
    if (const Ref<MissionManager> missions = MissionManager::instance) {
        missions->CheckMissionProgress(GlobalEnum::MissionTaskTypes::Spend, GlobalEnum::CurrencyType::Gems, 1);
    }
    StartRandom();
}

void PanelLevelUp::ClosePopUp() {
    PlayEffect("SFXButton");
    popUpGems->SetActive(false);
}

void PanelLevelUp::RefreshForAd() {
    Ads::SetRemoved(false);
    if (!Ads::CanShowAds()) return DebugLogger::Log("Ads is not ready");
    // Subscribers take the same path as a completed ad, without watching one.
    if (MonthlySubManager::instance && MonthlySubManager::instance->onSubscribe) {
        DebugLogger::Log("You Are in Subscribe");
        return OnRewardedVideoSuccessRevive(true);
    }
    ShowLoading();
    // Scheduled before the ad is requested, so the panel also goes away when the ad is broken off
    // or never answers.
    HideLoadingAfter(kLongestAdWait);
    DebugLogger::Log("Show Rewarded ads");
    Ads::ShowRewarded(this, [this](bool watched) { OnRewardedVideoSuccessRevive(watched); });
}

void PanelLevelUp::OnRewardedVideoSuccessRevive(bool complete) {
    if (!complete) return DebugLogger::Log("Rewarded ads is not complete");
    DebugLogger::Log("Rewarded ad complete, give revive");
    HideLoadingAfter(1);
    // Half a second longer than the panel stays, so the loading panel is gone before the new cards
    // roll. The longer timer from RefreshForAd may still fire later and merely hides it again.
    After(1.5f, [this] { StartRandom(); });
}
