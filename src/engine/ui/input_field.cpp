/*
 * Edits the text of whichever field has the focus, held in one reference that all fields share.
 * Type turns events into SetText or Unfocus; typed text first passes through Append, which asks
 * Accepts about each character. SetText itself applies neither the limit nor the content rule.
 * OnLateFrame copies the text to the label and places the caret.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/scene/object.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"

REGISTER(InputField)

namespace {

constexpr float kBlinkPeriod = 1;  // seconds

GameStatic<Ref<InputField>> focused;

}  // namespace

Ref<InputField> InputField::Focused() { return *focused; }

void InputField::SetText(std::string value) {
    if (value == text) return;
    text = value;
    onChanged(value);
    changed(value);
}

void InputField::Focus() {
    if (*focused == this || !IsRunning() || !IsInteractable()) return;
    // Must come before the new field is stored: Unfocus does nothing for a field without the
    // focus, and it turns typing off, which is turned on again below.
    if (*focused) (*focused)->Unfocus();
    focused = this;
    Input::SetTyping(true);
}

void InputField::Unfocus() {
    if (*focused != this) return;
    // Cleared before the listeners run. If one of them disables this field, the second Unfocus
    // returns at once and the end is not told twice.
    focused = nullptr;
    Input::SetTyping(false);
    onEndEdit(text);
    editEnded(text);
}

void InputField::Type(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        Append(event.text);
    } else if (event.key == Key::Backspace && !text.empty()) {
        // Removes a whole character, so "né" loses both bytes of é.
        SetText(Utf8Prefix(text, Utf8Length(text) - 1));
    } else if (event.key == Key::Enter || event.key == Key::Escape) {
        Unfocus();
    }
}

bool InputField::Accepts(std::string_view character, std::string_view before) const {
    // The cctype functions are undefined for negative values, which a plain char can hold.
    const auto first = static_cast<unsigned char>(character.front());
    if (std::iscntrl(first) || (characterLimit > 0 && Utf8Length(before) >= characterLimit)) return false;
    // Typing only adds at the end, so a minus sign is accepted only while the text is empty.
    const bool fitsInteger = std::isdigit(first) || (first == '-' && before.empty());
    switch (content) {
        case Content::Alphanumeric: return std::isalnum(first);
        case Content::Integer: return fitsInteger;
        case Content::Decimal: return fitsInteger || (first == '.' && before.find('.') == std::string_view::npos);
        case Content::Any: break;
    }
    return true;
}

void InputField::Append(std::string_view typed) {
    // Collects on a copy, so the listeners hear of a longer input once, and each accepted
    // character counts towards the limit for the next. In an empty Integer field "12a3" becomes
    // "123".
    std::string longer = text;
    while (!typed.empty()) {
        const std::string character = Utf8Prefix(typed, 1);
        if (character.empty()) break;
        if (Accepts(character, longer)) longer += character;
        typed.remove_prefix(character.size());
    }
    SetText(longer);
}

void InputField::OnLateFrame() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->rich = false;
    label->text = text;
    if (!caret) return;
    // Lit for the first half of each period: shown at 3.2 seconds, hidden at 3.7.
    caret->SetActive(*focused == this && Repeat(Time::Now(), kBlinkPeriod) < kBlinkPeriod / 2);
    if (!caret->IsActiveSelf()) return;
    const Rect box = label->object->LocalBounds();
    // An empty text has no end to measure, so the caret stands at the left edge.
    caret->SetAnchoredPosition({text.empty() ? 0 : label->LayoutIn(box).EndMark().max.x - box.min.x, 0});
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}
