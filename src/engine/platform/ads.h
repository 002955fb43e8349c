// The stand-in for an ad network: a plainly marked placeholder, in the scene "AdPlaceholder", that ends by itself and
// can be closed early. The game goes on running beneath it.
#pragma once

#include <functional>

#include "engine/scene/ref.h"

class Ads {
public:
    static constexpr const char* kScene = "AdPlaceholder";
    static constexpr float kLength = 3;  // seconds

    // No ad is available before this.
    static void Initialize();
    static bool IsInitialized();
    static void SetDoNotSell(bool value);
    static bool DoNotSell();
    // The switch of a player who paid to be rid of ads. Rewarded videos stay available.
    static void SetRemoved(bool removed);

    // Initialised, and not removed.
    static bool CanShowAds();
    // Also false while another ad is showing.
    static bool IsRewardedAvailable();
    static bool IsInterstitialAvailable();
    static bool IsShowing();

    // The callback runs once, on a later frame, if its owner is still there; also when no ad was available.
    // `watched` is true when the video ran to its end.
    static void ShowRewarded(Ref<Entity> owner, std::function<void(bool watched)> finished);
    static void ShowInterstitial(Ref<Entity> owner, std::function<void()> closed);
};
