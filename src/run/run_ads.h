// The ads of a run, each shown behind the loading overlay.
#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace RunAds {

// Switches the removal of ads off first, since a video is the player's own wish.
bool CanShowVideo();
// Logs `logLine` and shows a video, to a subscriber too.
void PlayVideo(Ref<Entity> owner, const char* logLine, std::function<void(bool watched)> finished);
// A subscriber is spared the video: `finished` is then called at once. Otherwise `logLine` is logged.
void ShowVideo(Ref<Entity> owner, const char* logLine, std::function<void(bool watched)> finished);
// Only when one is ready, and the player has not paid to be rid of them.
void ShowInterstitial();

}  // namespace RunAds
