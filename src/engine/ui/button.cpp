/*
 * Decides whether a tap on a control counts, and tells its listeners. Click and the toggle's
 * OnClick ask IsInteractable first, while SetOn also works from code on a toggle that is not
 * interactable. The toggle's two objects follow isOn in OnLateFrame, so a plain assignment shows
 * as well.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/shown_objects.h"

REGISTER(Control)
REGISTER(Button)
REGISTER(Toggle)

bool Control::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the control's own object, so a Group beside it counts too.
    for (Ref<Object> above = object; above; above = above->Parent()) {
        const Group* group = RunningOn<Group>(*above);
        if (group && !group->interactable) return false;
    }
    return true;
}

void Button::Click() {
    if (!IsRunning() || !IsInteractable()) return;
    onClick();
    clicked();
}

void Toggle::SetOn(bool value) {
    // The state is stored before anyone is told, so a listener reads the new one, and setting it
    // again to the same value ends there.
    if (std::exchange(isOn, value) == value) return;
    onChanged(value ? "true" : "false");
    changed(value);
}

void Toggle::OnClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn);
}

void Toggle::OnLateFrame() {
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}
