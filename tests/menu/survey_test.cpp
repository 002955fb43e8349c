/*
 * Checks how the survey's answers are validated, stored on the device and uploaded. The answers
 * are saved as JSON in a file whose name the preferences keep under the survey's key, so the tests
 * reach the file through that key. Two flags in the stored data mark how far they have come:
 * submited for answers the player has confirmed, submitedAPI once the server has replied.
 */
#include "core/record/player_data.h"
#include "core/record/record_prefs.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/records.h"
#include "menu/menu_test.h"
#include "menu/survey/demography_manager.h"
#include "menu/survey/local_data.h"
#include "menu/survey/local_data_demography.h"

namespace {

using Wildmarch::Common::LocalData;
using Wildmarch::Common::LocalDataDemography;

class SurveyTest : public MenuTest {
protected:
    // Reads through the key, so it follows the name even after a save has replaced it. The result
    // can be empty and has to be tested before use.
    static std::optional<DemographyData> Stored() {
        return LocalData::LoadDataToLocal<DemographyData>(LocalDataDemography::kSaveKey);
    }
};

TEST_F(SurveyTest, TheYearMustLieBetween1975And2016) {
    // Both ends are allowed. A half-typed year such as 19 and an empty field are refused like a
    // year out of range.
    for (const auto& [year, allowed] : std::vector<std::pair<std::string, bool>>{
             {"1975", true}, {"2016", true}, {"1974", false}, {"2017", false}, {"19", false}, {"", false}}) {
        EXPECT_EQ(DemographyManager::AllowYearSelected(year), allowed) << year;
    }
}

TEST_F(SurveyTest, ConfirmingStoresTheAnswersUnsentUnderARandomName) {
    BootMenu();
    // Drops any name the boot left under the key, so that the status starts out false and the save
    // below has to make up a new name.
    Prefs::DeleteKey(LocalDataDemography::kSaveKey);
    EXPECT_FALSE(LocalDataDemography::DemographyStatus());
    Open("Demography");
    DemographyManager& survey = *Find<DemographyManager>();
    PlayFrames(2);
    EXPECT_FALSE(survey.btnComfirm->interactable);
    survey.SelectGender("2");
    survey.SaveDataDemography(survey.gender, "1990", true);
    PlayFrames(2);
    EXPECT_FALSE(Scenes::IsLoaded("Demography"));

    const std::string name = Prefs::GetString(LocalDataDemography::kSaveKey);
    EXPECT_EQ(name.size(), 10u);
    EXPECT_TRUE(std::ranges::all_of(name, [](char c) { return c >= 'a' && c <= 'z'; }));
    // Compares the raw text, so field order and spacing count too. The gender is stored as
    // question 1 and the year as question 2, both as strings.
    EXPECT_EQ(Files::Read(Files::DataPath(name + ".save")),
              R"({"sendData":[{"cat":"GNQ","qst":1,"asw":"2"},{"cat":"GNQ","qst":2,"asw":"1990"}],)"
              R"("submited":true,"submitedAPI":false})");
    EXPECT_TRUE(LocalDataDemography::DemographyStatus());
    EXPECT_FALSE(LocalDataDemography::DemographyStatusAPI());
}

TEST_F(SurveyTest, ANameThatIsNoPlainNameOrTheRecordsGivesWayToANewOne) {
    BootMenu();
    const std::string record = Prefs::GetString(RecordPrefs::kSaveDataPath);
    // In turn a path that leads out of the data folder, a name of 300 letters, and the name of the
    // player's own record, which a save would overwrite.
    for (const std::string& name : {std::string("../escape"), std::string(300, 'a'), record}) {
        Prefs::SetString(LocalDataDemography::kSaveKey, name);
        LocalData::SaveDataToLocal(LocalDataDemography::kSaveKey, DemographyData{.submited = true});
        EXPECT_EQ(Prefs::GetString(LocalDataDemography::kSaveKey).size(), 10u);
        EXPECT_TRUE(LocalDataDemography::DemographyStatus()) << name;
        EXPECT_NE(Prefs::GetString(LocalDataDemography::kSaveKey), record);
    }
    // Still readable as player data, so the survey was not written over it.
    EXPECT_TRUE(Records::Load<PlayerData>(Files::DataPath(record + ".save")));
}

TEST_F(SurveyTest, AnyReplyCountsAsSentAndTheAnswersAreRenumbered) {
    BootMenu();
    // The third answer has a foreign category and repeats question 7. Numbering goes by position,
    // so it comes back as question 3 in category GNQ.
    LocalData::SaveDataToLocal(
        LocalDataDemography::kSaveKey,
        DemographyData{
            .sendData = {{.qst = 1, .asw = "1"}, {.qst = 7, .asw = "2001"}, {.cat = "X", .qst = 7, .asw = "3"}},
            .submited = true});
    WebRequest sent;
    // Other screens of the menu talk to the server meanwhile.
    Network::SetResponder([&](const WebRequest& request) {
        if (request.url.ends_with("demographic/answer_save")) sent = request;
        // The empty body is enough for the answers to be marked as sent.
        return WebReply::WithStatus(200, "");
    });
    LocalDataDemography::SaveDemographyToAPI();
    WaitForServer();
    EXPECT_TRUE(sent.url.ends_with("demographic/answer_save"));
    EXPECT_EQ(sent.Field("lan"), "ind");
    EXPECT_EQ(sent.Field("pid"), Player().player_id);
    EXPECT_EQ(sent.Field("uid"), Player().uid);
    EXPECT_EQ(sent.Field("sig"), Player().Signature()) << "the server takes the answers only from the player's device";
    // The asw field is itself a JSON array in text form, so it is parsed before its second answer
    // is read.
    EXPECT_EQ(Json::Parse(sent.Field("asw"))[1]["asw"].AsString(), "2001");
    const std::optional<DemographyData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->submitedAPI);
    ASSERT_EQ(stored->sendData.size(), 3u);
    EXPECT_EQ(stored->sendData[2].qst, 3);
    EXPECT_EQ(stored->sendData[2].cat, "GNQ");
}

TEST_F(SurveyTest, AFailedUploadKeepsTheAnswersForTheNextSave) {
    BootMenu();
    LocalData::SaveDataToLocal(LocalDataDemography::kSaveKey,
                               DemographyData{.sendData = {{.qst = 1, .asw = "1"}}, .submited = true});
    Network::SetFault(NetworkFault::Down);
    LocalDataDemography::SaveDemographyToAPI();
    Play(10);
    WaitForServer();
    EXPECT_FALSE(LocalDataDemography::DemographyStatusAPI());
    Network::SetFault(NetworkFault::None);
    // The upload is not called again here: saving the player's nickname has to set off the second
    // try by itself.
    Player().SavePlayerNickname("SENDIT");
    Play(2);
    WaitForServer();
    EXPECT_TRUE(LocalDataDemography::DemographyStatusAPI());
}

TEST_F(SurveyTest, ADamagedFileReadsAsNoAnswer) {
    BootMenu();
    // Overwrites the file the key points to, so the name is valid and only the parsing can fail.
    Files::Write(Files::DataPath(Prefs::GetString(LocalDataDemography::kSaveKey) + ".save"), "{not json");
    EXPECT_FALSE(LocalDataDemography::DemographyStatus());
    EXPECT_FALSE(LocalDataDemography::DemographyData());
}

}  // namespace
