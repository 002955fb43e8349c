#include "menu/hub/button_checking.h"

#include "engine/base/clock.h"

REGISTER(ButtonChecking)

namespace {

// A button is marked offline during each of its checks, which should not make it flicker.
constexpr float kOfflineLookDelay = 1;  // seconds

}  // namespace

void ButtonChecking::OnLateFrame() {
    offlineTime = onOffline && !awaitingCheck ? offlineTime + Time::Delta() : 0;
    if (lockedLook) lockedLook->SetActive(onRequire);
    if (offlineLook) offlineLook->SetActive(offlineTime > kOfflineLookDelay && !onRequire);
}
