/*
 * Checks the server's player, score, leaderboard, vote and analytics endpoints by sending real
 * HTTP requests and reading the stored state back. Most tests save through a signed form and then
 * compare a load, a new login or a rendered page with what was sent, which also shows that a
 * refused save left nothing behind. The fixture gives each test an empty data folder and a
 * logged-in device-a; a further login switches the player for the requests that follow. Tests that
 * depend on time move the fixture's clock, which the running server reads.
 */
#include "server_test.h"

namespace {

class ProgressTest : public ServerTest {
protected:
    // The count sets the length of the lists in the reply: with "3" they come back as three
    // entries, the stages without a record filled with zeros.
    Json LoadStages(const std::string& count) { return Signed("/api//score/loads", {{"tsg", count}}, {"tsg"}).Body(); }

    // The stage goes out as both stg and sgm, though only stg is signed. cwd is fixed at "2,0", so
    // a three-stage load after such a save has to show "2,0,0".
    Response SaveStage(const std::string& stage, const std::string& status, const std::string& kills) {
        return Signed("/api//score/saves",
                      {{"stg", stage}, {"sgm", stage}, {"sts", status}, {"kil", kills}, {"cwd", "2,0"}},
                      {"stg", "sts", "kil"});
    }

    Response Compete(const std::string& name, const std::string& stage, const std::string& kills) {
        return Signed("/api/score/saves_event", {{"nck", name}, {"stg", stage}, {"sts", "3"}, {"kil", kills}},
                      {"stg", "sts", "kil"});
    }
};

Json Item(const std::string& id, int used) {
    return {{"eqId", id}, {"eqLevel", 1}, {"eqRarity", 1}, {"eqRating", 0}, {"isUsed", used}};
}

}  // namespace

TEST_F(ProgressTest, ANewAccountEqualsANewGame) {
    const Json record = Login();
    // The exact size makes a field that is added or dropped fail here. Numbers also travel as
    // strings, so the values below are compared as text.
    EXPECT_EQ(record.size(), 35);
    for (const Json& value : record) EXPECT_TRUE(value.is_string());
    const Fields compared = {{"uid", uid},   {"glk", "0"},           {"gem", "0"},
                             {"alv", "1,0"}, {"plv", "1,1,0,0,0,0"}, {"ple", "100"}};
    for (const auto& [name, value] : compared) EXPECT_EQ(record[name], value);

    EXPECT_EQ(Signed("/api/player/load_equipment").Body()["inventoryEquipments"],
              Json::array({Item("eq_weapon_biker_bat", 1)}));
    EXPECT_EQ(Signed("/api/player/date_equipment").text, "0");
    EXPECT_EQ(Signed("/api/player/load_achievement").text, "{}");
    EXPECT_EQ(LoadStages("3"), Json::parse(R"({"msg":"200", "tsg":3, "lsg":1, "sts":1, "kil":"0,0,0", "cwd":"0,0,0",
                                               "lse":1, "stm":1, "ktm":"0,0,0", "ctm":"0,0,0"})"));
    EXPECT_NE(Login("device-b")["pid"], record["pid"]);
}

TEST_F(ProgressTest, SavesMergeAndComeBackUnchangedAfterARestart) {
    const std::string name = "Zoë & +100% '\"";
    SaveRecord({{"nck", name}, {"alv", "3,12.50"}, {"trl", "9"}, {"ece", "1E+07"}});
    // This save names neither nck nor trl, so finding them after the restart proves that fields
    // are merged and the record is not replaced. gem goes from the helper's default of 20 to 7.
    SaveRecord({{"gem", "7"}, {"rvt", "3"}});
    Signed("/api/player/save_achievement", {{"ach", R"({"_piggyKill":5,"_dailyClaimed":"1,0"})"}});
    // Only _piggyKill is sent again: the result must hold the new 6 beside the earlier
    // _dailyClaimed. The array after it is valid JSON but not an object, and is refused.
    Signed("/api/player/save_achievement", {{"ach", R"({"_piggyKill":6})"}});
    EXPECT_EQ(Signed("/api/player/save_achievement", {{"ach", "[1]"}}).status, 400);

    Start();
    const Json record = Login();
    const Fields kept = {{"nck", name}, {"alv", "3,12.50"}, {"trl", "9"}, {"ece", "1E+07"}, {"gem", "7"}, {"rvt", "3"}};
    for (const auto& [field, value] : kept) EXPECT_EQ(record[field], value);
    EXPECT_EQ(Signed("/api/player/load_achievement").text, R"({"_dailyClaimed":"1,0","_piggyKill":6})");
}

// A count that wrapped around, or any other out of its range, would be handed back at the next login as it stands.
TEST_F(ProgressTest, ARecordWithACountOutOfRangeIsRefusedWhole) {
    SaveRecord({{"gem", "2147483000"}, {"ece", "12.5"}, {"alv", "3,12.5"}});
    // The first value is what 2147483000 + 1000 becomes in 32 bits: 2147484000 - 4294967296 =
    // -2147483296. The next is one above the largest signed 32-bit number.
    const std::pair<const char*, const char*> wrong[] = {{"gem", "-2147483296"}, {"gem", "2147483648"}, {"cin", "-1"},
                                                         {"ple", "99999999999"}, {"wsc", "1.5"},        {"ece", "-1"},
                                                         {"ece", "3e9"},         {"ece", "nan"},        {"alv", "3,-1"},
                                                         {"alv", "-1,0"},        {"alv", "3"},          {"alv", "x,1"}};
    for (const auto& [field, value] : wrong) {
        EXPECT_EQ(SaveRecord({{"nck", "Changed"}, {field, value}}).status, 400) << field << " " << value;
    }
    // The top of the range must still pass: 2147483647 is the largest signed 32-bit integer, and
    // 2147483520 the largest float below 2^31.
    EXPECT_EQ(SaveRecord({{"gem", "2147483647"}, {"ece", "2147483520"}}).status, 200);
    const Json record = Login();
    // Each refused save also carried the name "Changed", so the old name shows that its good
    // fields were not written either.
    EXPECT_EQ(record["nck"], "PAVO");
    EXPECT_EQ(record["gem"], "2147483647");
    EXPECT_EQ(record["ece"], "2147483520");
    EXPECT_EQ(record["alv"], "3,12.5");
}

TEST_F(ProgressTest, KeepsAThousandItemsAndRefusesABrokenInventory) {
    Json inventory;
    for (int i = 0; i < 1000; ++i) inventory["inventoryEquipments"].push_back(Item("eq_item_" + std::to_string(i), 0));
    EXPECT_EQ(Signed("/api/player/save_equipment", {{"eqp", inventory.dump()}}).text, std::to_string(mondayNoon));

    // With the clock an hour on, a refused save that still touched the date would no longer read
    // as mondayNoon at the end.
    now += hour;
    // A reader that recursed once for each bracket could run out of stack on this depth, and take
    // the test's process with it, since the server runs inside it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& broken : {std::string("{"), std::string("{}"), R"({"inventoryEquipments":)" + deep + "}",
                                      std::string(R"({"inventoryEquipments":[{"eqId":7}]})")}) {
        EXPECT_EQ(Signed("/api/player/save_equipment", {{"eqp", broken}}).status, 400);
    }
    EXPECT_EQ(Signed("/api/player/load_equipment").Body(), inventory);
    EXPECT_EQ(Signed("/api/player/date_equipment").text, std::to_string(mondayNoon));
}

TEST_F(ProgressTest, TheLastStageSaveOfEachModeWins) {
    SaveStage("3", "1", "50,60");
    // The later save wins although its stage is lower, so lsg ends at 2. The extm save below fills
    // only lse, stm, ktm and ctm, and the refused save of stage 4 changes nothing.
    SaveStage("2", "3", "50,70");
    Signed("/api//score/extm_saves", {{"sgm", "1"}, {"stm", "3"}, {"ktm", "9"}, {"ctm", "1"}}, {"sgm", "stm", "ktm"});
    EXPECT_EQ(SaveStage("4", "3", "50,x").status, 400);
    EXPECT_EQ(LoadStages("3"), Json::parse(R"({"msg":"200", "tsg":3, "lsg":2, "sts":3, "kil":"50,70,0", "cwd":"2,0,0",
                                               "lse":1, "stm":3, "ktm":"9,0,0", "ctm":"1,0,0"})"));
}

TEST_F(ProgressTest, CourageRecordsArePaddedToTheStageCount) {
    Signed("/api//courage/save", {{"sts", "2"}, {"kil", "310-120-0"}, {"rwd", "3-1-0"}}, {"sts"});
    EXPECT_EQ(Signed("/api//courage/save", {{"sts", "0"}, {"kil", "310"}, {"rwd", "0-0-0"}}, {"sts"}).status, 400);
    // Two stages are asked for and one was saved, so sts gains a "0" and the dashed groups gain a
    // "0-0-0".
    EXPECT_EQ(Signed("/api//courage/load", {{"tsg", "2"}}, {"tsg"}).Body(),
              Json::parse(R"({"msg":"200", "tsg":2, "sts":"2,0", "kil":"310-120-0,0-0-0", "rwd":"3-1-0,0-0-0"})"));
}

TEST_F(ProgressTest, TheStageLeaderboardRanksScoresAndEscapesNames) {
    SaveStage("2", "3", "900,70");
    Login("device-b");
    SaveRecord({{"nck", "<script>"}});
    // The ranking for stage 2 takes the second number of kil: 80 beats 70, although the other
    // player has 900 against 10 on the first stage.
    SaveStage("2", "3", "10,80");

    // pid now belongs to device-b, so "(you)" has to stand in the row of the escaped name.
    const std::string page = Get("/www/leaderboard/?pid=" + pid + "&stage=2").text;
    EXPECT_TRUE(Contains(page, "<td>1</td> <td>&lt;script&gt; (you)</td> <td>80</td>")) << page;
    EXPECT_TRUE(Contains(page, "<td>2</td> <td>PAVO</td> <td>70</td>"));
    EXPECT_TRUE(Contains(Get("/www/leaderboard/?pid=&stage=3").text, "No scores yet"));
}

TEST_F(ProgressTest, TheCompetitionKeepsTheBestScoreOfItsRound) {
    const std::string page = "/www//leaderboard/competition/?pid=" + pid;
    Compete("A&B", "1", "345");
    Compete("A&B", "1", "12");
    EXPECT_EQ(Compete("A&B", "9", "999").status, 404);
    // Six days after Monday noon is Sunday noon, still in the same round; one more day reaches the
    // next Monday and an empty table.
    now += 6 * day;
    EXPECT_TRUE(Contains(Get(page).text, "<td>A&amp;B (you)</td> <td>345</td>"));
    now += day;
    EXPECT_TRUE(Contains(Get(page).text, "No scores yet"));
}

TEST_F(ProgressTest, TakesReports) {
    const std::string votes = R"({"stageFeedbacks":[{"upp":1,"dwn":0,"stg":1,"res":1}]})";
    EXPECT_EQ(Signed("/admin/vote/save", {{"jsn", votes}}).status, 200);
    EXPECT_EQ(Signed("/admin/vote/save", {{"jsn", R"({"stageFeedbacks":[{"upp":1}]})"}}).status, 400);
    const std::string answers = R"([{"cat":"GNQ","qst":1,"asw":"2"},{"cat":"GNQ","qst":2,"asw":"1990"}])";
    EXPECT_EQ(Signed("/admin/demographic/answer_save", {{"lan", "ind"}, {"asw", answers}}).status, 200);
}

// Analytics come unsigned, so each name that is not the game's would be a counter more for good.
TEST_F(ProgressTest, CountsOnlyTheGamesAnalytics) {
    // The accepted names end in a plain number, tried at both ends with 1 and 1000. 0 and 1001 lie
    // just outside, and "012" or a trailing space would be a second spelling of a valid name.
    const std::pair<std::string, long> names[] = {
        {"c_ns_1", 200},    {"c_es_12", 200},   {"c_ns_1000", 200}, {"c_ns_0", 400},
        {"c_ns_1001", 400}, {"c_ns_012", 400},  {"c_es_-1", 400},   {"c_ns_", 400},
        {"c_xs_1", 400},    {"made-up-1", 400}, {"", 400},          {"c_ns_1 ", 400},
    };
    for (const auto& [name, status] : names) {
        EXPECT_EQ(Post("/api/analytics/save", {{"gid", "4"}, {"typ", "1"}, {"nme", name}}).status, status) << name;
    }
}
