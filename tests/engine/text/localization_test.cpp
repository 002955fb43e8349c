/*
 * Writes two small language files and checks that a text is looked up in the chosen language, then
 * in English, and at last given as its id.
 */
#include "engine/text/localization.h"

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace {

using LocalizedTexts = EngineTest;

TEST_F(LocalizedTexts, FollowTheKeptLanguageAndFallBackToEnglishThenTheId) {
    Files::Write(Files::DataPath("assets/text/english.yaml"), "play: Play\nshop: Shop");
    Files::Write(Files::DataPath("assets/text/french.yaml"), "play: Jouer");
    EXPECT_EQ(Localization::Language(), "english");
    Localization::SetLanguage("french");
    options.assetFolder = Files::DataPath("assets");
    // The restart shows that the language was stored, and starts the engine on the new asset
    // folder.
    Restart();

    EXPECT_EQ(Localization::Text("play"), "Jouer");
    EXPECT_EQ(Localization::Text("shop"), "Shop");
    EXPECT_EQ(Localization::Text("quit"), "quit");
    Localization::SetLanguage("unwritten");
    EXPECT_EQ(Localization::Text("play"), "Play");
}

}  // namespace
