/*
 * Opens a list of options on a tap and keeps the index of the chosen one. Open makes a new button
 * for each option; a click on one closes the list and goes through SetValue, which tells the
 * listeners. The caption is filled in OnLateFrame, so it also follows direct changes to value and
 * options.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/text.h"
#include "engine/scene/object.h"

REGISTER(Dropdown)

void Dropdown::SetValue(int index) {
    // The order of min and max matters: with no options min gives -1, which max lifts to 0.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (std::exchange(value, index) == index) return;
    onChanged(std::to_string(index));
    changed(index);
}

void Dropdown::Open() {
    itemParent->DestroyChildren();
    for (int index = 0; index < std::ssize(options); ++index) AddItem(index);
    list->SetActive(true);
}

void Dropdown::Close() { list->SetActive(false); }

void Dropdown::AddItem(int index) {
    const Ref<Button> copy = Instantiate(item, itemParent);
    copy->object->GetInChildren<Text>()->SetText(options[index]);
    if (const Ref<Object> check = copy->object->FindChild("Check")) check->SetActive(index == value);
    copy->clicked.Add(this, [this, index] {
        // Closed before the listeners run, so one that opens the list again is not undone.
        Close();
        SetValue(index);
    });
}

void Dropdown::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    list->IsActiveSelf() ? Close() : Open();
}

void Dropdown::OnLateFrame() {
    // Both may have been assigned directly, so the index can lie outside the options.
    if (caption) caption->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}
