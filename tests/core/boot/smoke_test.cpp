/*
 * Boots a free account and expects the main menu, an online record and one used item.
 */
#include "core/scene_names.h"
#include "support/game_test.h"

using Smoke = GameTest;

TEST_F(Smoke, BootsToTheMainMenu) {
    Boot(Account::Free);
    Play(1);
    EXPECT_TRUE(Scenes::IsLoaded(SceneName::_mainMenu));
    EXPECT_FALSE(Player().onOffline);
    EXPECT_EQ(Player().GetUsedPlayerEquipment().size(), 1u);
}
