#include <fmt/core.h>

#include "core/effects/ui_effects.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "menu/menu_test.h"

namespace {

// The names of the settings share their row with a slider, a dropdown or a switch. In either language each must
// fit at its full size, or the rows end up in a jumble of sizes.
TEST_F(MenuTest, EverySettingsNameFitsItsRowAtFullSize) {
    BootMenu();
    for (const char* language : {"english", "indonesian"}) {
        Localization::SetLanguage(language);
        Open("Setting");
        PlayFrames(3);
        int names = 0;
        for (const Ref<Label>& label : FindAll<Label>()) {
            if (label->object->Name() != "Name" || !label->object->Get<LocalizationText>()) continue;
            ++names;
            EXPECT_LE(label->PreferredSize().x, label->object->Size().x)
                << language << ": \"" << label->text << "\" is shrunk to fit";
        }
        EXPECT_GE(names, 7) << language;
        Scenes::Close("Setting");
        PlayFrames(2);
    }
}

// At every shape of the window the title's ribbon stays below the menu's counters, and the panel on the screen.
TEST_F(MenuTest, TheSettingsTitleStaysBelowTheMenusCounters) {
    BootMenu();
    Open("Setting");
    for (const auto& [width, height] : {std::pair(540, 960), {600, 800}, {432, 1008}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Screen::Resize(width, height);
        PlayFrames(3);
        const Rect counters = FindObject("Header/Strip")->WorldBounds();
        const Rect ribbon = FindObject("Setting/Panel/Title")->WorldBounds();
        EXPECT_LT(ribbon.max.y, counters.min.y);
        EXPECT_GE(FindObject("Setting/Panel")->WorldBounds().min.y, 0);
    }
}

}  // namespace
