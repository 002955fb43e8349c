/*
 * Tests merging in two layers. The MergeRules test calls the rules directly with made-up items and
 * needs no game. The MergingTest cases boot an account that owns a given list of items, open the
 * Merging screen, fill its slots by calls or taps, and compare the saved inventory with the one
 * expected. Those cases find their cards by level, so the levels within one list have to differ.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_probe.h"
#include "equipment/merging/equipment_card.h"
#include "equipment/merging/merge_rules.h"
#include "equipment/merging/merging_manager.h"
#include "support/game_test.h"

namespace {

constexpr char kFlipFlops[] = "eq_boots_flip_flops", kShirt[] = "eq_armor_beach_shirt", kGun[] = "eq_weapon_spy_gun";
// The equipped starter weapon that the screen tests put in their inventories. No test offers it a
// partner, so it must come through each merge unchanged.
const EquipmentPlayer kBat{.eqId = EquipmentPlayer::kStarterWeaponId, .eqLevel = 1, .eqRarity = 1, .isUsed = 1};

EquipmentPlayer Item(const char* id, int rarity, int level = 1, int rating = 0, int isUsed = 0) {
    return {.eqId = id, .eqLevel = level, .eqRarity = rarity, .eqRating = rating, .isUsed = isUsed};
}

// ---- The rules

struct MergeCase {
    const char* what;
    EquipmentPlayer item, material;
    // How many materials the item takes, the item itself not counted: 2 means that three pieces
    // become one.
    int needed;
    bool accepted;
};

TEST(MergeRules, WhatAnItemTakesAndWhatItBecomes) {
    const MergeCase cases[] = {
        {"a common takes its own kind", Item(kFlipFlops, 1), Item(kFlipFlops, 1, 9), 2, true},
        {"but not another rarity of it", Item(kFlipFlops, 1), Item(kFlipFlops, 2), 2, false},
        {"nor another item", Item(kFlipFlops, 3), Item(kShirt, 3), 2, false},
        {"a new legendary takes any unrated one", Item(kFlipFlops, 4), Item(kGun, 4), 1, true},
        {"but no rated one", Item(kFlipFlops, 4), Item(kGun, 4, 1, 1), 1, false},
        {"a once rated legendary takes two", Item(kFlipFlops, 4, 1, 1), Item(kShirt, 4), 2, true},
        {"a twice rated one at 80 takes its twin", Item(kGun, 4, 80, 2), Item(kGun, 4, 80, 2), 1, true},
        {"and no other item", Item(kGun, 4, 80, 2), Item(kShirt, 4, 80, 2), 1, false},
        {"nor a twin below 80", Item(kGun, 4, 80, 2), Item(kGun, 4, 79, 2), 1, false},
        {"below 80 it takes nothing", Item(kGun, 4, 79, 2), Item(kGun, 4, 80, 2), 1, false},
        {"a master takes nothing", Item(kGun, 5, 100), Item(kGun, 5, 100), 0, false},
    };
    for (const MergeCase& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(MergeRules::MaterialsNeeded(test.item), test.needed);
        EXPECT_EQ(MergeRules::Accepts(test.item, test.material), test.accepted);
    }

    // Takes the item by value and returns only rarity and rating, the two fields that a step
    // moves.
    const auto stepOf = [](EquipmentPlayer item) {
        const EquipmentPlayer next = MergeRules::Upgraded(item);
        return std::pair{next.eqRarity, next.eqRating};
    };
    // Rarity 3 becomes an unrated legendary, two ratings follow, and the third step turns it into
    // rarity 5 with the rating back at 0.
    EXPECT_EQ(stepOf(Item(kGun, 3)), std::pair(4, 0));
    EXPECT_EQ(stepOf(Item(kGun, 4)), std::pair(4, 1));
    EXPECT_EQ(stepOf(Item(kGun, 4, 1, 1)), std::pair(4, 2));
    EXPECT_EQ(stepOf(Item(kGun, 4, 80, 2)), std::pair(5, 0));

    EXPECT_EQ(MergeRules::ResultText(Item(kGun, 3)),
              "<color=#2E9FDF>Elite</color> > <color=#C32EEE>Legendary 0</color>\nMax Level: 60 > 80");
    EXPECT_EQ(MergeRules::ResultText(Item(kGun, 4, 1, 1)), "Legendary 1 > Legendary 2");
    // A rating of 3 is outside the range a legendary can have, and gives a message instead of a
    // step.
    EXPECT_EQ(MergeRules::ResultText(Item(kGun, 4, 1, 3)), "Invalid rarity or rating");
    EXPECT_EQ(MergeRules::ResultText(Item(kGun, 5)), "The equipment is fully upgraded");
    EXPECT_EQ(MergeRules::MaterialText(Item(kGun, 5)), "Max Upgraded");
}

// ---- The screen

class MergingTest : public GameTest {
protected:
    void OpenWith(const std::vector<EquipmentPlayer>& items) {
        Boot(Account::Veteran, [&](AccountSetup& account) {
            // Replaces the account's own equipment, so the saved inventory can be compared as a
            // whole with the list a test expects.
            auto& owned = account.inventory.inventoryEquipments;
            owned.clear();
            for (const EquipmentPlayer& item : items) owned.push_back(MakeShared<EquipmentPlayer>(item));
        });
        Play(2);
        Open("Merging");
        Play(1);
    }

    static MergingManager& Screen() { return *Find<MergingManager>(); }

    // The tests tell their items apart by level.
    static int CardAtLevel(int level) {
        // Finds the card's index in equipments, which is what PushToSlot takes. It is not the
        // place on the screen: ShownLevels and PlaceOf deal with that.
        const auto& cards = Screen().equipments;
        const auto card =
            std::ranges::find_if(cards, [&](const auto& each) { return each->cardData->eqLevel == level; });
        EXPECT_NE(card, cards.end()) << "no card at level " << level;
        return static_cast<int>(card - cards.begin());
    }

    void Push(int level) {
        Screen().PushToSlot(CardAtLevel(level));
        PlayFrames();
    }

    static int PreviewLevel() { return Screen().resultSlot->cardData->eqLevel; }

    static std::vector<EquipmentPlayer> Saved() {
        std::vector<EquipmentPlayer> items;
        for (const auto& item : Player().equipmentInventory) items.push_back(*item);
        // Sorted by level, so the comparisons don't depend on the order in which a merge leaves
        // the inventory. Expected lists must be written in rising level.
        std::ranges::sort(items, {}, &EquipmentPlayer::eqLevel);
        return items;
    }

    // The levels of the cards, from the top of the list down.
    static std::vector<int> ShownLevels() {
        std::vector<int> levels;
        for (const Ref<Object>& card : Screen().equipmentParent->Children()) {
            levels.push_back(card->Get<EquipmentCard>()->cardData->eqLevel);
        }
        return levels;
    }

    // As a player does: on the card that is shown at that place.
    void TapShown(int place) {
        // Checks that the card can be reached at that place before tapping it, so a covered card
        // fails here with the reason and not later as a missing merge.
        const TapTarget target = UiProbe::Check(Screen().equipmentParent->Children().at(place));
        ASSERT_TRUE(target.IsReachable()) << target.problem;
        TapAt(target.point);
        PlayFrames();
    }

    static int PlaceOf(const std::vector<int>& levels, int level) {
        return static_cast<int>(std::ranges::find(levels, level) - levels.begin());
    }

    int MergesReported() const {
        // Counts the log lines that match exactly, one for each merge reported to the missions.
        return static_cast<int>(std::ranges::count(log, std::string("LCH Mission Check: MergeEquip - 1")));
    }
};

TEST_F(MergingTest, AHandMergeKeepsTheHighestLevelAndTakesAnEquippedMaterialOff) {
    OpenWith({kBat, Item(kFlipFlops, 1, 5), Item(kFlipFlops, 1, 12, 0, 1), Item(kFlipFlops, 1, 7)});
    // The first push fills the merge slot and the next two the material slots. A common needs two
    // materials, so Combine stays off until the third push.
    Push(5);
    EXPECT_FALSE(Screen().combineButton->interactable);
    Push(12);
    Push(7);
    EXPECT_TRUE(Screen().combineButton->interactable);
    EXPECT_EQ(PreviewLevel(), 12);

    Screen().RemoveMaterialSlot(0);  // the level-12 one
    PlayFrames();
    // With 12 gone the preview falls back to the higher of 5 and 7.
    EXPECT_EQ(PreviewLevel(), 7);
    EXPECT_FALSE(Screen().combineButton->interactable);
    Push(12);
    EXPECT_EQ(PreviewLevel(), 12);

    Tap("Combine");
    EXPECT_TRUE(Shows("Epic"));
    EXPECT_EQ(Screen().rarityRibbon->sprite.ToText(), "ui/ribbon_green") << "in the colour of an epic's frame";
    // The result takes level 12 from the material but not its equipped mark: isUsed is 0, as it
    // was on the level-5 item in the merge slot.
    EXPECT_EQ(Saved(), (std::vector{kBat, Item(kFlipFlops, 2, 12)}));
    EXPECT_EQ(MergesReported(), 1);
}

TEST_F(MergingTest, TheListKeepsItsOrderWhileThePlayerChooses) {
    OpenWith({kBat, Item(kFlipFlops, 1, 5), Item(kShirt, 1, 3), Item(kFlipFlops, 1, 12), Item(kGun, 2, 9),
              Item(kFlipFlops, 1, 7)});
    // Taken once the screen has settled, as the order that each later step is compared with. A
    // place found in it stays valid for the whole test only because the list doesn't move.
    const std::vector<int> shown = ShownLevels();

    TapShown(PlaceOf(shown, 5));
    EXPECT_EQ(Screen().mergeSlot->cardData->eqLevel, 5);
    EXPECT_EQ(ShownLevels(), shown) << "the item and what it cannot take stay in place";
    TapShown(PlaceOf(shown, 12));
    EXPECT_EQ(Screen().materialSlots.at(0)->cardData->eqLevel, 12);
    TapShown(PlaceOf(shown, 7));
    EXPECT_EQ(Screen().materialSlots.at(1)->cardData->eqLevel, 7);
    EXPECT_EQ(ShownLevels(), shown);

    // The material is taken out before the item it was meant for.
    Tap("Material 1");
    Tap("Merge Slot");
    EXPECT_EQ(ShownLevels(), shown) << "nor does taking them out again move a card";
    // With the merge slot empty again, a tap chooses a new item to merge: the card that was a
    // material a moment ago now lands in the merge slot.
    TapShown(PlaceOf(shown, 12));
    EXPECT_EQ(Screen().mergeSlot->cardData->eqLevel, 12);
}

TEST_F(MergingTest, ALegendaryTakesAnyUnratedOneAndAMasterTakesNothing) {
    OpenWith({kBat, Item(kGun, 4, 30), Item(kShirt, 4, 44), Item(kGun, 5, 100), Item(kFlipFlops, 4, 50, 1)});
    Push(30);
    EXPECT_FALSE(Screen().equipments.at(CardAtLevel(50))->cardButton->interactable);  // rated
    // A shirt is accepted for a gun, since an unrated legendary takes another unrated legendary
    // whatever its kind.
    Push(44);
    EXPECT_EQ(PreviewLevel(), 44);
    Tap("Combine");
    // The gun keeps its id, takes the shirt's level 44 and gains one rating; the rated flip-flops
    // are untouched.
    const std::vector<EquipmentPlayer> merged{kBat, Item(kGun, 4, 44, 1), Item(kFlipFlops, 4, 50, 1),
                                              Item(kGun, 5, 100)};
    EXPECT_EQ(Saved(), merged);
    Tap("Merge Result/Panel/Continue");

    Push(100);
    for (const auto& card : Screen().equipments) {
        if (card->cardData->eqLevel != 100) EXPECT_FALSE(card->cardButton->interactable);
    }
    EXPECT_FALSE(Screen().combineButton->interactable);
    EXPECT_TRUE(Shows("The equipment is fully upgraded"));
}

TEST_F(MergingTest, CombineAllMergesAgainWhatItMadeAndKeepsAnEquippedOneOn) {
    std::vector<EquipmentPlayer> items{kBat, Item(kShirt, 1, 40), Item(kShirt, 1, 41)};
    // Nine commons at levels 2 to 10, the one at level 6 equipped: enough for three epics and then
    // one elite. The two shirts are one short of a merge.
    for (int level = 2; level <= 10; ++level) items.push_back(Item(kFlipFlops, 1, level, 0, level == 6 ? 1 : 0));
    items.push_back(Item(kFlipFlops, 3, 20));  // already elite: the one made next has no third to meet
    OpenWith(items);
    EXPECT_TRUE(Screen().combineAllButton->interactable);

    Tap("Combine All");
    EXPECT_FALSE(Screen().combineAllButton->interactable);
    // Three epics, then an elite of them: the equipped one's triple hands its mark on.
    const std::vector<EquipmentPlayer> left{kBat, Item(kFlipFlops, 3, 10, 0, 1), Item(kFlipFlops, 3, 20),
                                            Item(kShirt, 1, 40), Item(kShirt, 1, 41)};
    EXPECT_EQ(Saved(), left);
    // Three merges into epics and one into the elite, each reported on its own.
    EXPECT_EQ(MergesReported(), 4);

    Play(3);
    // Only what is left at the end is announced. The epics were used up within the same press, so
    // they must not appear.
    EXPECT_TRUE(Logged("New Equipment: ID = eq_boots_flip_flops, Rarity = 3"));
    EXPECT_FALSE(Logged("New Equipment: ID = eq_boots_flip_flops, Rarity = 2"));
}

}  // namespace
