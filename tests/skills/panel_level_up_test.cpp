/*
 * Drives the level-up offer through its cards and refresh buttons, and checks what a pick grants
 * and what can still be tapped. OpenOffer pauses the run and waits until the cards can be used;
 * after a pick, WaitForTheRun returns once the pause is lifted. Tests shape an offer before
 * opening it by editing the pools in Offers(), the stored refresh count or the tutorial index.
 * Cards are indexed from 0 but their buttons are named from 1, so Card(0) is tapped as "Card1".
 */
#include "skills/offers/panel_level_up.h"

#include <set>

#include "combat/pickups/pickable_info.h"
#include "core/scene_names.h"
#include "engine/platform/ads.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_probe.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/run_prefs.h"
#include "skills/offers/skill_level_up_object.h"
#include "skills/skill_test.h"
#include "skills/widgets/offer_widgets.h"

namespace {

class LevelUpTest : public SkillTest {
protected:
    void SetUp() override { StartQuietRun(); }

    void OpenOffer() {
        Game().onPause = true;
        Offers().SkillEnable();
        // Waiting for the second card suits only offers that fill at least two. Tests that may
        // deal a single card call SkillEnable themselves, as this wait would never end for them.
        WaitForButton("Card2");
    }
    void WaitForButton(const std::string& name) {
        WaitFor([&] { return UiProbe::Find(name).IsReachable(); }, name);
    }
    void WaitForTheRun() {
        WaitFor([] { return !Game().onPause; }, "the run to go on");
    }
    static SkillLevelUpObject& Card(int index) { return *Find<PanelLevelUp>()->skillSlots.at(index); }
};

TEST_F(LevelUpTest, APickLocksTheOtherCardsAndIsReported) {
    OpenOffer();
    // Kept before the tap, so that the check at the end does not depend on the panel still being
    // there.
    const auto picked = Card(0).skillInfo;
    Tap("Card1");
    EXPECT_FALSE(UiProbe::Find("Card1").IsReachable());
    EXPECT_FALSE(UiProbe::Find("Card2").IsReachable());
    WaitForTheRun();
    // One rank from the starting weapon and one from the pick, so the locked cards added nothing.
    EXPECT_EQ(TotalRanks(), 2);
    EXPECT_EQ(Analytics::Events().back().value, picked->skillName);
}

TEST_F(LevelUpTest, APickCancelsTheRefreshOfAnAd) {
    // A stored count of 2 brings up the ad button, while the gem test below uses 1 for its button.
    Prefs::SetInt(RunPrefs::kRefreshCount, 2);
    OpenOffer();
    WaitForButton("RefreshAd");
    Tap("RefreshAd");
    WaitFor([this] { return Logged("Rewarded ad complete"); }, "the ad's end");
    WaitForButton("Card1");
    const auto picked = Card(0).skillInfo;
    // Read after the ad has ended and just before the tap. If the refresh still replaced the cards
    // after the pick, the skill or rank granted could differ from the one shown here.
    const int rank = Card(0).level;
    Tap("Card1");
    WaitForTheRun();
    EXPECT_EQ(Slot(picked).SKILL_RANK, rank);
    EXPECT_EQ(TotalRanks(), 2);
}

TEST_F(LevelUpTest, GemsThatRanOutSpendTheRefreshAndShowTheNotice) {
    Prefs::SetInt(RunPrefs::kRefreshCount, 1);
    Player().playerGems = 50;
    OpenOffer();
    WaitForButton("RefreshGems");
    // The offer opens with 50 gems, which is enough, and one is taken away before the tap. The
    // price must therefore be checked again at the tap and not only when the button is shown.
    Player().playerGems = 49;
    Tap("RefreshGems");
    WaitForText("Not enough gems");
    EXPECT_EQ(Player().playerGems, 49);
    // The refresh is used up, from 1 to 0, although no gems were taken.
    EXPECT_EQ(Prefs::GetInt(RunPrefs::kRefreshCount), 0);

    // Nothing refreshes this offer any more, and the buttons no longer look as if they would.
    Tap("OK");
    Play(2);
    for (const char* button : {"RefreshAd", "RefreshGems"}) {
        EXPECT_FALSE(UiProbe::Find(button).IsReachable()) << button;
    }
    EXPECT_TRUE(UiProbe::Find("Card1").IsReachable());
}

TEST_F(LevelUpTest, AUsedUpPoolOffersTwoPickups) {
    Offers().skillLists.clear();
    // With Health out of the list, the second card is expected to hold coins: its value is
    // compared with the hero's coins after the pick.
    std::erase_if(Offers().pickableLists, [](const auto& info) { return info->pickableName == "Health"; });
    OpenOffer();
    EXPECT_TRUE(Shows("Pick One"));
    EXPECT_FALSE(UiProbe::Find("Card3").IsReachable());
    const float coins = Card(1).pickableInfo->pickableValue;
    Tap("Card2");
    WaitForTheRun();
    EXPECT_EQ(Hero().GetPlayerCoin(), coins);
}

// A card's roll never ends on the pickup before the one that it starts from, which the list must allow for.
TEST_F(LevelUpTest, EveryPickupCanBeOffered) {
    std::set<std::string> authored, offered;
    for (const auto& info : Offers().pickableLists) authored.insert(info->pickableName);
    Offers().skillLists.clear();
    // Eight offers of two cards make 16 deals in which each authored name has to turn up. Repeats
    // collapse in the set, and the comparison at the end also fails on a name that was never
    // authored.
    for (int offer = 0; offer < 8; ++offer) {
        OpenOffer();
        for (int card = 0; card < 2; ++card) offered.insert(Card(card).pickableInfo->pickableName);
        Tap("Card1");
        WaitForTheRun();
    }
    EXPECT_EQ(offered, authored);
}

// Cards with nothing to deal are put away rather than left rolling; refreshing could deal nothing else.
TEST_F(LevelUpTest, ASmallPoolDealsOnlyTheCardsItCanFill) {
    for (const int left : {1, 2}) {
        SCOPED_TRACE(left);
        const std::vector<Shared<SkillInfo>> pool{Skill("active/mayo"), Skill("active/onion_ring")};
        // Takes the first skills of the pool: mayo alone in the first pass, both in the second.
        Offers().skillLists.assign(pool.begin(), pool.begin() + left);
        Game().onPause = true;
        Offers().SkillEnable();
        // The last card that can be filled is awaited, since with one skill left "Card2" never
        // becomes reachable.
        WaitForButton("Card" + std::to_string(left));
        Play(2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Card(i).object->IsActiveSelf(), i < left) << i;
            EXPECT_EQ(Card(i).skillInfo != nullptr, i < left) << i;
        }
        EXPECT_FALSE(UiProbe::Find("Card3").IsReachable());
        for (const char* button : {"RefreshFree", "RefreshAd", "RefreshGems"}) {
            EXPECT_FALSE(UiProbe::Find(button).IsReachable()) << button;
        }
        // Counted anew in each pass, because the skill picked in the first stays with the hero.
        const int ranks = TotalRanks();
        Tap("Card" + std::to_string(left));
        WaitForTheRun();
        EXPECT_EQ(TotalRanks(), ranks + 1);
    }
}

// The weapons that a passive evolves are named in its evolution, which may evolve no other skill.
TEST_F(LevelUpTest, APassiveThatEvolvesOnlyTheWeaponHintsAtIt) {
    Give(Skill("active/mayo"));
    Give(Skill("active/onion_ring"));  // with the weapon, enough for passives to be offered
    const Shared<SkillSlot> weapon = SlotOf(Hero().GetSkillList(), GlobalEnum::PlayerSkill::Weapon);
    // The passive and its evolution are both copied, so that the edits below leave the loaded
    // originals unchanged.
    const auto passive = MakeShared<SkillInfo>(*Skill("passive/leprechaun_basket"));
    const auto evolution = MakeShared<SkillDetail>(passive->Evolution());
    // With no evolver set, the hint can come only from the names in the description.
    ASSERT_EQ(evolution->evolver, GlobalEnum::Evolver::Null);
    // The names are separated by a bare comma. The held weapon stands second, so the lookup has to
    // go past the first name to find it, and only that one may give a hint.
    evolution->skillDesc = "Marevo Sword," + weapon->GetSkillName();
    passive->skillDetails.back() = evolution;
    Offers().skillLists = {passive};

    Game().onPause = true;
    Offers().SkillEnable();
    WaitForButton("Card1");
    Play(0.1f);
    const auto hints = Card(0).evoHolder->GetAllInChildren<SkillEvoUI>();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->icon->sprite, weapon->SKILL_ICON);
}

TEST_F(LevelUpTest, TheTutorialExplainsTheFirstOfferOnly) {
    // This pref at 0 together with tutorial index 1 turns the next offer into the tutorial's.
    Prefs::SetInt("TutorialLevelUp", 0);
    TutorialManager::Instance()->tutorialIndex = 1;
    OpenOffer();
    // The skill that the tutorial presents must not also be in the pool that cards are drawn from.
    EXPECT_EQ(std::ranges::count(Offers().skillLists, Find<PanelLevelUp>()->tutorialSkill), 0);
    for (const char* note : {"Level up!", "Active skills", "Passive skills"}) {
        WaitForText(note);
        // While a note is up, a tap on the card only moves the tutorial on. The rank count below
        // is still 1 after three taps, and the fourth makes the pick.
        Tap("Card3");
    }
    Play(2);
    EXPECT_EQ(TotalRanks(), 1);
    Tap("Card3");
    WaitForTheRun();

    OpenOffer();
    EXPECT_FALSE(Find<PanelLevelUp>()->onTutorial);
}

}  // namespace
