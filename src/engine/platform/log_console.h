// An on-screen console that shows the latest lines of the log over everything else. Its object stays active, so that
// it can be found by its tag; only its window comes and goes.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"

class Label;

class LogConsole : public Component {
public:
    Ref<Object> window;  // hidden at first
    Ref<Label> text;
    int lines = 18;  // the latest ones shown

    bool IsShown() const;
    void Toggle();

    DESCRIBE(LogConsole, Component, FIELDS(window, text, lines), ACTIONS(Toggle))

private:
    void OnFrame() override;
    void Refresh();

    std::uint64_t shownCount = 0;  // the log's count of lines when the text was last written
};
