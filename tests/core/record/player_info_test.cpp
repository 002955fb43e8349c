/*
 * Tests the player's record: first plain rules for experience, versions and short numbers, then
 * the record inside a scene or a booted game. The cases change it through the methods of Player()
 * and read back its fields, the log or what the server returns. Reboot shows what outlasts a
 * restart, and WaitForServer has to come before a check that rests on a reply. SetResponder puts
 * chosen replies in place of the server's, while AdvanceCalendar moves the date that the daily
 * rules go by.
 */
#include "core/boot/data_conflict_panels.h"
#include "core/record/account_level.h"
#include "core/record/record_wire.h"
#include "core/scene_names.h"
#include "engine/base/counts.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "engine/text/md5.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/feedback/stage_feedback_manager.h"
#include "support/game_test.h"

namespace {

TEST(AccountLevelCurve, CarriesExperienceOverSeveralLevels) {
    // Level 1 costs 102.4 and level 2 costs 345.6: a gain of 500 pays both and leaves 52 at level
    // 3. Reaching the cost exactly already raises the level, and a negative gain changes nothing.
    const struct {
        float gained;
        int level;
        float exp;
    } cases[] = {{-5, 1, 0}, {100, 1, 100}, {102.4f, 2, 0}, {200, 2, 97.6f}, {500, 3, 52}};
    for (const auto& expected : cases) {
        // Each case needs a fresh account, since Add builds on the level and experience already
        // held.
        AccountLevel account;
        account.Add(expected.gained);
        EXPECT_EQ(account.level, expected.level) << expected.gained;
        EXPECT_NEAR(account.exp, expected.exp, 0.01f) << expected.gained;
    }
}

TEST(Versions, CompareNumberByNumber) {
    const struct {
        const char *first, *second;
        // 1 when the first is newer, -1 when the second is, 0 when they are equal. A missing part
        // counts as 0, so "1.1" equals "1.1.0"; compared as text, "1.0.9" would wrongly beat
        // "1.0.10".
        int newer;
    } cases[] = {{"1.0.9", "1.0.10", -1},
                 {"1.1", "1.1.0", 0},
                 {"1.10", "1.9.5", 1},
                 // A letter counts by its distance from "0" as a digit does: "1b" is 10 + 50.
                 {"1.0.1", "1.0.1b", -1},
                 {"1.0.60", "1.0.1b", 0},
                 {"1.0.1b", "1.0.61", -1},
                 // Past an int the numbers stop rather than wrap.
                 {"1.99999999999999999999", "1.2147483647", 1},
                 {"1.0", "1.-99999999999999999999", 1}};
    for (const auto& expected : cases) {
        EXPECT_EQ(PlayerInfo::VersionCompare(expected.first, expected.second), expected.newer)
            << expected.first << " " << expected.second;
    }
}

TEST(ConflictScreen, ShortensNumbers) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1500, "1.5K"}, {150'400, "150K"}, {2'500'000, "2.5M"}, {2'000'000'000, "2B"}};
    // 150,400 loses its fraction and becomes 150K, while 1500 keeps one decimal.
    for (const auto& [number, text] : cases) EXPECT_EQ(DataConflictComparisonPanel::SetNumber(number), text);
}

using Record = GameTest;

TEST_F(Record, SignsItsUploadWithGemsCoinsAndIds) {
    const WebRequest request =
        RecordWire::SaveRequest({.uid = "abc", .player_id = "77", .playerCoins = 1500, .playerGems = 20});
    EXPECT_TRUE(request.url.ends_with("/api//player/save"));
    // The signed text joins gems 20, coins 1500, a fixed 4, the player id 77 and the uid abc with
    // nothing between them, so their order matters.
    EXPECT_EQ(request.Field("sig"), Md5Hex("201500477abc"));
    // Adding or dropping a field of the upload changes this count.
    EXPECT_EQ(request.form.size(), 32u);
}

TEST_F(Record, CountersAndListsFollowTheirRules) {
    LoadScene(
        "[{name: First, PlayerInfo: {revivalToken: 999, avatar: 'a5,a1,a2,a5'}}, {name: Second, PlayerInfo: {}}]");
    PlayFrames();
    // With two records in a scene, the second one's component is gone after a few frames and
    // Player() is the first.
    EXPECT_FALSE(FindObject("Second")->Get<PlayerInfo>());

    Player().AddPlayerRevivalToken(2);
    Player().AddPlayerRevivalToken(2);
    // The limit is checked before adding: 999 takes both tokens and becomes 1001. The next two
    // find it reached and turn into coins at 30,000 each.
    EXPECT_EQ(Player().revivalToken, 1001);
    Player().SetCurrencyUsed(GlobalEnum::CurrencyType::Gems, 3);
    // Those two tokens are the 60,000 coins. Spending 3 gems out of none leaves 0, not -3.
    EXPECT_EQ(Player().GetCurrency(), "60000,0");
    Player().SetKeys(GlobalEnum::GachaCurrencyType::Coins, 4);
    EXPECT_EQ(Player().GetKeys(), "0,4");
    Player().RemoveAvatar("a5");
    // Only the first a5 is replaced, by a1; the list keeps its length and its later a5.
    EXPECT_EQ(Player().avatar, "a1,a1,a2,a5");
}

// 2,147,483,000 gems and the first 500-gem pack once made -2,147,483,296.
TEST_F(Record, EveryCountStopsAtTheEndsOfItsRange) {
    using GlobalEnum::CurrencyType;
    using GlobalEnum::GachaCurrencyType;
    constexpr int most = Counts::kMost;
    LoadScene("[{name: Record, PlayerInfo: {playerGems: 2147483000, playerCoins: 5, revivalToken: 1000}}]");
    PlayFrames();
    PlayerInfo& record = Player();
    record.SetCurrencyAdd(CurrencyType::Gems, 1000);  // paid double, as a first purchase
    record.AddPlayerRevivalToken(100'000);            // turned into 3,000,000,000 coins
    record.SetKeys(GachaCurrencyType::SilverKey, most);
    record.SetKeys(GachaCurrencyType::SilverKey, most);
    // Taking keys from an empty count must leave 0.
    record.SetKeys(GachaCurrencyType::GoldKey, -5);
    record.SetScollAdd(most, 1, most);
    // The arguments are weapon, armor and boots scrolls. Armor stays at 1 while the other two are
    // full, so each count stops by itself.
    record.SetScollAdd(most, 0, 1);
    record.AddSkillGem(most);
    record.AddSkillGem(most);
    record.AddEnergy(most);
    record.AddEnergy(most);
    // Floats just below 2^31 lie 128 apart, so essence has to stop at 2,147,483,520, the largest
    // that still fits the cast to int below.
    record.AddPlayerEssence(3e9f);
    record.UsePlayerRevivalToken(5000);
    const std::tuple<const char*, int, int> counts[] = {{"coins", record.playerCoins, most},
                                                        {"gems", record.playerGems, most},
                                                        {"silver keys", record.silverKey, most},
                                                        {"gold keys", record.goldKey, 0},
                                                        {"tokens", record.revivalToken, 0},
                                                        {"skill gems", record.skillGem, most},
                                                        {"energy", record.playerEnergy, most},
                                                        {"essence", static_cast<int>(record.essence), 2147483520},
                                                        {"weapon scrolls", record.weaponScroll, most},
                                                        {"armor scrolls", record.armorScroll, 1},
                                                        {"boots scrolls", record.accScroll, most}};
    for (const auto& [name, held, wanted] : counts) EXPECT_EQ(held, wanted) << name;

    // Spending the most there is, and more, leaves nothing rather than wrapping the other way.
    record.SetCurrencyUsed(CurrencyType::Coin, std::numeric_limits<int>::min());
    // Subtracting the lowest int from a full count would overflow, so the count stays at its top.
    EXPECT_EQ(record.playerCoins, most);
    record.SetCurrencyUsed(CurrencyType::Coin, most);
    // The first spending already leaves 0; this one must not go below it.
    record.SetCurrencyUsed(CurrencyType::Coin, most);
    EXPECT_EQ(record.playerCoins, 0);

    AccountLevel top{.level = most};
    // At the highest level, experience for further levels must not wrap the level round.
    top.Add(1e9f);
    EXPECT_EQ(top.level, most);
}

TEST_F(Record, AClaimedTrialStaysClaimedOnTheServer) {
    Boot();
    Player().UpdatingTrialData("whip", "2");
    // A later "1" does not undo the "2" of a claimed trial. In trialStatus the statuses stand in
    // the order in which the codes were first reported, whip before ball.
    Player().UpdatingTrialData("whip", "1");
    Player().UpdatingTrialData("ball", "1");
    EXPECT_EQ(Player().trialStatus, "2,1");
    Reboot();
    Player().GetTrialStatus();
    WaitForServer();
    // Stops here on a wrong size, because the loop below would pass on an empty list.
    ASSERT_EQ(Player().trialMode.size(), 2u);
    for (const auto& trial : Player().trialMode) EXPECT_EQ(trial._TrialStatus, trial._TrialCode == "whip" ? "2" : "1");

    // Of the wrong kinds, the lists would read as no trials at all.
    Network::SetResponder(
        [](const WebRequest&) { return WebReply::WithStatus(200, R"({"msg":"200","trc":[],"sts":{"a":1}})"); });
    Player().GetTrialStatus();
    WaitForServer();
    // A reply whose lists are of the wrong kinds is dropped whole, and the earlier statuses stay.
    EXPECT_EQ(Player().trialStatus, "2,1");
    EXPECT_EQ(Player().trialMode.size(), 2u);

    Network::SetResponder(
        [](const WebRequest&) { return WebReply::WithStatus(200, R"({"msg":"200","trc":"a,b","sts":"1"})"); });
    Player().GetTrialStatus();
    WaitForServer();
    EXPECT_EQ(Player().trialMode.size(), 1u) << "a code without a status is left out";
}

// The save of a cleared trial is lost on the way, or answered with a 200 that is not the server's word.
TEST_F(Record, ATrialStatusTheServerMissedIsKeptAndSentAgain) {
    Boot();
    for (const WebReply& lost : {WebReply::Unreachable(), WebReply::WithStatus(200, "<html>")}) {
        SCOPED_TRACE(lost.text);
        // Each round uses its own trial, so the second cannot pass on what the first one stored.
        const std::string code = lost.text.empty() ? "whip" : "ball";
        Network::SetResponder([lost](const WebRequest&) { return lost; });
        Player().UpdatingTrialData(code, "1");
        WaitForServer();
        // An empty responder lets the usual server answer again, so the status kept on the device
        // can now be sent.
        Network::SetResponder({});
        Reboot();
        Player().GetTrialStatus();
        WaitForServer();
        const auto trial = std::ranges::find(Player().trialMode, code, &PlayerInfo::TrialMode::_TrialCode);
        ASSERT_NE(trial, Player().trialMode.end());
        EXPECT_EQ(trial->_TrialStatus, "1");
    }
    // Sent again, the server has them all.
    Prefs::DeleteKey("trial_unsent");
    // With the unsent entry deleted, that store can no longer fill in for a status the server
    // lacks.
    Player().GetTrialStatus();
    WaitForServer();
    EXPECT_EQ(Player().trialStatus, "1,1");
}

TEST_F(Record, TheServerAcceptsItsReports) {
    Boot();
    Player().stageFeedbackManager = Object::Create("Votes")->Add<StageFeedbackManager>();
    // A liked vote is sent as upp 1 and dwn 0, and isWon as res, as the logged JSON below shows.
    Player().stageFeedbackManager->playerFeedbackData.stageFeedbacks = {{.stageNumber = 3, .isLiked = 1, .isWon = 1}};
    Player().SendFeedback();
    Player().CallAnalytics(GlobalEnum::StageMode::ExtremeMode, "12");
    WaitForServer();
    EXPECT_TRUE(Logged(R"(Feedback JSON : {"stageFeedbacks":[{"upp":1,"dwn":0,"stg":3,"res":1}]})"));
    for (const char* line : {"Feedback Success : ", "Analytic Success : ", "Reward Version Success : "}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

TEST_F(Record, TheChallengeKeepsItsStateForADayAndStartsTheNextAfresh) {
    Boot();
    Player().CheckDay();
    Player().SetChallengeRewardStatusLocal("2");
    Player().SetChallengeRewardStage("", "", "3");
    Reboot();
    Player().CheckDay();
    // Joining the two texts checks both at once: claimed status "2", then progress "3".
    EXPECT_EQ(Player().localChallengeReward + Player().progressChallengeReward, "23");

    const auto yesterdays = MakeShared<ChallengeModeEffectData>();
    Find<ChallengeModeManager>()->activeEffect.push_back(yesterdays);
    // The game keeps running over the change of day here, unlike in the next test, which restarts
    // it.
    AdvanceCalendar(24 * 3600);
    PlayFrames();
    Player().CheckDay();
    EXPECT_EQ(Player().localChallengeReward + Player().progressChallengeReward, "00");
    // Searches for yesterday's pointer instead of expecting an empty list, so that effects of the
    // new day do not matter.
    EXPECT_EQ(std::ranges::count(Find<ChallengeModeManager>()->activeEffect, yesterdays), 0);
}

TEST_F(Record, AClockSetBackKeepsTheChallengeOfTheDayItLeft) {
    Boot();
    Player().CheckDay();
    Player().SetChallengeRewardStatusLocal("3");
    Player().SetChallengeRewardStage("", "", "3");
    for (const double back : {-24 * 3600.0, -365 * 24 * 3600.0}) {
        SCOPED_TRACE(back);
        // The clock has to move before the restart, so that the game starts on the earlier day.
        AdvanceCalendar(back);
        Reboot();
        Player().CheckDay();
        EXPECT_EQ(Player().localChallengeReward + Player().progressChallengeReward, "33");
        // Undoes the shift so that the year is counted from the day of the claims and not from the
        // day before it.
        AdvanceCalendar(-back);
    }
    // Back on the day of the claims, and then on the next.
    Reboot();
    Player().CheckDay();
    EXPECT_EQ(Player().localChallengeReward + Player().progressChallengeReward, "33");
    AdvanceCalendar(24 * 3600);
    Reboot();
    Player().CheckDay();
    // Keeping the state under an earlier date must not hold it for good: the day after the claims
    // still clears it.
    EXPECT_EQ(Player().localChallengeReward + Player().progressChallengeReward, "00");
}

TEST_F(Record, TheDevelopersResetReachesTheServer) {
    Boot(Account::Veteran);
    Player().ResetPlayer();
    // Clears the messages of the boot, so the success expected below has to come from the reset's
    // own upload. It stands before the wait because that wait brings the answer.
    log.clear();
    WaitForServer();
    WaitForScene(SceneName::_essential);
    EXPECT_TRUE(Logged("SAVE API SUCCESS: "));
    EXPECT_EQ(Player().GetCurrency(), "100000,1000");
    // The veteran's items are gone and a single one is left.
    EXPECT_EQ(Player().equipmentInventory.size(), 1u);
    EXPECT_EQ(Player().tutorial, 14);
}

}  // namespace
