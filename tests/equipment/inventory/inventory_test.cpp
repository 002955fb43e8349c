/*
 * Checks the inventory screen in two parts: the list of held amounts with its sort orders, and the
 * flight of a reward icon to its counter. Both put amounts straight on the player's record and
 * then read the texts of the InventoryItem cells.
 */
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "equipment/inventory/inventory_item.h"
#include "equipment/inventory/inventory_manager.h"
#include "support/game_test.h"

namespace {

using InventoryTest = GameTest;
using Texts = std::vector<std::string>;

Texts ShownAmounts() {
    Texts amounts;
    for (const auto& cell : Find<InventoryManager>()->itemParent->GetAllInChildren<InventoryItem>()) {
        amounts.push_back(cell->valueText->text);
    }
    return amounts;
}

TEST_F(InventoryTest, ListsWhatIsHeldAndSortsIt) {
    Boot();
    Player().essence = 0;
    Player().weaponScroll = 0;
    Open("Inventory");
    EXPECT_TRUE(Shows("Your bag is empty"));
    Tap("Inventory/Back");

    // The amounts are shown shortened: 250.9 loses its fraction and 1500 becomes 1K.
    Player().goldKey = 3;
    Player().essence = 250.9f;
    Player().weaponScroll = 1500;
    Player().armorScroll = 12;
    Open("Inventory");
    EXPECT_EQ(ShownAmounts(), (Texts{"3", "250", "12", "1K"}));
    Tap("SORT");
    // Largest first, by the held number: 1500 leads although its text is 1K.
    EXPECT_EQ(ShownAmounts(), (Texts{"1K", "250", "12", "3"}));
    Tap("QUANTITY");
    // The next order is the reverse of the one the screen opened with.
    EXPECT_EQ(ShownAmounts(), (Texts{"1K", "12", "250", "3"}));
}

TEST_F(InventoryTest, AnIconFliesToItsCounterWhichCountsUp) {
    Boot();
    Player().playerCoins = 500;
    LoadScene(R"(
- {name: Counter, at: [300, 0], Label: {}, InventoryItem: {valueText: ., rewardType: COIN}}
- {name: Flyer, InventoryItem: {value: 100, rewardType: COIN}}
)");
    const Ref<InventoryItem> counter = FindObject("Counter")->Get<InventoryItem>();
    const Ref<InventoryItem> flyer = FindObject("Flyer")->Get<InventoryItem>();
    counter->SetCurrentValue();
    flyer->MoveMe(counter->object);
    ASSERT_TRUE(PlayUntil([&] { return !flyer->object->IsActive(); }, 0.5f));
    // The record's 500 already includes the flyer's 100, so the counter drops to 400 on arrival
    // and climbs back. The margin of 2 allows for counting that has begun by the time the text is
    // read.
    EXPECT_NEAR(std::stoi(counter->valueText->text), 400, 2);
    Play(1.1f);
    EXPECT_EQ(counter->valueText->text, "500");
}

}  // namespace
