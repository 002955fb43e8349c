/*
 * Tests the equipment screen on a booted account: sorting, putting on and taking off, levelling
 * up, and the marks that show an upgrade can be paid for. OpenWith writes items, coins and scrolls
 * into the account before the game starts, then opens the screen. The tests act by taps or by
 * direct calls, and check the result in the player's inventory, in the hero's stats and in the
 * dialogs.
 */
#include "combat/weapons/weapon_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "equipment/items/equipment_info.h"
#include "equipment/screen/check_upgrade_availability.h"
#include "equipment/screen/equipment_item.h"
#include "equipment/screen/equipment_manager.h"
#include "equipment/screen/level_up_equipment_panel.h"
#include "equipment/tutorial_cues.h"
#include "missions/board/mission_manager.h"
#include "run/hero/player_detail.h"
#include "support/game_test.h"

namespace {

const EquipmentPlayer kBat{.eqId = EquipmentPlayer::kStarterWeaponId, .eqLevel = 1, .eqRarity = 1, .isUsed = 1};

class EquipmentScreenTest : public GameTest {
protected:
    void OpenWith(const std::vector<EquipmentPlayer>& items, int coins = 0, int scrolls = 0) {
        Boot(Account::Veteran, [&](AccountSetup& account) {
            account.record.playerCoins = coins;
            // The three kinds of scroll start out equal; a test that needs them to differ changes
            // them on the player afterwards.
            account.record.weaponScroll = account.record.armorScroll = account.record.accScroll = scrolls;
            auto& owned = account.inventory.inventoryEquipments;
            owned.clear();
            for (const EquipmentPlayer& item : items) owned.push_back(MakeShared<EquipmentPlayer>(item));
        });
        Play(2);
        Open("Equipment");
    }

    static EquipmentManager& Screen() { return *Find<EquipmentManager>(); }

    // Returns an empty reference if no cell shows that id. With several items of one id it gives
    // the first.
    static Ref<EquipmentItem> CellOf(const std::string& id) {
        for (const Ref<EquipmentItem>& cell : Screen().equipmentItems) {
            if (cell->equipmentPlayer->eqId == id) return cell;
        }
        return {};
    }

    // As a tap would, wherever the list is scrolled to.
    void Choose(const std::string& id) {
        CellOf(id)->UseEquipment();
        PlayFrames();
    }

    static std::vector<float> HeroStats() {
        // The eight figures are compared as exact floats, so even a rounding remainder left by an
        // item counts as a difference.
        const PlayerDetail& hero = *Find<PlayerDetail>();
        return {hero._charAtk,     hero._charDef,  hero._charHp,          hero._charCritRate,
                hero._charCritDmg, hero._charMspd, hero._skillCdModifier, hero._skillDurationModifier};
    }

    static int CoinsReported() {
        for (const auto& quest : MissionManager::instance->GetMission(MissionManager::kDaily)) {
            if (quest->missionInfo->missionCode == "daily_spend") return quest->missionCurrent;
        }
        // No real count is negative, so -1 tells a missing quest from one without progress.
        return -1;
    }

    // The tests tell their items apart by level.
    static std::vector<int> SavedLevels() {
        std::vector<int> levels;
        for (const auto& item : Player().equipmentInventory) levels.push_back(item->eqLevel);
        return levels;
    }

    // Reads the cells in the order they are laid out, which differs from the saved order: the
    // equipped item comes first here.
    static std::vector<int> ShownLevels() {
        std::vector<int> levels;
        for (const auto& cell : Screen().itemParent->GetAllInChildren<EquipmentItem>()) {
            levels.push_back(cell->equipmentPlayer->eqLevel);
        }
        return levels;
    }
};

TEST_F(EquipmentScreenTest, SortsAndKeepsAnUnknownItem) {
    OpenWith({{"eq_weapon_spy_gun", 2, 3},
              {"eq_retired", 9, 1},
              {"eq_boots_flip_flops", 3, 2},
              kBat,
              {"eq_armor_beach_shirt", 4, 2},
              {"eq_boots_flip_flops", 5, 2}});
    // The partition has swapped the two equal flip-flops.
    EXPECT_EQ(SavedLevels(), (std::vector{1, 4, 5, 3, 2, 9}));
    // Saved in rising rarity but shown from the highest down, after the equipped bat. The unknown
    // item at level 9 stays at the end of the inventory and gets no cell.
    EXPECT_EQ(ShownLevels(), (std::vector{1, 2, 3, 5, 4}));

    Tap("RARITY");
    EXPECT_TRUE(Shows("ABC"));
    // Now by name: Beach Shirt, Biker Bat, the two Flip Flops, Spy Gun. On the screen the equipped
    // bat still goes first.
    EXPECT_EQ(SavedLevels(), (std::vector{4, 1, 5, 3, 2, 9}));
    EXPECT_EQ(ShownLevels(), (std::vector{1, 4, 5, 3, 2}));
}

TEST_F(EquipmentScreenTest, EveryItemGivesBackExactlyWhatItGave) {
    OpenWith({kBat});
    // The item definitions can be read only once the game runs, so the screen is left, the
    // inventory is filled with one of each item, and the screen is opened again to build its
    // cells.
    Tap("Equipment/Back");
    for (const auto& info : Player().equipmentInfos) {
        if (info->equipmentId == kBat.eqId) continue;
        Player().equipmentInventory.push_back(MakeShared<EquipmentPlayer>(EquipmentPlayer{info->equipmentId, 67, 5}));
    }
    Open("Equipment");
    // The stats with only the bat on, to which the hero has to return after each item.
    const std::vector<float> bare = HeroStats();

    for (const auto& info : Player().equipmentInfos) {
        if (info->equipmentId == kBat.eqId) continue;
        SCOPED_TRACE(info->equipmentId);
        const bool isWeapon = info->equipmentType == GlobalEnum::EquipmentType::Weapon;
        Choose(info->equipmentId);
        // The weapon slot is never left empty, so a weapon goes on and off by a confirmed swap,
        // the bat taking its place again. Other items go on at once and come off through Unequip.
        if (isWeapon) Tap("Swap/Panel/Buttons/Confirm");
        EXPECT_NE(HeroStats(), bare);
        EXPECT_EQ(Find<WeaponManager>()->startingWeapon == info, isWeapon);

        Choose(isWeapon ? kBat.eqId : info->equipmentId);
        Tap(isWeapon ? "Swap/Panel/Buttons/Confirm" : "Unequip");
        EXPECT_EQ(HeroStats(), bare);
        // The bat alone: the item tried has lost its equipped mark, not just its stats.
        EXPECT_EQ(Player().GetUsedPlayerEquipment().size(), 1u);
    }
}

TEST_F(EquipmentScreenTest, TheWeaponStaysOnWithANoticeAndAnEmptySlotHasNoDialog) {
    OpenWith({kBat});
    Tap("Items/Biker Bat");
    EXPECT_TRUE(Shows("A hero always holds a weapon. Tap another one to swap it."));
    Play(1);
    Tap("Notification/Panel/Buttons/Confirm");
    Tap("Armor Frame");
    EXPECT_FALSE(Shows("Unequip"));
    EXPECT_FALSE(Shows("Max Level"));
    EXPECT_EQ(*Player().equipmentInventory.at(0), kBat);
}

TEST_F(EquipmentScreenTest, TheLastCoinsBuyOneLevelWhoseReportOutlivesTheScreen) {
    // Exactly the cost of the step from level 1 to 2: 500 coins and 2 scrolls.
    OpenWith({kBat}, 500, 2);
    EXPECT_TRUE(Screen().usedEqGreenArrow.at(1)->IsActive());
    // Read before the purchase, because the quest may already have progress on this account.
    const int spentBefore = CoinsReported();
    Tap("Weapon Frame - EqWp");
    Tap("Button - One Level");

    const LevelUpEquipmentPanel& dialog = *Screen().levelUpPanel;
    EXPECT_EQ(dialog.equipmentLevelText->text, "Lv: 2/20");
    // Nothing is left against the 1000 coins that level 2 asks, so the button and both upgrade
    // marks go off.
    EXPECT_EQ(dialog.coinCostText->text, "<color=#e74c3c>0</color>/1 000");
    EXPECT_FALSE(dialog.confirmButton->interactable);
    EXPECT_FALSE(Screen().usedEqGreenArrow.at(1)->IsActive());
    EXPECT_FALSE(Find<CheckUpgradeAvailability>()->notifArrow->IsActiveSelf());

    Screen().SaveEquipmentUsed();
    Play(1);
    // The spending reaches the daily quest some time after the save, hence the second of play
    // before this check.
    EXPECT_EQ(CoinsReported(), spentBefore + 500);
}

TEST_F(EquipmentScreenTest, MaxLevelStopsAtTheCapOrWhenItsOwnScrollsRunOut) {
    OpenWith({kBat, {"eq_armor_beach_shirt", 1, 1, 0, 1}}, 200'000, 100);
    Tap("Weapon Frame - EqWp");
    Tap("Max Level");
    EXPECT_EQ(CellOf(kBat.eqId)->equipmentPlayer->eqLevel, 20);
    // Levels 1 to 19 are paid for: 500 x (1 + 2 + ... + 19) = 95,000 coins. In scrolls that is 5 x
    // 2 + 5 x 3 + 5 x 4 + 4 x 5 = 65.
    EXPECT_EQ(Player().playerCoins, 200'000 - 95'000);
    EXPECT_EQ(Player().weaponScroll, 100 - 65);
    // Level 20 is the first to add a tenth to the modifier.
    EXPECT_FLOAT_EQ(Find<PlayerDetail>()->_atkModifier, 1.1f);
    EXPECT_FALSE(Screen().usedEqGreenArrow.at(1)->IsActive());
    Screen().HideLevelUpPanel();

    Player().armorScroll = 5;
    Tap("Armor Frame");
    Tap("Max Level");
    // Two steps at 2 scrolls each use 4 of the 5, and the one left can't pay for a third. Coins
    // are not the limit here: 105,000 remain.
    EXPECT_EQ(CellOf("eq_armor_beach_shirt")->equipmentPlayer->eqLevel, 3);
    // The armour's scrolls ran out and the weapon is at its cap: the menu's mark has nothing to point at.
    EXPECT_FALSE(Find<CheckUpgradeAvailability>()->notifArrow->IsActiveSelf());
    Player().armorScroll = 5;
    // The scrolls were set straight on the record, so the check is run by hand to bring the mark
    // up to date.
    Find<CheckUpgradeAvailability>()->CheckUpgradeAllUsedEquipment();
    EXPECT_TRUE(Find<CheckUpgradeAvailability>()->notifArrow->IsActiveSelf());
}

TEST_F(EquipmentScreenTest, TheLessonKeepsMaxLevelDisabled) {
    OpenWith({kBat}, 200'000, 100);
    Tap("Weapon Frame - EqWp");
    TutorialManager::Instance()->onTutorial = true;
    TutorialManager::Instance()->tutorialIndex = TutorialStep::kEquipment;
    // The dialog was filled before the tutorial state was set, so it has to be refreshed to take
    // notice. Coins and scrolls would pay for several levels, which leaves the lesson as the
    // reason for the disabled button.
    Screen().RefreshLevelUpPanelData();
    EXPECT_TRUE(Screen().levelUpPanel->confirmButton->interactable);
    EXPECT_FALSE(Screen().levelUpPanel->confirmMaxLevelButton->interactable);
}

}  // namespace
