/*
 * Plays a comic built from inline scene text over the booted menu and checks its timing, its
 * skipping and its closing. OpenComic loads the text as a scene and hands back its manager, and
 * Alpha reads how far one panel has faded in. Time moves through Play, so the waits within a test
 * add up. The menu has to be booted first, because the comic opens on top of it.
 */
#include "core/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/tinted.h"
#include "menu/comics/comic_manager.h"
#include "menu/menu_test.h"

namespace {

// Two pages of four panels, in a comic opened over the menu.
constexpr const char* kComic = R"(
- name: Comic
  use: ui/canvas
  ComicManager: {Pages: Pages/*, lastPanel: Pages/Two, tapToContinueButton: Continue, skipButton: Skip}
  children:
    - name: Pages
      rect: {anchor: fill}
      children:
        - {name: One, rect: {anchor: fill}, ComicPage: {Panels: ./*}, children: [{name: A, use: menu/comic/panel}, {name: B, use: menu/comic/panel}, {name: C, use: menu/comic/panel}, {name: D, use: menu/comic/panel}]}
        - {name: Two, rect: {anchor: fill}, ComicPage: {Panels: ./*}, children: [{name: E, use: menu/comic/panel}]}
        - {name: Three, rect: {anchor: fill}, ComicPage: {Panels: ./*}, children: [{name: F, use: menu/comic/panel}]}
    - {name: Skip, use: ui/small_button, active: false}
    - {name: Continue, use: ui/small_button, active: false}
)";

class ComicTest : public MenuTest {
protected:
    ComicManager& OpenComic() {
        Scenes::LoadText("Comic Ch2", kComic);
        return *Find<ComicManager>();
    }
    static float Alpha(const ComicManager& comic, std::size_t page, std::size_t panel) {
        return comic.Pages.at(page)->Panels.at(panel)->panelImage->color.a;
    }
};

TEST_F(ComicTest, PanelsFadeInOneAndAHalfSecondsApartAndThePageGoesAfterSix) {
    BootMenu();
    ComicManager& comic = OpenComic();
    EXPECT_EQ(Prefs::GetInt("comic_count"), 1);
    Play(1.4f);
    EXPECT_FLOAT_EQ(Alpha(comic, 0, 0), 1);
    EXPECT_FLOAT_EQ(Alpha(comic, 0, 1), 0);
    // The fourth panel starts at 3 x 1.5 = 4.5 s, so 0.1 s later its alpha lies strictly between 0
    // and 1.
    Play(3.2f);  // 4.6 s
    EXPECT_GT(Alpha(comic, 0, 3), 0);
    EXPECT_LT(Alpha(comic, 0, 3), 1);
    Play(1.3f);  // 5.9 s: the page is still whole
    EXPECT_FLOAT_EQ(Alpha(comic, 0, 0), 1);
    EXPECT_EQ(comic.currentPageIndex, 0);
    Play(1.2f);  // 7.1 s: faded out, and the next page has begun
    EXPECT_FLOAT_EQ(Alpha(comic, 0, 0), 0);
    EXPECT_EQ(comic.currentPageIndex, 1);
    EXPECT_FALSE(comic.skipButton->object->IsActive());
}

TEST_F(ComicTest, SkippingShowsTheLastPageAndLeavingFromTheMenuClosesOnlyTheComic) {
    BootMenu();
    ComicManager& comic = OpenComic();
    Play(0.5f);
    comic.SkipToLastPage();
    EXPECT_EQ(comic.currentPageIndex, 2);
    EXPECT_FALSE(comic.Pages[0]->object->IsActive());
    EXPECT_TRUE(comic.tapToContinueButton->object->IsActive());
    // Eight seconds outlast the six of a page, so a page timer left over from before the skip
    // would have fired by now.
    Play(8);
    // The page that was playing did not turn on past the last.
    EXPECT_EQ(comic.currentPageIndex, 2);
    EXPECT_FLOAT_EQ(Alpha(comic, 2, 0), 1);

    comic.CloseComicPage();
    // The scene has to outlive the first 1.4 s after the call and be gone by 1.7 s.
    Play(1.4f);
    EXPECT_TRUE(Scenes::IsLoaded("Comic Ch2"));
    Play(0.3f);
    EXPECT_FALSE(Scenes::IsLoaded("Comic Ch2"));
    EXPECT_TRUE(Scenes::IsLoaded("_MainMenu"));
    EXPECT_FALSE(Scenes::IsLoaded("SceneTransition"));
    EXPECT_TRUE(AudioManager::instance->bgmSource->loop);
}

}  // namespace
