/*
 * Checks the challenge mode from its effects to its screen. EffectTest plays one run without
 * effects and one with a single effect, and compares what the two runs show. ChallengeDayTest
 * covers the draw of the day, which is kept in Prefs and renewed after midnight.
 * ChallengeScreenTest opens the screen from the menu, claims reward boxes and starts the stage.
 * Effects and progress are set before the run or the screen that should show them.
 */
#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "engine/data/assets.h"
#include "engine/motion/animator.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menu/menu_test.h"
#include "run/hero/player_detail.h"
#include "run/stage/world_mode_data.h"
#include "skills/offers/skill_level_up.h"
#include "skills/skill_slot.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/challenge/challenge_mode_ui.h"
#include "stages/selection/stage_reward.h"
#include "support/run_start.h"
#include "support/run_test.h"

using GlobalEnum::ChallengeModeAspect;
using GlobalEnum::ChallengeModeEffect;

namespace {

ChallengeModeManager& Challenge() { return *Find<ChallengeModeManager>(); }

// Builds an effect with just an id and an aspect, which is enough for the draw; the remaining
// fields keep their defaults.
Shared<ChallengeModeEffectData> Effect(const std::string& id, ChallengeModeAspect aspect) {
    return MakeShared<ChallengeModeEffectData>(ChallengeModeEffectData{.EffectID = id, .challengeAspect = aspect});
}

// Keeps the order, so a comparison of the ids also checks the order of the effects.
std::vector<std::string> IdsOf(const std::vector<Shared<ChallengeModeEffectData>>& effects) {
    std::vector<std::string> ids;
    for (const auto& effect : effects) ids.push_back(effect->EffectID);
    return ids;
}

// ---- Every effect that a day or a difficulty may bring

const char* const kBuffs[] = {"sharp_claws",  "thick_fur",   "iron_shell",  "master_weapon", "head_start",
                              "trained_body", "second_wind", "soft_shells", "tired_tides"};
// Both lists follow the order of the manager's pools, because ThePoolsHoldTheEffectsThatAreTested
// compares them entry by entry. A new effect has to be added here as well as in the data, and it
// then gets its own case of ChangesTheRun.
const char* const kDebuffs[] = {"weak_paws", "thin_skin",   "cracked_armor", "full_hands", "heavy_pack",
                                "angry_sea", "hard_shells", "high_tide",     "blackout",   "double_trouble"};

// What a run shows of the effects: the hero, the skills it starts with and may hold, and the enemies that come.
struct RunFacts {
    float attack, defence, health;
    int heldActive, heldPassive, evolved, activeLimit, passiveLimit;
    float enemyHp, enemyDamage, enemySpeed;
    int enemiesFromOneSpawn, freeRevives;
    bool dark;

    // Compares all the fields, so an effect counts as visible as soon as one of them differs. An
    // effect that touches nothing listed here would need a new field.
    bool operator==(const RunFacts&) const = default;
};

class EffectTest : public RunTest, public testing::WithParamInterface<std::string> {
protected:
    RunFacts PlayChallengeWith(const std::vector<Shared<ChallengeModeEffectData>>& effects) {
        // The effects and the mode are in place before BeginRun, so that the run starts with them.
        Challenge().activeEffect = effects;
        MapModeManager::instance->stageMode = GlobalEnum::StageMode::ChallengeMode;
        Game().isChallengeMode = true;
        // One spawn of one enemy makes the number on the field show whether an effect multiplies
        // spawns, and the win lies an hour off so that it cannot end the run first.
        BeginRun(kSquareStage, StageWithTimeline(kSquareStage, {"00:01 spawn 1 basic_tadpole", "60:00 win"}),
                 [this] { PlayFrames(); });
        Play(1);
        const PlayerDetail& detail = *Hero().object->Get<PlayerDetail>();
        const SkillLevelUp& offer = *Find<SkillLevelUp>();
        const SkillSlots held = HeldSkills(Hero().GetSkillList());
        // Counted before the probe below is spawned, which would otherwise raise the number by
        // one.
        const int spawned = static_cast<int>(FindAllWithTag("Enemy").size());
        EnemiesManager& enemies = *Find<EnemiesManager>();
        // Spawned directly to read the stats of a known kind, whatever the timeline has brought so
        // far.
        const Ref<Enemy> probe =
            enemies.SpawnEnemy(Assets::Load<EnemyData>("combat/enemies/basic_tadpole"), false, false, false);
        // The values are matched to the fields of RunFacts by position alone. Swapping two of the
        // same type would still compile and put a fact under the wrong name.
        return {detail.GetCharAttack(),
                detail.GetCharDefense(),
                detail.GetCharHp(),
                static_cast<int>(HeldSkills(Hero().GetSkillList(), SkillType::Active).size()),
                static_cast<int>(HeldSkills(Hero().GetSkillList(), SkillType::Passive).size()),
                static_cast<int>(std::ranges::count_if(held, [](const auto& slot) { return slot->SKILL_RANK > 10; })),
                offer.SlotLimit(SkillType::Active),
                offer.SlotLimit(SkillType::Passive),
                probe->enemyStats.baseHp,
                probe->enemyStats.damage,
                probe->enemyStats.speed,
                spawned,
                Game().freeRevive,
                Game().blackoutObject->IsActive()};
    }
};

TEST_F(EffectTest, ThePoolsHoldTheEffectsThatAreTested) {
    Boot();
    EXPECT_EQ(IdsOf(Challenge().challengeBuffEffectList),
              std::vector<std::string>(std::begin(kBuffs), std::end(kBuffs)));
    EXPECT_EQ(IdsOf(Challenge().challengeDebuffEffectList),
              std::vector<std::string>(std::begin(kDebuffs), std::end(kDebuffs)));
    // The difficulties carry lists of their own. Requiring their ids to be among the debuffs means
    // that ChangesTheRun covers those as well.
    for (const CourageDebuffList& difficulty : Challenge().courageDebuffList) {
        for (const auto& effect : difficulty.courageDebuffEffect) {
            EXPECT_TRUE(std::ranges::find(kDebuffs, effect->EffectID) != std::end(kDebuffs)) << effect->EffectID;
        }
    }
    // Taking more active slots away would leave too few for a run.
    for (const auto& effect : Challenge().challengeDebuffEffectList) {
        // Three of the six slots remain at the least, which is the number of active skills that
        // must be held before passives are offered.
        if (effect->challengeEffect == ChallengeModeEffect::ActiveSkill) EXPECT_LE(effect->SkillNum, 3);
    }
}

TEST_P(EffectTest, ChangesTheRun) {
    Boot();
    const RunFacts plain = PlayChallengeWith({});
    // Fetched before the reboot. The shared pointer keeps the effect alive even if the manager
    // that listed it goes away.
    const Shared<ChallengeModeEffectData> effect = [&] {
        for (const auto& pool : {Challenge().challengeBuffEffectList, Challenge().challengeDebuffEffectList}) {
            for (const auto& one : pool) {
                if (one->EffectID == GetParam()) return one;
            }
        }
        // Ends the test at once, since there would be no effect to play with.
        throw std::runtime_error("no effect " + GetParam());
    }();
    // Starts afresh so that nothing of the plain run carries over into the second one.
    Reboot();
    const RunFacts changed = PlayChallengeWith({effect});
    EXPECT_NE(changed, plain);

    // A buff is good for the hero, and a debuff bad: the first thing that differs says which.
    const bool buff = std::ranges::find(kBuffs, GetParam()) != std::end(kBuffs);
    // Turns a debuff's change around, so that one set of checks serves both. If attack falls from
    // 10 to 8 under a debuff, -1 * (8 - 10) = 2 passes; under a buff the same fall gives -2 and
    // fails. An unchanged value gives 0 and passes, and for the enemies the comparison is
    // reversed, as a buff weakens them.
    const float sign = buff ? 1 : -1;
    EXPECT_GE(sign * (changed.attack - plain.attack), 0);
    EXPECT_GE(sign * (changed.health - plain.health), 0);
    EXPECT_GE(sign * (changed.defence - plain.defence), 0);
    EXPECT_GE(sign * (changed.activeLimit - plain.activeLimit), 0);
    EXPECT_GE(sign * (changed.passiveLimit - plain.passiveLimit), 0);
    EXPECT_LE(sign * (changed.enemyHp - plain.enemyHp), 0);
    EXPECT_LE(sign * (changed.enemyDamage - plain.enemyDamage), 0);
    EXPECT_LE(sign * (changed.enemySpeed - plain.enemySpeed), 0);
    EXPECT_LE(sign * (changed.enemiesFromOneSpawn - plain.enemiesFromOneSpawn), 0);
    // Also makes sure that the other effects leave the field lit.
    EXPECT_EQ(changed.dark, !buff && effect->challengeEffect == ChallengeModeEffect::Blackout);
}

// The order gives the buffs first and then the debuffs, 19 cases in all.
std::vector<std::string> AllEffects() {
    std::vector<std::string> all(std::begin(kBuffs), std::end(kBuffs));
    all.insert(all.end(), std::begin(kDebuffs), std::end(kDebuffs));
    return all;
}

// Names each case by its id, which must therefore be unique and made of letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Offered, EffectTest, testing::ValuesIn(AllEffects()),
                         [](const auto& info) { return info.param; });

// ---- The day's draw

class ChallengeDayTest : public MenuTest {};

TEST_F(ChallengeDayTest, ADrawOfRepeatedEffectsEndsWithDistinctOnesAndTheSavedKeysComeBackInAnyCase) {
    Boot();
    ChallengeModeManager& challenge = Challenge();
    const auto twice = Effect("Twice", ChallengeModeAspect::Buff), other = Effect("Other", ChallengeModeAspect::Debuff);
    // Three buffs are wanted but one distinct effect exists, so the draw has to stop short instead
    // of searching on. Among the debuffs, Twice is already active as a buff, which leaves Other
    // alone.
    challenge.challengeBuffEffectList = {twice, twice, twice};
    challenge.challengeDebuffEffectList = {twice, other};
    challenge.activeBuffCount = 3;
    challenge.activeDebuffCount = 2;
    challenge.activeEffect.clear();
    challenge.SetupActiveEffect();
    EXPECT_EQ(IdsOf(challenge.activeEffect), (std::vector<std::string>{"Twice", "Other"}));
    EXPECT_EQ(Prefs::GetString("SavedBuff"), "Twice");
    EXPECT_EQ(Prefs::GetString("SavedDebuff"), "Other");

    // The saved keys are split at the comma and matched without regard to case. The unknown one is
    // logged and skipped, and the rest still load.
    Prefs::SetString("SavedBuff", "TWICE,gone");
    Prefs::SetString("SavedDebuff", "other");
    challenge.challengeBuffEffectList = {twice};
    challenge.LoadSelectedBuffAndDebuff();
    // Two effects and not four: loading replaces the active effects that the draw left behind.
    EXPECT_EQ(IdsOf(challenge.activeEffect), (std::vector<std::string>{"Twice", "Other"}));
    EXPECT_TRUE(Logged("gone is not in the list."));
}

TEST_F(ChallengeDayTest, AStoredStageBeyondTheListTakesTheFirst) {
    Boot();
    Prefs::SetInt("SavedChallengeStageIndex", 7);
    Challenge().SetupWorldDataRotation(false);
    EXPECT_EQ(Challenge().challengeWorldData, Challenge().challengeWorldDataList.front());
    // The corrected index is written back, so the next start does not meet the bad one again.
    EXPECT_EQ(Prefs::GetInt("SavedChallengeStageIndex"), 0);
}

TEST_F(ChallengeDayTest, TheCountDownShowsHoursThenMinutesThenSeconds) {
    // Units below the second one shown are cut off, not rounded: 30 seconds vanish beside hours,
    // and 9.5 and 7.9 seconds become 09 and 07. Exactly 3600 already counts as an hour.
    const std::pair<float, const char*> cases[] = {
        {2 * 3600 + 5 * 60 + 30, "02h 05m"}, {3600, "01h 00m"}, {4 * 60 + 9.5f, "04m 09s"}, {7.9f, "07s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ChallengeModeManager::FormatRemaining(seconds), text);
}

TEST_F(ChallengeDayTest, TheDayHoldsUntilTheFirstMenuAfterMidnight) {
    BootMenu();
    const Shared<WorldModeData> stage = Challenge().challengeWorldData;
    const std::vector<std::string> effects = IdsOf(Challenge().activeEffect);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(Prefs::GetString("ChallengeDay"), "01-01-2026");
    // Marks a box as claimed, to see that a reload keeps it and that a new day clears it.
    Player().SetChallengeRewardStatusLocal("1");

    // On the same day the menu has to read back the saved draw and not make a new one.
    ReloadMenu();
    EXPECT_EQ(Challenge().challengeWorldData, stage);
    EXPECT_EQ(IdsOf(Challenge().activeEffect), effects);
    EXPECT_EQ(Player().localChallengeReward, "1");

    // Half a day is enough to pass midnight, as the countdown starts just under twelve hours.
    AdvanceCalendar(12 * 3600);
    Reboot();
    EXPECT_EQ(Prefs::GetString("ChallengeDay"), "02-01-2026");
    EXPECT_EQ(Player().localChallengeReward, "0");
    EXPECT_EQ(Player().progressChallengeReward, "0");
    // The number of effects and the log show the new draw. The ids are not compared with the old
    // ones, because a draw could bring the same effects again.
    EXPECT_EQ(Challenge().activeEffect.size(), 2u);
    EXPECT_TRUE(Logged("Setup Active Effect"));
}

// ---- The screen

class ChallengeScreenTest : public MenuTest {
protected:
    void OpenScreen() {
        Tap("Button - Challenge - Mm Tutor");
        WaitForScene("_ChallengeMainMenu");
        Play(1);
    }
    static ChallengeModeUI& Screen() { return *Find<ChallengeModeUI>(); }
    // Boxes are counted from 1, as on their buttons, while the list starts at 0. Numbers out of
    // range throw.
    static ChallengeReward& Box(int number) { return *Screen().rewardBoxList.at(number - 1); }
    static bool Claimable(int number) { return Box(number).object->Get<Button>()->interactable; }
    static bool Pulses(int number) { return Box(number).boxAnimator->IsEnabled(); }
};

TEST_F(ChallengeScreenTest, ABoxClaimsThoseBeforeItAndALaterWorseRunTakesNothingBack) {
    BootMenu();
    // The last argument is the progress: two boxes reached and nothing claimed yet.
    Player().SetChallengeRewardStage("", "", "2");
    OpenScreen();
    EXPECT_TRUE(Claimable(1));
    EXPECT_TRUE(Claimable(2));
    EXPECT_FALSE(Claimable(3));
    EXPECT_TRUE(Pulses(1));
    EXPECT_FALSE(Pulses(3));
    // The second box stands at 70 percent of the stage.
    EXPECT_EQ(Screen().progressSlider->value, 70);
    EXPECT_EQ(Box(1).minuteText->text, "1 min");  // 35 % of 04:00, the fraction of a minute dropped

    // A copy, because Player() is the live data that the claim is about to change.
    const PlayerData before = Player();
    Tap("Box 2");
    WaitForText("Tap to close");
    // The 2000 coins belong to box 1, so they show that tapping box 2 has paid for both.
    EXPECT_EQ(Player().playerCoins, before.playerCoins + 2000);
    EXPECT_EQ(Player().silverKey, before.silverKey + 1);
    EXPECT_EQ(Player().localChallengeReward, "2");
    EXPECT_EQ(Prefs::GetString("ChallengeLocalReward"), "2");
    EXPECT_FALSE(Claimable(1));
    EXPECT_FALSE(Claimable(2));
    EXPECT_FALSE(Pulses(2));

    // A later run that got no further than box 1 must lower neither the slider nor the claims.
    Player().SetChallengeRewardStage("", "", "1");
    Screen().CheckChallengeReward(1);
    Play(1);
    EXPECT_FALSE(Claimable(3));
    EXPECT_EQ(Screen().progressSlider->value, 70);
    // Called directly, past the disabled button, to show that the claim itself refuses a box that
    // has not been reached.
    Box(3).ClaimChallengeReward();
    EXPECT_EQ(Player().localChallengeReward, "2");
}

TEST_F(ChallengeScreenTest, AKindBeyondTheScrollsPaysCoins) {
    BootMenu();
    Player().SetChallengeRewardStage("", "", "1");
    OpenScreen();
    // Changes the kind of the second reward and leaves its amount of 3, which must then arrive as
    // 3 coins on top of the usual 2000, with no skill gem added.
    Box(1).rewardBox.at(1)->rewardType = RewardType::SkillGem;
    const PlayerData before = Player();
    Tap("Box 1");
    WaitForText("Tap to close");
    EXPECT_EQ(Player().playerCoins, before.playerCoins + 2000 + 3);
    EXPECT_EQ(Player().skillGem, before.skillGem);
}

// The screen used to read a buff and a debuff whether or not the day had drawn both.
TEST_F(ChallengeScreenTest, ADayWithOneEffectShowsItAlone) {
    BootMenu();
    // Keeps the first effect, the buff, and has to happen before the screen opens and reads the
    // list.
    Challenge().activeEffect.resize(1);
    OpenScreen();
    Tap("Effects");
    Play(1);
    EXPECT_EQ(Screen().buffTitle->text, Challenge().activeEffect.front()->effectTitle);
    EXPECT_EQ(Screen().debuffTitle->text, "");
    EXPECT_EQ(Screen().debuffDescText->text, "");
    EXPECT_TRUE(Screen().descObject->IsActive());
}

TEST_F(ChallengeScreenTest, PlayLeavesForTheDaysStageAndCloses) {
    BootMenu();
    OpenScreen();
    // The countdown runs to midnight, and the test calendar starts around noon.
    EXPECT_TRUE(Shows("Refresh in 11h 59m"));
    Tap("Start");
    WaitForRun();
    // Starting the stage must also unload the challenge screen, or it would stay loaded beside the
    // run.
    EXPECT_FALSE(Scenes::IsLoaded("_ChallengeMainMenu"));
    EXPECT_TRUE(Scenes::IsLoaded(Challenge().challengeWorldData->sceneName));
    EXPECT_EQ(MapModeManager::instance->stageMode, GlobalEnum::StageMode::ChallengeMode);
}

}  // namespace
