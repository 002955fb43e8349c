/*
 * Shows rewarded and interstitial ads behind a loading overlay that timers switch on and off.
 * ShowVideo first looks for a subscription and otherwise passes on to PlayVideo, which reports the
 * outcome through its callback.
 */
#include "run/run_ads.h"

#include "core/debug_logger.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/platform/ads.h"
#include "engine/storage/prefs.h"
#include "shop/subscription/monthly_sub_manager.h"

namespace RunAds {
namespace {

constexpr float kLongestLoading = 5;  // seconds

// The timers belong to the overlay's own controller, so that it is hidden even if the run closes meanwhile.
void SetLoadingAfter(float seconds, bool shown) {
    const Ref<PopUpController> popUps = Find<PopUpController>();
    if (popUps) popUps->After(seconds, [popUps, shown] { popUps->panelLoading->SetActive(shown); });
}

void ShowLoading() {
    SetLoadingAfter(0, true);
    // Takes the overlay away even if the ad never reports back.
    SetLoadingAfter(kLongestLoading, false);
}

void HideLoadingSoon() { SetLoadingAfter(1, false); }

}  // namespace

bool CanShowVideo() {
    Ads::SetRemoved(false);
    return Ads::CanShowAds();
}

void PlayVideo(Ref<Entity> owner, const char* logLine, std::function<void(bool)> finished) {
    ShowLoading();
    DebugLogger::Log(logLine);
    Ads::ShowRewarded(owner, [finished = std::move(finished)](bool watched) {
        // The hiding is scheduled before the caller's code runs, so it does not depend on what
        // that code does.
        HideLoadingSoon();
        finished(watched);
    });
}

void ShowVideo(Ref<Entity> owner, const char* logLine, std::function<void(bool)> finished) {
    if (MonthlySubManager::instance && MonthlySubManager::instance->onSubscribe) {
        DebugLogger::Log("You Are in Subscribe");
        // A subscriber gets the same answer as someone who watched to the end.
        finished(true);
        return;
    }
    PlayVideo(owner, logLine, std::move(finished));
}

void ShowInterstitial() {
    // Checked before the overlay appears, so that it does not show when no ad will follow.
    if (!Ads::IsInterstitialAvailable() || Prefs::GetInt("remove_ads") != 0) return;
    ShowLoading();
    Ads::ShowInterstitial(PopUpController::Instance(), HideLoadingSoon);
}

}  // namespace RunAds
