/*
 * Plays a placeholder ad as a scene and tells the caller how it ended. ShowAd and the
 * AdPlaceholder component share their state through `network`: ShowAd resets the flags and loads
 * the scene, the component counts down and closes it, and ShowAd, waiting for the scene to be
 * gone, then reads `watched`. Availability is settled once, as the ad is asked for.
 */
#include "engine/platform/ads.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/render/text.h"
#include "engine/scene/scenes.h"

namespace {

struct AdNetwork {
    bool initialized = false;
    bool doNotSell = false;
    bool removed = false;
    bool showing = false;
    bool rewarded = false;
    bool watched = false;
};

GameStatic<AdNetwork> network;

// Detached, so that the placeholder is taken down whatever becomes of the owner.
Routine ShowAd(bool available, bool rewarded, Ref<Entity> owner, std::function<void(bool)> finished) {
    if (available) {
        network->showing = true;
        network->rewarded = rewarded;
        network->watched = false;
        Scenes::Load(Ads::kScene);
        // A scene that is still loading is not loaded yet, so testing IsLoaded alone could end the
        // wait before the ad has appeared.
        co_await Until([] { return !Scenes::IsLoading(Ads::kScene) && !Scenes::IsLoaded(Ads::kScene); });
        network->showing = false;
    } else {
        // Keeps the callback from running inside the caller's own call.
        co_await NextFrame();
    }
    // `watched` may still be true from an earlier ad when none was available now, hence both
    // conditions.
    if (owner.IsAlive() && finished) finished(available && network->watched);
}

}  // namespace

// The screen of the scene "AdPlaceholder".
class AdPlaceholder : public Component {
public:
    Ref<Text> countdown;

    void CloseEarly() { Close(); }

    DESCRIBE(AdPlaceholder, Component, FIELDS(countdown), ACTIONS(CloseEarly))

private:
    void OnFrame() override {
        secondsLeft -= Time::Delta();
        if (secondsLeft > 0) {
            // Rounded up, 2.1 seconds show as 3 and 0.4 as 1, so 0 is never shown.
            countdown->SetText(
                fmt::format("{} in {}", network->rewarded ? "Reward" : "Closes", CeilToInt(secondsLeft)));
            return;
        }
        // CloseEarly skips this line, which leaves `watched` false.
        network->watched = true;
        Close();
    }

    void Close() {
        SetEnabled(false);
        Scenes::Close(Ads::kScene);
    }

    float secondsLeft = Ads::kLength;
};
REGISTER(AdPlaceholder)

void Ads::Initialize() { network->initialized = true; }

bool Ads::IsInitialized() { return network->initialized; }

void Ads::SetDoNotSell(bool value) { network->doNotSell = value; }

bool Ads::DoNotSell() { return network->doNotSell; }

void Ads::SetRemoved(bool removed) { network->removed = removed; }

bool Ads::CanShowAds() { return network->initialized && !network->removed; }

bool Ads::IsRewardedAvailable() { return network->initialized && !network->showing; }

bool Ads::IsInterstitialAvailable() { return CanShowAds() && !network->showing; }

bool Ads::IsShowing() { return network->showing; }

void Ads::ShowRewarded(Ref<Entity> owner, std::function<void(bool)> finished) {
    StartDetached(ShowAd(IsRewardedAvailable(), true, owner, std::move(finished)));
}

void Ads::ShowInterstitial(Ref<Entity> owner, std::function<void()> closed) {
    // The wrapper is never empty itself, so ShowAd's check cannot notice an empty `closed`;
    // calling that would throw.
    StartDetached(ShowAd(IsInterstitialAvailable(), false, owner, [closed = std::move(closed)](bool) {
        if (closed) closed();
    }));
}
