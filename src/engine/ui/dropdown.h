// Shows one of several texts, and opens a list of them all when tapped. See the template ui/dropdown.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

class Text;

class Dropdown : public Control {
public:
    std::vector<std::string> options;
    int value = 0;  // an index; assigning it tells nobody
    Ref<Text> caption;
    Ref<Object> list;        // active while open
    Ref<Object> itemParent;  // inside the list
    Ref<Button> item;        // copied for each option; its child "Check" marks the chosen one
    Calls onChanged;         // an action that takes an int receives the new index
    Event<int> changed;

    // Clamps, and tells the listeners if that changed the value.
    void SetValue(int index);
    void Open();
    void Close();

    DESCRIBE(Dropdown, Control, FIELDS(options, value, caption, list, itemParent, item, onChanged),
             ACTIONS(SetValue, Open, Close))

private:
    void OnClick(const PointerEvent&) override;
    void OnLateFrame() override;
    void AddItem(int index);
};
