#include "core/effects/ui_effects.h"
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

}  // namespace
