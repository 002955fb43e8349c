/*
 * Shows three numbers for a second each and the last word for half a second; a change to these
 * waits must also go into kLength.
 */
#include "run/panels/panel_cooldown.h"

#include "core/audio/audio_manager.h"
#include "engine/motion/animator.h"
#include "engine/ui/label.h"

REGISTER(PanelCooldown)

void PanelCooldown::CountDown() { Start(Count()); }

Routine PanelCooldown::Count() {
    for (const char* number : {"3", "2", "1"}) {
        Show(number);
        co_await Seconds(1);
    }
    Show("GO!");
    co_await Seconds(0.5f);
    object->SetActive(false);
}

void PanelCooldown::Show(const std::string& text) {
    textCount->SetText(text);
    // The animator is optional; restarting it replays the pop for each text.
    if (const Ref<Animator> pop = textCount->object->Get<Animator>()) pop->Restart("Idle");
    PlayEffect("SFXCountdown");
}
