/*
 * Boots the game into the shop screen and checks amount formatting, the result pop-up's glow, the
 * delayed coin text, the section shown on opening and the limits of the chapter-pack carousel. The
 * fixture's tests call OpenShop first, because Shop() dereferences whatever ShopManager it finds
 * in the loaded scene. The formatting test calls a static method and needs no scene.
 */
#include "core/record/player_info.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menu/hub/main_menu_manager.h"
#include "shop/screen/shop_manager.h"
#include "support/game_test.h"

namespace {

class ShopFrameTest : public GameTest {
protected:
    void OpenShop(int section = -1) {
        Boot(Account::Veteran, [section](AccountSetup&) {
            // A negative section leaves the pref unwritten. The write belongs in the setup
            // callback, ahead of opening the scene that reads it.
            if (section >= 0) Prefs::SetInt(MainMenuManager::kShopContentKey, section);
        });
        Open("Shop");
        Play(0.5f);
    }
    static ShopManager& Shop() { return *Find<ShopManager>(); }
    // Gives the lowest active index, or -1 when no glow is active.
    static int GlowShown() {
        const auto& glows = Shop().glowLists;
        for (int i = 0; i < std::ssize(glows); ++i) {
            if (glows[i]->IsActiveSelf()) return i;
        }
        return -1;
    }
};

TEST(ShopNumbers, GroupedThenShortened) {
    EXPECT_EQ(ShopManager::SetNumber(999), "999");
    EXPECT_EQ(ShopManager::SetNumber(1000), "1 000");
    EXPECT_EQ(ShopManager::SetNumber(99999), "99 999");
    EXPECT_EQ(ShopManager::SetNumber(100000), "100.00K");
    // The unit is chosen before rounding: 999999 is under a million, so it stays in K, and 999.999
    // rounds up to 1000.00.
    EXPECT_EQ(ShopManager::SetNumber(999999), "1000.00K");
    EXPECT_EQ(ShopManager::SetNumber(1000000), "1.00M");
}

TEST_F(ShopFrameTest, TheResultPopUpGlowsByTheSizeOfTheAmount) {
    OpenShop();
    struct Case {
        int amount;
        const char* type;
        int glow;
    };
    // Larger amounts give lower indexes. For gems, 499 gives 2, 500 to 2000 give 1, and 2001 gives
    // 0.
    for (const Case& c : {Case{499, "gem", 2}, Case{500, "gem", 1}, Case{2000, "gem", 1}, Case{2001, "gem", 0},
                          Case{50000, "coin", 2}, Case{50001, "coin", 1}, Case{120001, "coin", 0},
                          Case{50, "energy", 2}, Case{51, "energy", 1}, Case{101, "energy", 0}}) {
        Shop().SetPopUpGot(c.amount, {}, c.type);
        EXPECT_EQ(GlowShown(), c.glow) << c.amount << " " << c.type;
    }
    Shop().SetPopUpGot(1000, {}, "gem");
    EXPECT_EQ(Shop().popUpData->text, "1 000");

    // The bar catches up once the icons have flown.
    Player().playerCoins += 5000;
    Shop().ClosePopUpBuy();
    // The text must still be the old one after 2.5 s and the new one after 3 s, which brackets the
    // moment of the update.
    Play(2.5f);
    EXPECT_EQ(Shop().coinsText->text, "2.00M");
    Play(0.5f);
    EXPECT_EQ(Shop().coinsText->text, "2.01M");
}

TEST_F(ShopFrameTest, OpensAtTheStoredSectionAndTheCarouselStopsAtItsEnds) {
    OpenShop(1);
    EXPECT_NEAR(Shop().shopContentScrollRect->NormalizedPosition().y, 0.28f, 0.001f);
    Shop().ShiftChapterPackLeft();
    EXPECT_EQ(Shop().chapterPackIndex, 0);
    // The steps left over once maxChapter is reached must change neither index nor position. One
    // step is 997 to the left, so index 2 would stand at -1994.
    for (int i = 0; i < 6; ++i) Shop().ShiftChapterPackRight();
    EXPECT_EQ(Shop().chapterPackIndex, Shop().maxChapter);
    EXPECT_FLOAT_EQ(Shop().currentXPos, -997.0f * Shop().maxChapter);

    // The tutorial's check changes nothing before its step has ended.
    const Vec3 arrow = Shop().backBtnArrow->Scale();
    Shop().GachaTutorCheck();
    EXPECT_EQ(Shop().backBtnArrow->Scale(), arrow);
}

}  // namespace
