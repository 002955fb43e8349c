#include "menu/hub/button_checking.h"

REGISTER(ButtonChecking)

void ButtonChecking::OnLateFrame() {
    if (lockedLook) lockedLook->SetActive(onRequire);
    if (offlineLook) offlineLook->SetActive(onOffline && !onRequire);
}
