// One line of typed text. A tap gives it the focus; Enter, Escape or a tap elsewhere takes it away.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"

class Label;

class InputField : public Control {
public:
    NESTED_ENUM(Content, Any, Alphanumeric, Integer, Decimal)

    std::string text;        // assigning it tells nobody
    int characterLimit = 0;  // 0 is none
    Content content = Content::Any;
    Ref<Label> label;            // left-aligned
    Ref<Object> placeholder;     // active while the text is empty
    Ref<Object> caret;           // a child of the label, anchored at its left
    Calls onChanged, onEndEdit;  // an action that takes a string receives the text
    Event<std::string> changed, editEnded;

    // Tells the listeners if that changed the text.
    void SetText(std::string value);
    void Focus();
    void Unfocus();
    // The one field that has the focus, if any.
    static Ref<InputField> Focused();
    // Takes a key or a text.
    void Type(const InputEvent& event);

    DESCRIBE(InputField, Control,
             FIELDS(text, characterLimit, content, label, placeholder, caret, onChanged, onEndEdit),
             ACTIONS(SetText, Focus))

private:
    void OnClick(const PointerEvent&) override { Focus(); }
    void OnLateFrame() override;
    void OnDisable() override;
    bool Accepts(std::string_view character, std::string_view before) const;
    void Append(std::string_view typed);
};
