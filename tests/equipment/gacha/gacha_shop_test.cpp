/*
 * Drives the gacha shop on a booted veteran account and checks what the press of a draw button
 * does to keys, diamonds, pity, inventory and launch mission progress. Each test begins with
 * OpenShop, which writes the account's keys and pity before the game starts, then presses by code
 * through GachaButton. A draw that goes through leads to the OpenGacha scene, so the tests wait
 * for that scene before they count. The last test also plays the opening through to its closing
 * grid.
 */
#include "equipment/gacha/gacha_shop.h"

#include "core/record/player_info.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "equipment/gacha/panel_open_gacha.h"
#include "missions/launch/launch_mission_manager.h"
#include "support/game_test.h"

namespace {

using GlobalEnum::MissionTaskTypes;

class GachaShopTest : public GameTest {
protected:
    void OpenShop(int silverKeys, int goldKeys, const std::string& pity = "0,0,0,0,0,0,0,0") {
        Boot(Account::Veteran, [&](AccountSetup& account) {
            account.record.silverKey = silverKeys;
            account.record.goldKey = goldKeys;
            account.record.gachaPity = pity;
        });
        // Obtained() reads its count from this manager, so it has to be set up before a test takes
        // its first reading.
        WaitFor([] { return LaunchMissionManager::instance->IsSetUp(); }, "the launch missions");
        Open("Shop");
    }

    static GachaShop& Gacha() { return *Find<GachaShop>(); }
    static int Obtained() { return LaunchMissionManager::instance->GetMissionProgress(MissionTaskTypes::GetEquipment); }
    static size_t Owned() { return Player().equipmentInventory.size(); }
};

TEST_F(GachaShopTest, OnlyADrawCountsTowardsTheLaunchMissions) {
    OpenShop(3, 0);
    const int gems = Player().playerGems;
    const size_t owned = Owned();

    // Ten pulls with 3 silver keys leave 7 to buy, at 80 diamonds each: 560. The press alone must
    // draw nothing; the draw waits for Confirm.
    Gacha().GachaButton("1-1-10");
    PlayFrames();
    EXPECT_TRUE(Shows("You Need 7 More Keys"));
    EXPECT_TRUE(Shows("(560 Diamonds)"));
    EXPECT_EQ(Obtained(), 0);
    EXPECT_EQ(Owned(), owned);

    Tap("Buy Keys Pop-up/Panel/Confirm");
    WaitForScene("OpenGacha");
    EXPECT_EQ(Obtained(), 10);
    EXPECT_EQ(Owned(), owned + 10);
    EXPECT_EQ(Player().silverKey, 0);
    EXPECT_EQ(Player().playerGems, gems - 560);

    // With no gems for the keys, nothing happens at all.
    Find<PanelOpenGacha>()->CloseGacha();
    PlayFrames(2);
    Player().playerGems = 10;
    Gacha().GachaButton("2-2-1");
    PlayFrames();
    EXPECT_TRUE(Shows("You Need 300 Diamonds"));
    EXPECT_EQ(Obtained(), 10);
    EXPECT_EQ(Owned(), owned + 10);
}

TEST_F(GachaShopTest, MissingPityFieldsCountFromZero) {
    OpenShop(0, 5, "1,2,3,4,5,6,7");
    Gacha().GachaButton("3-2-1");
    WaitForScene("OpenGacha");
    // The string holds seven fields: the seventh goes from 7 to 8, while the absent eighth starts
    // at 0 and becomes 1.
    EXPECT_EQ(Player().GetPity(), "1,2,3,4,5,6,8,1");
    EXPECT_TRUE(Shows("59 pulls until"));
}

// The player taps as fast as the screen lets them: every high-grade item is shown once, in the order drawn, and the
// grid follows.
TEST_F(GachaShopTest, SkippingShowsEachHighGradeItemOnceAndEndsAtTheGrid) {
    OpenShop(0, 20, "0,0,0,0,0,59,0,0");
    const size_t first = Owned();
    Random::Seed(1);  // a draw that holds high-grade items, whatever the menu drew before
    Gacha().GachaButton("2-2-10");
    WaitForScene("OpenGacha");

    std::vector<std::string> highGrade;
    for (size_t i = first; i < Owned(); ++i) {
        const auto& item = Player().equipmentInventory[i];
        // The item at first is left out, because the name already on show when the recording below
        // starts is taken as last and never pushed.
        if (i > first && item->eqRarity >= EquipmentPlayer::kLegendaryRarity) {
            highGrade.push_back(Player().GetEquipmentInfo(item->eqId)->equipmentName);
        }
    }
    ASSERT_FALSE(highGrade.empty());  // the pity item

    PanelOpenGacha& opening = *Find<PanelOpenGacha>();
    ASSERT_TRUE(PlayUntil([&] { return opening.btnOpenChest->IsActive(); }));
    Tap("Open Chest");
    Label& name = *opening.skillNumberText;
    ASSERT_TRUE(PlayUntil([&] { return opening.panel2->object->IsActive() && name.text != "Skill"; }));
    std::vector<std::string> shown;
    std::string last = name.text;
    // Both calls are made on every frame, whatever the panel shows. The limit of 1200 frames ends
    // the loop if the grid never comes, and the check after it then fails.
    for (int frame = 0; frame < 60 * 20 && !opening.panel3->IsActive(); ++frame) {
        opening.SkipGacha();
        opening.SpawnEq();
        PlayFrames();
        // Only a change of name is recorded, so an item that stays on show for several frames is
        // counted once.
        if (opening.panel2->object->IsActive() && name.text != last) shown.push_back(last = name.text);
    }
    EXPECT_TRUE(opening.panel3->IsActive());
    EXPECT_EQ(shown, highGrade);
    ASSERT_TRUE(PlayUntil([&] { return opening.btnTapTopClose2->IsActive(); }));
    EXPECT_EQ(opening.itemParent.at(1)->ChildCount(), 5);
}

}  // namespace
