/*
 * Checks the prototype inventory, the city search and the debug overlay on small inline scenes,
 * without booting the game. The inventory and currency managers are given the same UserData, so
 * what one adds the other sees.
 */
#include "core/legacy/user_data.h"
#include "menu/debug/debug_skill.h"
#include "menu/legacy/prototype_inventory.h"
#include "support/engine_test.h"

namespace {

using PrototypesTest = EngineTest;

TEST_F(PrototypesTest, TokensAboveTheCapBecomeCoinsAndEssenceIsCutOff) {
    LoadScene("- {name: Data, UserData: {revivalToken: 998, essence: 4.9}}");
    const Ref<UserData> data = Find<UserData>();
    InventoryManagerTemp inventory;
    inventory.Init(data);
    inventory.AddRevivalToken(3);
    // 998 + 3 = 1001 is two over the cap of 999, and each extra token pays 30,000 coins.
    EXPECT_EQ(data->revivalToken, 999);
    EXPECT_EQ(data->coin, 60000);

    CurrencyManager currencies;
    currencies.Init(data);
    // 4.9 is cut to 4, where rounding would make it 5 and let this pass. One more essence then
    // reaches 5.
    EXPECT_FALSE(currencies.IsCurrencySufficient(InventoryType::Essence, 5));
    inventory.AddToInventory(InventoryType::Essence, 1);
    EXPECT_TRUE(currencies.IsCurrencySufficient(InventoryType::Essence, 5));
}

TEST_F(PrototypesTest, TheCityFindsItsBestBlock) {
    LoadScene("- {name: City, City: {}}");
    EXPECT_TRUE(Logged("Best Block: 2"));
}

TEST_F(PrototypesTest, ASecondDebugOverlayRemovesItself) {
    LoadScene("[{name: First, use: menu/debug_overlay}, {name: Second, use: menu/debug_overlay}]");
    // The second overlay is gone after a frame, and the instance still points to the first.
    PlayFrames();
    EXPECT_EQ(FindAll<DebugSkill>().size(), 1u);
    EXPECT_EQ(DebugSkill::instance->object->Name(), "First");
}

}  // namespace
