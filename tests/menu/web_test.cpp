/*
 * Checks the screen that shows web pages: how a name picks the page and its title from a list of
 * rows, and where the browser goes when it does not fill the screen. The name is looked up in
 * urlList, which sets both url and titleText.
 */
#include "core/scenes/scene_controller.h"
#include "engine/ui/label.h"
#include "menu/menu_test.h"
#include "menu/web/webview.h"

namespace {

class WebTest : public MenuTest {};

TEST_F(WebTest, APageIsFoundByItsNameInAnyCaseAndTheFirstRowWins) {
    BootMenu();
    Open("Webview");
    Webview& screen = *Find<Webview>();
    screen.urlList = {{"guide", "FIRST", "page/guide.html"}, {"GUIDE", "SECOND", "page/terms.html"}};
    screen.SetWebViewURL("Guide", SceneController::instance);
    EXPECT_TRUE(screen.url.ends_with("www/page/guide.html")) << screen.url;
    EXPECT_EQ(screen.titleText->text, "FIRST");
    WaitFor([&] { return Shows("Keep moving"); }, "the guide");

    // Cleared first, so that the address of the last page cannot pass for a result of the unknown
    // name.
    screen.url = "";
    screen.SetWebViewURL("nothing", SceneController::instance);
    EXPECT_EQ(screen.url, "");
    EXPECT_TRUE(std::ranges::any_of(log, [](auto& line) { return line.find("Input url is empty") != line.npos; }));
}

// The screen's header names the page, and the page does not say it again under it.
TEST_F(WebTest, AGuideOpenedFromTheMenuIsHeadedOnlyByTheScreen) {
    BootMenu();
    Open("Webview");
    Webview& screen = *Find<Webview>();
    screen.SetWebViewURL("guide", SceneController::instance);
    // The page's text must be up first, or the missing heading below would prove nothing.
    WaitFor([&] { return Shows("Keep moving"); }, "the guide");
    EXPECT_EQ(screen.titleText->text, "FIELD GUIDE");
    EXPECT_FALSE(Shows("Field Guide"));
}

TEST_F(WebTest, ABrowserOutsideFullScreenIsPlacedByItsSideOfTheScreen) {
    BootMenu();
    Open("Webview");
    Webview& screen = *Find<Webview>();
    screen.fullScreen = false;
    screen.height = 600;
    screen.positionY = PositionY::Mid;
    // Centred: (1920 - 600) / 2 = 660. The call also fills in the width, here the whole 1080,
    // which leaves x at 0.
    Webview::Place place = screen.PlaceOnScreen(1080, 1920);
    EXPECT_EQ(place.y, 660);
    EXPECT_EQ(screen.width, 1080);
    EXPECT_EQ(place.x, 0);
    EXPECT_TRUE(place.hasSize);
    screen.positionY = PositionY::Up;
    screen.height = 900;
    EXPECT_EQ(screen.PlaceOnScreen(1080, 1920).y, 100);
    screen.positionY = PositionY::Bottom;
    screen.width = 600;
    place = screen.PlaceOnScreen(1080, 1920);
    // The height of 900 still holds from the step before: 1920 - 900 = 1020. Across, (1080 - 600)
    // / 2 = 240.
    EXPECT_EQ(place.y, 1020);
    EXPECT_EQ(place.x, 240);
}

}  // namespace
