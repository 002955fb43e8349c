/*
 * Opens the chest panel the way a pickup does and checks what its cards grant, what it shows and
 * how it hands control back to the run. DropChest raises the pause flags, loads the scene and
 * gives the panel its tier; Collect waits out the reveal, closes the panel and checks that flags
 * and scene are gone. Tests steer the result beforehand through held ranks, the offer's skill
 * list, the chest count or the tutorial index.
 */
#include <fmt/core.h>

#include "combat/pickups/pickable_chest.h"
#include "combat/pickups/pickable_info.h"
#include "core/scene_names.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_probe.h"
#include "menu/tutorial/tutorial_manager.h"
#include "skills/chest/panel_chest_new.h"
#include "skills/skill_test.h"

namespace {

class ChestPanelTest : public SkillTest {
protected:
    void SetUp() override { StartQuietRun(); }

    // As the chest pickup does it.
    void DropChest(int cards, int chestsSoFar = 2) {
        Game().onPause = ChestManager::instance->onOpenChest = true;
        Offers().openChestCount = chestsSoFar;
        Offers().OpenChest();
        WaitForScene(SceneName::openChest);
        // The panel can be found only once its scene has loaded, and it needs the tier before it
        // can deal.
        panel = Find<PanelChestNew>();
        const auto tier = MakeShared<PickableInfo>(PickableInfo{.chestSkillCount = cards, .chestTotalCoins = 30});
        panel->SetChestType(tier);
        panel->AddItemCoin(tier);
    }
    void Collect() {
        WaitFor([] { return UiProbe::Find("Collect").IsReachable(); }, "the reveal's end");
        Tap("Collect");
        PlayFrames(2);
        EXPECT_FALSE(Game().onPause || ChestManager::instance->onOpenChest || Scenes::IsLoaded(SceneName::openChest));
    }

    Ref<PanelChestNew> panel;
};

TEST_F(ChestPanelTest, TheFirstChestOpensByItselfIntoAnOffer) {
    DropChest(3, 1);
    // The count-down says what it counts.
    WaitForText("Opens in 5");
    WaitForText("Opens in 1");
    WaitForScene(SceneName::levelUp);
    Play(1.5f);
    EXPECT_FALSE(Scenes::IsLoaded(SceneName::openChest) || ChestManager::instance->onOpenChest);
    EXPECT_TRUE(Game().onPause);
    // The single rank is that of the starting weapon: none of the three requested cards was
    // granted, though the chest's 30 coins were paid.
    EXPECT_EQ(TotalRanks(), 1);
    EXPECT_EQ(Hero().GetPlayerCoin(), 30);
}

TEST_F(ChestPanelTest, EachCardSeesWhatTheLastOneGranted) {
    const auto weapon = Offers().playerWeapon;
    // Three ranks on top of the starting one make 4, one short of the top. One card brings the
    // weapon to 5 and a later one evolves it to rank 11, which works only if each card is drawn
    // from the state left by the one before. That makes two skills from three cards.
    Give(weapon, 3);
    Give(Skill("passive/bulk_up"), 5);
    DropChest(3);
    WaitForText("you got 2 skills");
    EXPECT_EQ(Slot(weapon).SKILL_RANK, 11);
    WaitForText(weapon->skillNameEvo);
    Collect();
}

TEST_F(ChestPanelTest, AChestOfPickupsAloneDoesNotSayItGaveASkill) {
    const auto weapon = Offers().playerWeapon;
    // The evolved weapon has nothing left to gain and the offer list is emptied, so only pickups
    // remain to be dealt.
    Give(weapon, 4);
    Evolve(weapon);
    Offers().skillLists.clear();
    const int ranks = TotalRanks();
    DropChest(3);
    WaitForText("you got rewards");
    EXPECT_EQ(TotalRanks(), ranks);
    Collect();
}

TEST_F(ChestPanelTest, AnEarlySkipWaitsForTheDealAndShowsTheCards) {
    DropChest(3);
    Play(0.1f);
    Tap("Skip");
    // Waiting for either button lets a wrong return to Open fail on the next line instead of as a
    // timeout.
    WaitFor([] { return Shows("Collect") || Shows("Open"); }, "a button");
    EXPECT_FALSE(Shows("Open"));
    EXPECT_EQ(std::ranges::count(UiProbe::VisibleTexts(), Offers().playerWeapon->skillName), 3);
    // All three cards raise the weapon, from rank 1 to 4.
    EXPECT_EQ(TotalRanks(), 4);
    Collect();
}

// Whatever buttons show stand centred under the chest: Open and Skip as one pair, or Open alone for the run's first
// chest, which deals no cards; with room to spare at either edge on every screen.
TEST_F(ChestPanelTest, OpenAndSkipStandAsACentredPair) {
    // The chest without Skip comes last because it is not collected and stays open when the test
    // ends.
    for (const bool withSkip : {true, false}) {
        SCOPED_TRACE(withSkip ? "with Skip" : "without Skip");
        DropChest(3, withSkip ? 2 : 1);
        WaitFor([] { return UiProbe::Find("Open").IsReachable(); }, "the open button");
        EXPECT_EQ(Shows("Skip"), withSkip);
        for (const auto& [width, height] : {std::pair(540, 960), {600, 800}, {432, 1008}}) {
            SCOPED_TRACE(fmt::format("{} x {}", width, height));
            Screen::Resize(width, height);
            PlayFrames(2);
            const Rect open = panel->btnOpen->WorldBounds(), skip = panel->btnSkip->WorldBounds();
            // Measures from the last visible button to the screen's right edge. With a width of
            // 540, buttons spanning 100 to 440 leave 100 on both sides.
            const float left = open.min.x, right = Screen::Size().x - (withSkip ? skip.max.x : open.max.x);
            if (withSkip) EXPECT_LT(open.max.x, skip.min.x);
            EXPECT_NEAR(left, right, 2);
            EXPECT_GT(right, 0.05f * Screen::Size().x);
        }
        if (withSkip) {
            Tap("Open");
            Collect();
        }
    }
}

TEST_F(ChestPanelTest, TheTutorialsChestGrantsItsSkillEvolvedOnce) {
    TutorialManager::Instance()->tutorialIndex = 1;
    DropChest(3, 1);
    // Read before Collect, which unloads the scene that the panel belongs to.
    const auto skill = panel->skillTutorial;
    Tap("Skip");
    Collect();
    Play(1);
    EXPECT_EQ(Slot(skill).SKILL_RANK, 11);
    // The starting weapon and the tutorial's skill. The second played beforehand gives a repeated
    // grant time to show.
    EXPECT_EQ(HeldCount(), 2);
}

}  // namespace
