/*
 * Checks that a run is written at a checkpoint, offered again at the next boot, and then either
 * resumed or discarded. The snapshot has two parts that must agree: a preference holds the bare
 * file name, and the file of that name in the data folder holds the run. Tests either play up to a
 * checkpoint and load the file, or plant both parts during the boot and answer the prompt. The
 * refresh count tells a resumed run from a new one, which starts with 3.
 */
#include "core/record/player_data.h"
#include "core/record/record_prefs.h"
#include "core/scene_names.h"
#include "engine/data/assets.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/ui/slider.h"
#include "run/display/health_bar.h"
#include "run/resume/continus_gameplay.h"
#include "run/run_prefs.h"
#include "skills/skill_slot.h"
#include "support/run_test.h"

namespace {

class ResumeTest : public RunTest {
protected:
    // Built from the preference on each call, so it follows a change of name and is of no use once
    // the key has been removed.
    static std::string SnapshotPath() {
        return Files::DataPath(Prefs::GetString(RunPrefs::kSaveContinuePath) + ".save");
    }
    void BootWithSnapshot(const ContinusGameplayData& snapshot) {
        // The snapshot has to be there before the boot looks for one, so it is planted while the
        // account is set up. The name goes first, because SnapshotPath reads it.
        Boot(Account::Free, [&](AccountSetup&) {
            Prefs::SetString(RunPrefs::kSaveContinuePath, "abcdefghij");
            // Differs from the 3 of a new run, so a test can see whether the count was kept or
            // reset.
            Prefs::SetInt(RunPrefs::kRefreshCount, 1);
            Records::Save(SnapshotPath(), snapshot);
        });
        WaitForText("Discard");
        Play(0.5f);
    }
};

TEST_F(ResumeTest, ACheckpointWritesTheRunWithItsSkills) {
    StartRun(kOpenStage, {"00:00 remove", "00:08 checkpoint", "09:00 win"});
    Hero().UpdatePlayerCurrency(40);
    Play(8);
    const ContinusGameplayData saved = Records::Load<ContinusGameplayData>(SnapshotPath()).value();
    // The saved time lies five seconds before the checkpoint at 00:08. The event index below
    // counts from 0, so 1 is the checkpoint's own entry.
    EXPECT_NEAR(saved.gameTimer, 3, 0.05);
    EXPECT_EQ(saved.eventIndex, 1);
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.coins, 40);
    EXPECT_TRUE(saved.skills.starts_with("1-Biker Bat-1-")) << saved.skills;
    // Empty slots leave their commas in the text, so there are twelve even at the start of a run.
    EXPECT_EQ(std::ranges::count(saved.skills, ','), 12);
}

// An edited name that is no plain name, or that is the record's: the checkpoint takes a new one, and the record's
// file stays the record, also once the checkpoint is deleted.
TEST_F(ResumeTest, ACheckpointNameThatIsNoPlainNameOrTheRecordsGivesWayToANewOne) {
    StartRun(kOpenStage, {"00:00 remove", "00:08 checkpoint", "00:16 checkpoint", "09:00 win"});
    const std::string record = Prefs::GetString(RecordPrefs::kSaveDataPath);
    // Each name is set before one of the two checkpoints, which are 8 s apart, so each pass of the
    // loop meets the next one.
    for (const std::string& name : {std::string("../run"), record}) {
        Prefs::SetString(RunPrefs::kSaveContinuePath, name);
        Play(8);
        EXPECT_EQ(Prefs::GetString(RunPrefs::kSaveContinuePath).size(), 10u);
        EXPECT_NE(Prefs::GetString(RunPrefs::kSaveContinuePath), record);
        EXPECT_TRUE(Records::Load<ContinusGameplayData>(SnapshotPath())) << name;
    }
    Prefs::SetString(RunPrefs::kSaveContinuePath, record);
    Find<ContinusGameplay>()->DeleteContinueData();
    EXPECT_TRUE(Records::Load<PlayerData>(Files::DataPath(record + ".save")));
}

TEST_F(ResumeTest, AChallengeWritesNothing) {
    StartRun(kOpenStage, {"00:02 checkpoint", "09:00 win"});
    // Set after the start but ahead of the checkpoint at 00:02, which therefore comes due in a
    // challenge.
    Game().isChallengeMode = true;
    Play(3);
    EXPECT_FALSE(Prefs::HasKey(RunPrefs::kSaveContinuePath));
}

TEST_F(ResumeTest, ResumingSkipsAnUnreadableSkillAndKeepsTheRefreshes) {
    const std::string passive = Assets::Load<SkillInfo>("skills/passive/cook_book")->skillName;
    // The second skill has hyphens in its name and no number at its end, so it cannot be split
    // into its fields. It must be dropped without taking the skills around it along.
    BootWithSnapshot({.level = 5,
                      .maxExp = 80,
                      .currentExp = 7,
                      .gameTimer = 20,
                      .coins = 1200,
                      .killCount = 33,
                      .maxHp = 9999,
                      .currentHp = 1,
                      .skills = "1-Biker Bat-3-1-45-0.18,2-Odd-Name-x,3-" + passive + "-2-0-16-0,,,,,,,,,,"});
    Tap("Resume");
    WaitFor([] { return !Game().onPause; }, "the run");
    Play(0.6f);

    const SkillSlots held = HeldSkills(Hero().GetSkillList());
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->SKILL_RANK, 3);
    EXPECT_EQ(held[1]->GetSkillName(), passive);
    EXPECT_EQ(Prefs::GetInt(RunPrefs::kRefreshCount), 1);
    EXPECT_EQ(Display().GetCurrLevel(), 5);
    EXPECT_TRUE(Shows("00 : 19"));
    EXPECT_TRUE(Shows("1K"));
    // Compares the bar with the hero's own health instead of a fixed number, since the saved
    // maximum of 9999 need not be what his stats give.
    EXPECT_EQ(Find<HealthBar>()->GetPlayerHP()->value, Hero().GetPlayerHP(0));

    // Left by the pause menu, it does not make the next run a resumed one.
    Display().ReturnToMainMenu();
    StartQuietRun();
    EXPECT_EQ(Prefs::GetInt(RunPrefs::kRefreshCount), 3);
}

TEST_F(ResumeTest, DiscardingRemovesTheSnapshotAndANewRunHasItsRefreshes) {
    BootWithSnapshot({.level = 2});
    // Taken before the tap, because discarding removes the preference from which the path is
    // built.
    const std::string path = SnapshotPath();
    Tap("Discard");
    Play(1);
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Prefs::HasKey(RunPrefs::kSaveContinuePath));
    StartQuietRun();
    EXPECT_EQ(Prefs::GetInt(RunPrefs::kRefreshCount), 3);
}

TEST_F(ResumeTest, ADamagedSnapshotBringsNoPrompt) {
    Boot(Account::Free, [](AccountSetup&) {
        Prefs::SetString(RunPrefs::kSaveContinuePath, "abcdefghij");
        Files::Write(SnapshotPath(), "not a snapshot");
    });
    // There is no event to wait for when a prompt stays away, so time has to pass before the check
    // means something.
    Play(2);
    EXPECT_FALSE(Shows("Discard"));
}

}  // namespace
