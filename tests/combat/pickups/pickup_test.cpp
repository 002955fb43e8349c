/*
 * Most tests here play a real run: they drop a pickup at an offset from the hero, let time pass,
 * and read what he gained and whether the pickup's object is still active. An object that has been
 * taken is inactive, so the offset and the time played decide each result. Several tests put a
 * level-up scene in the way, or wait for the chest scene, to check that a touch is held back and
 * not lost. The chest tests also follow the arrows that the spawner's track layer keeps for chests
 * out of view.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "combat/field_test.h"
#include "combat/pickups/chest_tracking.h"
#include "combat/pickups/pickable_chest.h"
#include "combat/pickups/pickable_pot.h"
#include "combat/pickups/simple_pickups.h"
#include "combat/pickups/threshold_draw.h"
#include "core/scene_names.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "skills/offers/skill_level_up.h"

namespace {

class PickupTest : public FieldTest {
protected:
    // Lays a pickup at the feet of a hero who is choosing a skill, and lets a second pass.
    Ref<Object> DropDuringALevelUp(const std::string& name) {
        StartField();
        // The scene is made from an empty list, so it counts as loaded but brings no objects. It
        // stays until the test closes it, and a frame is played so that it is in place before the
        // pickup falls.
        Scenes::LoadText(SceneName::levelUp, "[]");
        PlayFrames();
        const Ref<Object> dropped = Drop(name, {0.3f, 0});
        Play(1);
        return dropped;
    }
};

TEST(ThresholdDrawTest, ADrawOnAThresholdIsInNoBand) {
    constexpr std::array thresholds{30, 50, 60, 65};
    // A band is the number of thresholds below the draw: 45 has only 30 below it and lands in band
    // 1, while 64 has 30, 50 and 60 and lands in band 3. A draw equal to a threshold has no band,
    // nor has one past the last, such as 70.
    const std::pair<int, std::optional<int>> cases[] = {{0, 0}, {30, {}}, {45, 1}, {50, {}}, {64, 3}, {70, {}}};
    for (const auto& [draw, band] : cases) EXPECT_EQ(BandOfDraw(draw, thresholds), band) << draw;
}

TEST_F(PickupTest, TheNetPullsInNearGemsAndAMagnetAllOfThem) {
    StartField();
    // Each gem gives 2 experience, so a total of 2 shows that only the near one was taken, and 4
    // that both were.
    const Ref<Object> near = Drop("exp_point1", {1.4f, 0}), far = Drop("exp_point1", {0, 7});
    Play(1);
    EXPECT_FALSE(near->IsActive());
    EXPECT_TRUE(far->IsActive());
    EXPECT_EQ(Hero().GetPlayerEXP(), 2);

    Drop("magnet", {0.1f, 0})->Get<Body>()->kinematic = true;
    Play(1.5f);
    EXPECT_FALSE(far->IsActive());
    EXPECT_EQ(Hero().GetPlayerEXP(), 4);
}

// The hero stands on it the whole time: the touch that lasts takes it once the level-up is over.
TEST_F(PickupTest, AGemTouchedDuringALevelUpIsTakenWhenItIsOver) {
    const Ref<Object> gem = DropDuringALevelUp("exp_point1");
    EXPECT_TRUE(gem->IsActive());
    EXPECT_EQ(Hero().GetPlayerEXP(), 0);

    Scenes::Close(SceneName::levelUp);
    Play(0.5f);
    EXPECT_FALSE(gem->IsActive());
    EXPECT_EQ(Hero().GetPlayerEXP(), 2);
}

// A chest that falls at the feet of a hero who is choosing a skill opens once the choice is made, though he never steps
// off it and on again.
TEST_F(PickupTest, AChestTouchedDuringALevelUpOpensWhenItIsOver) {
    const Ref<Object> chest = DropDuringALevelUp("chest");
    EXPECT_FALSE(Scenes::IsLoaded(SceneName::openChest));

    Scenes::Close(SceneName::levelUp);
    WaitForScene(SceneName::openChest);
    // The chest is still active when its scene appears. It goes inactive later, as the test with
    // two chests shows after three more seconds.
    EXPECT_TRUE(chest->IsActive());
}

// While frames are drawn, the level-up panel is read over a frame or more before it comes to life: a gem or a chest
// that the hero touches meanwhile waits for the panel, as it does while the panel shows.
TEST_F(PickupTest, AGemOrAChestTouchedWhileTheLevelUpPanelIsReadWaitsForIt) {
    StartField();
    Renderer::BuildFrame();
    const Ref<Object> gem = Drop("exp_point1", {0.3f, 0}), chest = Drop("chest", {-0.3f, 0});
    Scenes::Load(SceneName::levelUp);
    PlayFrames();
    Renderer::BuildFrame();
    // Guards the premise: with the panel already loaded, the checks below would only repeat the
    // ordinary wait.
    ASSERT_TRUE(Scenes::IsLoading(SceneName::levelUp));
    EXPECT_TRUE(gem->IsActive());
    EXPECT_EQ(Hero().GetPlayerEXP(), 0);
    EXPECT_TRUE(chest->IsActive());
    EXPECT_FALSE(ChestManager::instance->onOpenChest);
}

// The second coin is given no value and pays the usual 25, for 32 in all. If a coin used again
// kept the 7, the total would be 14.
TEST_F(PickupTest, ACoinsOwnValueLastsForOneUse) {
    StartField();
    Drop("coin", {1.2f, 0})->Get<PickableCoin>()->SetCurrencyValue(7);
    Play(1);
    EXPECT_EQ(Hero().GetPlayerCoin(), 7);
    Drop("coin", {1.2f, 0});
    Play(1);
    EXPECT_EQ(Hero().GetPlayerCoin(), 7 + 25);
}

TEST_F(PickupTest, AHeartWaitsUntilItIsNeeded) {
    StartField();
    const Ref<Object> heart = Drop("health1", {1.2f, 0});
    Play(1);
    EXPECT_TRUE(heart->IsActive());

    Hero().PlayerTakeDamage(500, false);
    // Read after the damage, so that a rise can only come from the heart.
    const float hurt = Health();
    // The heart is moved clear of the hero and then put right on him, so that a new touch begins
    // now that he is hurt.
    heart->Translate({5, 0});
    Play(0.1f);
    heart->SetPosition(HeroPlace());
    Play(0.3f);
    EXPECT_GT(Health(), hurt);
    EXPECT_FALSE(heart->IsActive());
}

TEST_F(PickupTest, ABombHitsEachOfThreeHundredOnceAndLeavesTheCountsRight) {
    StartField();
    for (int i = 0; i < 300; ++i) {
        // Each enemy stands 7 further round than the one before, at a distance that cycles through
        // 7, 8, 9, 10 and 11, so the blast has to reach several rings.
        Place("basic_tadpole", Vec2::FromAngle(static_cast<float>(i) * 7) * (7 + static_cast<float>(i % 5)));
    }
    // So near that the bouncing blast passes it more than once.
    const Ref<Enemy> brute = Place("big_zombie", {0, 2.5f});
    brute->enemyStats.speed = 0;
    Play(0.6f);
    const Ref<Object> bomb = Drop("bomb", {});
    ASSERT_TRUE(PlayUntil([bomb] { return !bomb->IsActive(); }));

    EXPECT_EQ(Kills(), 300);
    EXPECT_EQ(Spawner().currentEnemyOnWorld, 1);
    EXPECT_EQ(Spawner().ActiveEnemyOnFieldCount(), 1);
    // One hit is worth twice the hero's attack. A second hit on a later pass would make the loss
    // four times the attack.
    EXPECT_NEAR(brute->enemyStats.baseHp - brute->enemyStats.healthPoint, 2 * Hero().GetPlayerATK(), 0.01f);
}

TEST_F(PickupTest, APotBreaksOnceSpillsEveryEntryOfTheNameAndWakesWhole) {
    StartField();
    const Ref<PickablePot> pot = Drop("pot", {0, 5})->Get<PickablePot>();
    // Counted beforehand, so that the check sees only the two coins that the pot adds.
    const std::size_t coins = FindAll<PickableCoin>().size();
    pot->dropItemLists.at(0).VALUE = 100;
    // Two hits of 9.5 come to 19, more than the pot's 10, yet the coins may fall only once.
    pot->TakeDamage(9.5f);
    pot->TakeDamage(9.5f);
    Play(2);
    EXPECT_EQ(FindAll<PickableCoin>().size(), coins + 2);
    EXPECT_FALSE(pot->object->IsActive());
    // Waking the object must fill its health again, or a pot used a second time would start out
    // broken.
    pot->object->SetActive(true);
    EXPECT_EQ(pot->myHp, 10);
}

TEST_F(PickupTest, WhatDropsBeyondAFenceComesBack) {
    StartField(kHorizontalStage);
    const Ref<Object> gem = Drop("exp_point1", {4, 9}), pot = Drop("pot", {4, -9});
    Play(1);
    EXPECT_LT(gem->Position().y, 6);
    // The reference itself is empty here, whereas a pickup that was taken is merely inactive.
    EXPECT_FALSE(pot);
}

TEST_F(PickupTest, ChestsAreCountedAsTheyDropAndPointedAtFromTheEdge) {
    StartField();
    Play(10);
    std::vector<GlobalEnum::Rarity> tiers;
    for (const float x : {20, 25, 30}) {
        // The rates are set on the template, because the tier is already read right after the
        // drop, before any time passes. They are the same for all three chests, so the step from
        // Blue to Purple at the third shows the running count at work.
        Assets::Template("combat/pickups/chest")->Get<PickableChest>()->dropRate = {100, 101, 102};
        tiers.push_back(Drop("chest", {x, 0})->Get<PickableChest>()->tier->pickableRarity);
    }
    using enum GlobalEnum::Rarity;
    EXPECT_EQ(tiers, (std::vector{Blue, Blue, Purple}));
    EXPECT_EQ(Find<SkillLevelUp>()->openChestCount, 3);

    Play(0.6f);
    const auto& arrows = Spawner().trackLayer->pickableChests;
    ASSERT_EQ(arrows.size(), 3u);
    // The chests lie 20 or more to the right, out of view, so the arrow stops at nine tenths of
    // the screen's width, give or take one pixel.
    EXPECT_NEAR(arrows.front().myPointer->view->object->Position().x, 0.9f * Screen::Size().x, 1);
}

TEST_F(PickupTest, AnArrowToAChestAboveStaysBelowTheDisplay) {
    StartField();
    // Straight up, up and to the left, and on the screen but under the display's counters.
    for (const Vec2 offset : {Vec2{0, 30}, Vec2{-20, 25}}) Drop("chest", offset);
    for (const float height : {0.95f, 0.85f}) {
        // The wanted spot is a fraction of the screen. It is turned into a world position, and the
        // hero's place is taken off because Drop adds it again.
        Drop("chest",
             Camera::Main()->ScreenToWorld({0.8f * Screen::Size().x, height * Screen::Size().y}) - HeroPlace());
    }
    // The shapes differ as well as the sizes: 9 to 16, a narrower 3 to 7 and a wider 3 to 4. Time
    // is played after each change so that the arrows can settle anew.
    for (const auto& [width, height] : {std::pair(540, 960), {432, 1008}, {600, 800}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Screen::Resize(width, height);
        Play(0.6f);

        // Screen height grows upwards, so the smallest lower edge of the three pieces is the line
        // that no arrow may cross.
        float displayBottom = Screen::Size().y;
        for (const Ref<Object> piece :
             {Display().dmgCountText->object->Parent(), Ref<Object>(Display().bossTimerBar->object),
              Display().levelUpText->object->Parent()}) {
            displayBottom = std::min(displayBottom, piece->WorldBounds().min.y);
        }
        for (const auto& track : Spawner().trackLayer->pickableChests) {
            const PointerTemplate& view = *track.myPointer->view;
            ASSERT_TRUE(view.myArrowParent->IsActive());
            EXPECT_LE(view.myArrow->object->WorldBounds().max.y, displayBottom);
            EXPECT_LE(view.object->WorldBounds().max.y, displayBottom);
        }
    }
}

TEST_F(PickupTest, OneChestOpensAtATimeAndPaysItsCoins) {
    StartField();
    const Ref<Object> first = Drop("chest", {0.7f, 0}), second = Drop("chest", {-0.7f, 0});
    WaitForScene("OpenChest");
    Play(3);
    EXPECT_TRUE(Game().onPause);
    // The two states must differ: one chest has been used up and the other still waits. The 60
    // coins below are the pay of that one chest.
    EXPECT_NE(first->IsActive(), second->IsActive());
    EXPECT_EQ(Hero().GetPlayerCoin(), 60);
}

}  // namespace
