/*
 * Rewrites the console's text when Toggle opens it and, while it is shown, on each frame that
 * finds the log's count of written lines changed; while hidden it leaves the text alone.
 */
#include "engine/platform/log_console.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/ui/label.h"

REGISTER(LogConsole)

bool LogConsole::IsShown() const { return window && window->IsActiveSelf(); }

void LogConsole::Toggle() {
    if (!window) return;
    window->SetActive(!window->IsActiveSelf());
    if (IsShown()) Refresh();
}

void LogConsole::OnFrame() {
    if (IsShown() && shownCount != Log::WrittenCount()) Refresh();
}

void LogConsole::Refresh() {
    shownCount = Log::WrittenCount();
    if (text) text->SetText(fmt::format("{}", fmt::join(Log::Recent(static_cast<std::size_t>(lines)), "\n")));
}
