#include <filesystem>
#include <fstream>
#include <map>

#include "core/record/inventory_equipment.h"
#include "core/record/load_data_api.h"
#include "core/record/record_prefs.h"
#include "core/record/record_wire.h"
#include "engine/base/counts.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/device_id.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/storage/records.h"
#include "engine/text/culture.h"
#include "engine/text/dates.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace {

using GlobalEnum::CurrencyType;

class StartUp : public GameTest {
protected:
    // The device's culture is the machine's, and outlives the engine: the tests that follow expect the usual one.
    ~StartUp() override { Culture::SetDevice(Culture::Invariant().name); }

    // Stops short of the menu, whose own requests and pop-ups are not the subject here.
    void LoadRecord() {
        Launch();
        WaitForRecord();
    }
    void WaitForRecord() {
        WaitFor(RecordIsLoaded, "the record");
        WaitForServer();
    }
    static bool RecordIsLoaded() { return Player().isLoaded && !Player().IsLoadingEquipment(); }
    // A free account, loaded, that then earns coins while the server cannot be reached.
    void EarnCoinsOffline(int coins) {
        Prepare(Account::Free);
        LoadRecord();
        Network::SetFault(NetworkFault::Down);
        Player().SetCurrencyAdd(CurrencyType::Coin, coins);
    }
    void Reload(NetworkFault fault = NetworkFault::None) {
        Restart();
        Network::SetFault(fault);
        Launch();
        // Against a hanging server the menu's own reachability checks, 30 s each, never all come back.
        if (fault == NetworkFault::Hang) return WaitFor(RecordIsLoaded, "the record");
        WaitForRecord();
    }
    void Reconnect() { Player().Start(Player().LoadData()); }
    void Choose(std::string_view button) {
        WaitForText("Choose a Save");
        Tap(button);
        WaitForRecord();
    }
    // Starts again online. When `conflict` the player is asked, and takes `choice`.
    void RestartChoosing(bool conflict, std::string_view choice) {
        Restart();
        Launch();
        conflict ? Choose(choice) : WaitForRecord();
    }
    // Leaves only the device id and the server's database.
    void Reinstall() {
        Restart();
        for (const std::string& path : {SavePath(), EquipmentPath(), Files::DataPath("userStageStatus.dat")}) {
            Files::Delete(path);
        }
        Prefs::DeleteAll();
    }
    void GainItem() { Player().AddnewEquipment(EquipmentPlayer::Granted("eq_boots_flippers", 2)); }

    static std::string SavePath() { return Files::DataPath(Prefs::GetString(RecordPrefs::kSaveDataPath) + ".save"); }
    static std::string EquipmentPath() { return Files::DataPath("usedEquipmentData.dat"); }
    static int ItemCount() { return static_cast<int>(Player().equipmentInventory.size()); }
    static const PlayerData& ServerCopy() { return LoadDataAPI::instance->login; }

    // The game's files by name, read and written past Files, as a kill would leave them for the next start. The
    // server's database, which shares the folder, is left alone.
    using GameFiles = std::map<std::string, std::string>;
    static bool IsTheServers(const std::filesystem::path& path) {
        return path.filename().string().starts_with("server");
    }
    GameFiles GameFilesNow() const {
        GameFiles files;
        for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
            if (!entry.is_regular_file() || IsTheServers(entry.path())) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
        }
        return files;
    }
    void PutBack(const GameFiles& files) const {
        for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
            if (entry.is_regular_file() && !IsTheServers(entry.path())) std::filesystem::remove(entry.path());
        }
        for (const auto& [name, bytes] : files)
            std::ofstream(options.dataFolder + "/" + name, std::ios::binary) << bytes;
    }
};

constexpr int kFreeItems = 2, kVeteranItems = 8;

// Another device of the same account, saving to the server.
Routine SaveFromElsewhere(PlayerData record) { co_await Http::Post(RecordWire::SaveRequest(record)); }

// Coins are not among what the conflict screen compares, so nothing there would show their loss.
TEST_F(StartUp, CoinsWhoseUploadFailedOutlastTheNextStartAndAreSent) {
    EarnCoinsOffline(250);
    WaitForServer();
    EXPECT_TRUE(Logged("SAVE API FAILED"));
    EXPECT_EQ(Prefs::GetInt(RecordPrefs::kRecordUnsent), 1);

    Reload();
    EXPECT_EQ(Player().playerCoins, 9250);
    EXPECT_FALSE(Player().onOffline);
    EXPECT_EQ(Prefs::GetInt(RecordPrefs::kRecordUnsent), 0) << "the upload that followed was confirmed";
    Reload();
    EXPECT_EQ(ServerCopy().playerCoins, 9250);
    EXPECT_EQ(Player().playerCoins, 9250);
}

TEST_F(StartUp, AnUploadWhoseAnswerWasLostCountsAsTheDevicesOwnCopy) {
    // The conflict screen still compares what it always did, and opens where that differs.
    for (const bool gemsDiffer : {false, true}) {
        Prepare(Account::Free);
        LoadRecord();
        const int coins = Player().playerCoins;
        Network::SetLatency(5);
        Player().SetCurrencyAdd(CurrencyType::Coin, 250);
        Play(0.5f);
        // The server took it; its answer is still on the way.
        Reload(NetworkFault::Down);
        Player().SetCurrencyAdd(CurrencyType::Coin, 100);
        if (gemsDiffer) Player().SetCurrencyAdd(CurrencyType::Gems, 1);

        RestartChoosing(gemsDiffer, "Keep Device");
        EXPECT_EQ(ServerCopy().playerCoins, coins + 250) << gemsDiffer;
        EXPECT_EQ(Player().playerCoins, coins + 350) << gemsDiffer;
        Reload();
        EXPECT_EQ(ServerCopy().playerCoins, coins + 350) << gemsDiffer;
    }
}

TEST_F(StartUp, ALaterSaveFromElsewhereStillMeetsTheUsualConflictRules) {
    // With the compared values alike the server's copy is taken unasked, as ever; with them apart the player chooses.
    for (const bool gemsDiffer : {false, true}) {
        EarnCoinsOffline(250);
        WaitForServer();
        Network::SetFault(NetworkFault::None);
        PlayerData elsewhere = Player();
        elsewhere.playerCoins = 100;
        elsewhere.nickname = "Far";
        if (gemsDiffer) elsewhere.playerGems += 1;
        Player().Start(SaveFromElsewhere(elsewhere));
        WaitForServer();

        RestartChoosing(gemsDiffer, "Keep Cloud");
        EXPECT_EQ(Player().playerCoins, 100) << gemsDiffer;
        EXPECT_EQ(Player().nickname, "Far") << gemsDiffer;
    }
}

TEST_F(StartUp, ANewAccountIsTheSameOnlineAndOffline) {
    LoadRecord();
    const PlayerData online = Player();
    EXPECT_EQ(online, (PlayerData{.uid = DeviceId(), .player_id = online.player_id}));
    EXPECT_EQ(Prefs::GetString(RecordPrefs::kSaveDataPath).size(), 10u);

    Reinstall();
    Network::SetFault(NetworkFault::Down);
    LoadRecord();
    EXPECT_EQ(static_cast<PlayerData>(Player()), PlayerData{.uid = DeviceId()});
    EXPECT_EQ(Player().GetUsedPlayerEquipment().at(0)->eqId, EquipmentPlayer::kStarterWeaponId);
}

TEST_F(StartUp, EveryKindOfFailedLoginPlaysTheDevicesRecord) {
    Prepare(Account::Free);
    for (const auto fault : {NetworkFault::Down, NetworkFault::Hang, NetworkFault::Error, NetworkFault::Garbage}) {
        Reload(fault);
        EXPECT_TRUE(Player().onOffline);
        EXPECT_EQ(Player().playerCoins, 9000);
        EXPECT_EQ(ItemCount(), kFreeItems);
    }
}

// The login's reply for the record as the server would hold it, with `spoilt` in place of some of its members.
std::string LoginReplyFor(const Form& saved, const Json& spoilt = Json::Object()) {
    Json reply = Json::Object().Set("blk", "0").Set("sts", "1").Set("stage_lvl", "1").Set("eqp", "");
    reply.Set("equipments_lists", "");
    for (const FormField& field : saved) {
        if (field.name != "gid" && field.name != "sig") reply.Set(field.name, field.value);
    }
    for (int i = 0; i < spoilt.Count(); ++i) reply.Set(spoilt.Keys()[i], spoilt[i]);
    return reply.ToText();
}
std::string LoginReplyFor(const PlayerData& record, const Json& spoilt = Json::Object()) {
    return LoginReplyFor(RecordWire::SaveRequest(record).form, spoilt);
}

// A server that gives the login `login`, says that its equipment is the newer and answers its load with `inventory`,
// and answers nothing else.
void ServeEquipment(const std::string& login, const std::string& inventory) {
    Network::SetResponder([=](const WebRequest& request) {
        if (request.url.ends_with("player/login")) return WebReply::WithStatus(200, login);
        if (request.url.ends_with("player/date_equipment")) return WebReply::WithStatus(200, "4000000000");
        if (request.url.ends_with("player/load_equipment")) return WebReply::WithStatus(200, inventory);
        return WebReply::Unreachable();
    });
}

// Every change sends the whole record, and a server may take two of them in either order: the one it keeps here is
// the older, though it answered both.
TEST_F(StartUp, TwoSavesTheServerTookInTheOtherOrderLeaveTheNewerInPlay) {
    Boot(Account::Free);
    WaitForServer();
    std::optional<Form> keptByServer;
    Network::SetResponder([&keptByServer](const WebRequest& request) {
        if (!request.url.ends_with("player/save")) return WebReply::Unreachable();
        if (!keptByServer) keptByServer = request.form;
        return WebReply::WithStatus(200, R"({"msg":"200"})");
    });
    Network::SetLatency(1);
    Player().SetCurrencyAdd(CurrencyType::Coin, 100);
    Play(0.5f);
    Player().SetCurrencyAdd(CurrencyType::Coin, 50);
    WaitForServer();
    ASSERT_TRUE(keptByServer);

    Restart();
    ServeEquipment(LoginReplyFor(*keptByServer), "");
    Launch();
    WaitFor(RecordIsLoaded, "the record");
    EXPECT_FALSE(Player().onOffline);
    EXPECT_EQ(Player().playerCoins, 9150);
}

// Texts read from lists or objects would be empty, and the conflict screen would offer them as the server's record.
TEST_F(StartUp, ALoginReplyOfTheWrongKindsPlaysTheDevicesRecord) {
    Prepare(Account::Free);
    LoadRecord();
    const PlayerData device = Player();
    const std::string inventory = Records::ToJson(InventoryEquipment{Player().equipmentInventory}).ToText();
    for (const Json& spoilt : {Json::Object().Set("plv", Json::Array()), Json::Object().Set("alv", Json()),
                               Json::Object().Set("nck", Json::Object().Set("a", "b"))}) {
        Restart();
        ServeEquipment(LoginReplyFor(device, spoilt), inventory);
        Launch();
        WaitFor(RecordIsLoaded, "the record");
        EXPECT_TRUE(Player().onOffline) << spoilt.ToText();
        EXPECT_EQ(static_cast<PlayerData>(Player()), device) << spoilt.ToText();
    }
}

// Nameless items of level 0 would replace the device's file.
TEST_F(StartUp, AnEquipmentLoadOfTheWrongKindsKeepsTheDevicesItems) {
    Prepare(Account::Free);
    LoadRecord();
    const std::string login = LoginReplyFor(Player());
    const std::string deviceFile = Files::Read(EquipmentPath()).value();
    const char* const spoilt[] = {
        R"({"inventoryEquipments":[{"eqId":[],"eqLevel":"x","eqRarity":"x","eqRating":"x","isUsed":"x"}]})",
        R"({"inventoryEquipments":[{"eqId":"eq_boots_flippers","eqLevel":"x","eqRarity":1,"eqRating":0,"isUsed":0}]})",
        R"({"inventoryEquipments":[{"eqLevel":1,"eqRarity":1,"eqRating":0,"isUsed":0}]})",
        R"({"inventoryEquipments":[7]})",
    };
    for (const char* inventory : spoilt) {
        Restart();
        ServeEquipment(login, inventory);
        Launch();
        WaitFor(RecordIsLoaded, "the record");
        EXPECT_FALSE(Player().onOffline);
        EXPECT_EQ(ItemCount(), kFreeItems) << inventory;
        EXPECT_TRUE(Files::Read(EquipmentPath()) == deviceFile) << "the device's file was replaced by " << inventory;
    }
}

TEST_F(StartUp, AChangeInTheLastMomentReachesTheFileAndTheServerInAnyCulture) {
    Prepare(Account::Free);
    LoadRecord();
    Culture::SetDevice("de-DE");
    Player().SetCurrencyAdd(CurrencyType::Gems, 5);
    Player().AddExp(0.5f);
    Reload();
    EXPECT_EQ(ServerCopy().playerGems, 105);
    EXPECT_EQ(Player().acc_lvl, "2,40.5");
}

TEST_F(StartUp, AChangeBeforeTheRecordIsLoadedDoesNotReplaceTheSave) {
    Prepare(Account::Free);
    Launch();
    Player().SetEnergy(3);
    WaitForRecord();
    EXPECT_EQ(Player().playerCoins, 9000);
}

TEST_F(StartUp, ADamagedSaveIsSetAsideAndTheServersCopyOffered) {
    Prepare(Account::Free);
    const std::string good = Files::Read(SavePath()).value();
    const std::optional<std::string> damages[] = {std::nullopt, "", good.substr(0, good.size() / 2),
                                                  Records::ToBinary(InventoryEquipment::Starter())};
    for (const std::optional<std::string>& damage : damages) {
        Restart();
        Files::Delete(SavePath() + ".unreadable");
        Files::Delete(SavePath());
        if (damage) Files::Write(SavePath(), *damage);
        Launch();
        Choose("Keep Cloud");
        EXPECT_EQ(Player().playerCoins, 9000);
        EXPECT_EQ(ItemCount(), kFreeItems);
        EXPECT_EQ(Files::Read(SavePath() + ".unreadable"), damage);
    }
}

TEST_F(StartUp, ADamagedSaveIsReplacedUnaskedWhenNothingDiffers) {
    LoadRecord();
    Player().SavePlayerNickname("Quill");
    Restart();
    Files::Write(SavePath(), "not a save");
    LoadRecord();
    EXPECT_EQ(Player().nickname, "Quill");
}

// The changes that the server lacks were in the file that was lost: the new account's defaults in its place must not
// be kept over the server's copy.
TEST_F(StartUp, ADamagedSaveDoesNotPassForChangesTheServerLacks) {
    LoadRecord();
    Player().SetCurrencyAdd(CurrencyType::Coin, 500);
    WaitForServer();
    Network::SetFault(NetworkFault::Down);
    Player().SetEnergy(50);
    WaitForServer();
    Restart();
    Files::Write(SavePath(), "not a save");
    LoadRecord();
    EXPECT_EQ(Player().playerCoins, 500);
    EXPECT_EQ(Player().playerEnergy, 100);
}

TEST_F(StartUp, AFullDiskIsLoggedAndLeavesTheLastSaveWhole) {
    Prepare(Account::Free);
    Network::SetFault(NetworkFault::Down);
    LoadRecord();
    const std::optional<std::string> saved = Files::Read(SavePath()), items = Files::Read(EquipmentPath());
    Files::SetDiskFull(true);
    Player().SetCurrencyAdd(CurrencyType::Coin, 10);
    GainItem();
    Play(1);
    EXPECT_TRUE(Logged("No space left on device"));
    EXPECT_EQ(Files::Read(SavePath()), saved);
    EXPECT_EQ(Files::Read(EquipmentPath()), items);
    // The menu's reconnect, which fails, takes the device's record again: it is the one in play, not the older file.
    Reconnect();
    WaitForRecord();
    EXPECT_EQ(Player().playerCoins, 9010);
    EXPECT_EQ(ItemCount(), kFreeItems + 1);

    Reload(NetworkFault::Down);
    EXPECT_EQ(Player().playerCoins, 9000);
    EXPECT_EQ(ItemCount(), kFreeItems);
    Player().SetCurrencyAdd(CurrencyType::Coin, 10);
    GainItem();
    Reload(NetworkFault::Down);
    EXPECT_EQ(Player().playerCoins, 9010) << "with room again, it saves";
    EXPECT_EQ(ItemCount(), kFreeItems + 1);
}

TEST_F(StartUp, APurchaseStoppedAtAnyStepOfItsSaveKeepsThePriceAndTheItemsOrNeither) {
    Prepare(Account::Free);
    LoadRecord();
    // As at the moment of a kill, the server has none of it yet.
    Network::SetFault(NetworkFault::Down);
    std::vector<GameFiles> stops;
    Files::SetBeforeWrite([&](const std::string&) { stops.push_back(GameFilesNow()); });
    Player().SetCurrencyUsed(CurrencyType::Coin, 100);
    GainItem();
    GainItem();
    Play(0.5f);
    Files::SetBeforeWrite({});
    stops.push_back(GameFilesNow());

    ASSERT_GT(stops.size(), 4u);
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        Restart();
        PutBack(stops[stop]);
        Launch();
        WaitForRecord();
        const bool paid = Player().playerCoins == 8900;
        EXPECT_EQ(Player().playerCoins, paid ? 8900 : 9000) << stop;
        EXPECT_EQ(ItemCount(), paid ? kFreeItems + 2 : kFreeItems) << stop;
        if (stop + 1 == stops.size()) EXPECT_TRUE(paid);
    }
}

TEST_F(StartUp, CoinsEarnedOfflineOutlastAnEmptyServerAccount) {
    Reload(NetworkFault::Down);
    Player().SetCurrencyAdd(CurrencyType::Coin, 10);
    Reload();
    EXPECT_EQ(Player().playerCoins, 10);
    EXPECT_NE(Player().player_id, "");
}

TEST_F(StartUp, AFailedReconnectKeepsTheRecord) {
    EarnCoinsOffline(500);
    Reconnect();
    WaitForRecord();
    EXPECT_TRUE(Player().onOffline);
    EXPECT_EQ(Player().playerCoins, 9500);
}

TEST_F(StartUp, AnInstallationThatBeganOfflineGetsItsPlayerIdOnReconnecting) {
    Reload(NetworkFault::Down);
    Player().SetCurrencyAdd(CurrencyType::Gems, 7);
    Network::SetFault(NetworkFault::None);
    Reconnect();
    WaitForRecord();
    Reload();
    EXPECT_EQ(ServerCopy().playerGems, 7);
}

TEST_F(StartUp, AnInstallationThatBeganOfflineAsksBeforeReplacingAnAccount) {
    Prepare(Account::Veteran);
    Reinstall();
    AdvanceCalendar(3600);
    Network::SetFault(NetworkFault::Down);
    LoadRecord();
    WaitForFirstScreen();
    Network::SetFault(NetworkFault::None);
    Reconnect();
    Choose("Keep Cloud");
    EXPECT_EQ(Player().playerGems, 50'000);
    EXPECT_EQ(ItemCount(), kVeteranItems);
}

TEST_F(StartUp, WildServerValuesStillFitTheConflictScreen) {
    Prepare(Account::Free, [](AccountSetup& account) {
        account.record.playerLevel = "1,1,1,1,1,1,1,1,x";
        account.record.avatar = "nobody";
        account.record.playerCharacter = 40;
        account.record.gachaPity = "1,2,3,4,5,6";
    });
    Files::Delete(SavePath());
    Prefs::SetInt("LastStage", 9999);
    Launch();
    Choose("Keep Cloud");
    EXPECT_EQ(Player().playerCharacter, 0);
    EXPECT_EQ(Player().gachaPity, PlayerData::kEightZeros);
}

// A save of an older game whose counts had wrapped around: the server would refuse every upload of it.
TEST_F(StartUp, CountsOutOfRangeInTheDevicesRecordAreBroughtBack) {
    Prepare(Account::Free);
    PlayerData saved = Records::Load<PlayerData>(SavePath()).value();
    saved.playerGems = -2'147'483'296;
    saved.goldKey = -1;
    saved.revivalToken = -3;
    saved.essence = 1e20f;
    Records::Save(SavePath(), saved);
    Network::SetFault(NetworkFault::Down);
    LoadRecord();
    EXPECT_EQ(Player().playerGems, 0);
    EXPECT_EQ(Player().goldKey, 0);
    EXPECT_EQ(Player().revivalToken, 0);
    EXPECT_EQ(Player().essence, Counts::kMostAmount);
    EXPECT_EQ(Player().playerCoins, 9000);
    EXPECT_EQ(Records::Load<PlayerData>(SavePath())->playerGems, 0);
}

TEST_F(StartUp, ASlowServerRaisesNoFalseConflict) {
    Prepare(Account::Free);
    Network::SetLatency(1);
    LoadRecord();
    EXPECT_TRUE(Logged("Data Conflict Count: 0"));
}

// An edited preference once stopped every start at 10 %, or every save of the session.
TEST_F(StartUp, ASaveNameThatIsNoPlainNameGivesWayToANewOne) {
    Prepare(Account::Free);
    const std::filesystem::path folder = std::filesystem::path(Files::DataPath("x")).parent_path();
    for (const std::string& name : {std::string("../escape"), std::string(300, 'a')}) {
        Restart();
        Prefs::SetString(RecordPrefs::kSaveDataPath, name);
        Launch();
        Choose("Keep Cloud");
        EXPECT_EQ(Player().playerCoins, 9000);
        const std::string kept = Prefs::GetString(RecordPrefs::kSaveDataPath);
        EXPECT_EQ(kept.size(), 10u);
        EXPECT_TRUE(PlayerInfo::CheckLocalDataExist());
        EXPECT_EQ(Records::Load<PlayerData>(SavePath())->playerCoins, 9000);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.save"));
}

// A blank inside the name leads nowhere else: the record kept under it is the one played, offline too.
TEST_F(StartUp, ASaveNameWithABlankInsideIsKept) {
    Prepare(Account::Free);
    LoadRecord();
    Restart();
    const std::string before = SavePath();
    Prefs::SetString(RecordPrefs::kSaveDataPath, "my save");
    std::filesystem::rename(before, SavePath());
    Prefs::Save();
    Network::SetFault(NetworkFault::Down);
    LoadRecord();
    EXPECT_EQ(Prefs::GetString(RecordPrefs::kSaveDataPath), "my save");
    EXPECT_EQ(Player().playerCoins, 9000);
    EXPECT_EQ(Player().Tutorial(), 10);
}

TEST_F(StartUp, AVersionWithALetterIsNewerAndStopsTheStart) {
    StartServer("1.0.0b");
    Launch();
    WaitFor([] { return Player().updateNotif->IsActiveSelf(); }, "the update notice");
    EXPECT_EQ(Player().updateVersionText->PlainText(), " V1.0.0b  is Available\nDownload Now!");
    Play(1);
    EXPECT_FALSE(Player().isLoaded);
}

TEST_F(StartUp, AnOverflowingVersionIsAFailedCheck) {
    StartServer("99999999999.0");
    LoadRecord();
    EXPECT_TRUE(Logged("Checking Version Failed : "));
}

TEST_F(StartUp, TheLogHoldsNeitherTheDeviceIdNorASignature) {
    Prepare(Account::Free);
    LoadRecord();
    Network::SetFault(NetworkFault::Error);
    Player().Save();
    WaitForServer();
    EXPECT_TRUE(Logged("RECIPE SIGNATURE: 100-9000-4-"));
    EXPECT_FALSE(Logged(DeviceId()));
    EXPECT_FALSE(Logged(Player().Signature("1009000")));
}

TEST_F(StartUp, AnItemHeldBackByTheUploadThrottleSurvivesRestarts) {
    Prepare(Account::Free);
    LoadRecord();
    GainItem();
    WaitForServer();
    EXPECT_TRUE(Logged("Difference less than two minutes, don't save to API"));
    Reload();
    EXPECT_EQ(ItemCount(), kFreeItems + 1);

    AdvanceCalendar(200);
    Reload();
    Files::Delete(EquipmentPath());
    Reload();
    EXPECT_EQ(ItemCount(), kFreeItems + 1) << "the server has it by now";
}

TEST_F(StartUp, ALaterSaveOnTheServerBeatsUnsentItemsAndIsWrittenToTheDevice) {
    Prepare(Account::Free);
    LoadRecord();
    GainItem();
    Restart();
    AdvanceCalendar(30);
    PlayFrames();
    const std::string deviceFile = Files::Read(EquipmentPath()).value();
    Prepare(Account::Veteran);
    Files::Write(EquipmentPath(), deviceFile);
    LoadRecord();
    EXPECT_EQ(ItemCount(), kVeteranItems);

    Reload(NetworkFault::Down);
    EXPECT_EQ(ItemCount(), kVeteranItems);
}

TEST_F(StartUp, AnItemGainedDuringTheLoadJoinsTheRest) {
    Prepare(Account::Veteran);
    AdvanceCalendar(3600);
    Launch();
    WaitFor([] { return Player().IsLoadingEquipment(); }, "the equipment's load");
    GainItem();
    WaitForRecord();
    EXPECT_EQ(ItemCount(), kVeteranItems + 1);
    Reload();
    EXPECT_EQ(ItemCount(), kVeteranItems + 1);

    // Also when the game quits before the load has ended.
    Restart();
    AdvanceCalendar(3600);
    Launch();
    WaitFor([] { return Player().IsLoadingEquipment(); }, "the equipment's load");
    GainItem();
    Reload(NetworkFault::Down);
    EXPECT_EQ(ItemCount(), kVeteranItems + 2);
}

// The items wait for the end of the load before they reach the file: the price waits with them, in the file and on the
// server, so that a kill in the meantime, say in the background, undoes the purchase rather than keeping the price.
TEST_F(StartUp, APurchaseDuringTheEquipmentsLoadSurvivesAKillWholeOrNotAtAll) {
    Prepare(Account::Veteran);
    AdvanceCalendar(3600);
    Launch();
    WaitFor([] { return Player().IsLoadingEquipment(); }, "the equipment's load");
    Network::SetLatency(2);
    const int coins = Player().playerCoins;
    Player().SetCurrencyUsed(CurrencyType::Coin, 100);
    GainItem();
    Play(0.5f);
    ASSERT_TRUE(Player().IsLoadingEquipment());
    // Sent to the background, where phones kill it.
    engine->NotifyPause(true);
    const GameFiles killed = GameFilesNow();
    // What was sent has reached the server, and nothing more will.
    Network::SetFault(NetworkFault::Down);

    Restart();
    PutBack(killed);
    Launch();
    WaitForRecord();
    const bool paid = Player().playerCoins == coins - 100;
    EXPECT_EQ(Player().playerCoins, paid ? coins - 100 : coins);
    EXPECT_EQ(ItemCount(), paid ? kVeteranItems + 1 : kVeteranItems);
}

TEST_F(StartUp, TheDailyResetWaitsForThreeInTheMorning) {
    LoadScene("- {name: Record, PlayerInfo: {}}");
    const auto resetsAt = [this](DateTime moment) {
        calendarStart = static_cast<double>(moment.ToUnix());
        PlayFrames();
        Prefs::SetInt(PlayerInfo::loginDayReset, 1);
        Player().CheckAndResetPlayerPrefs();
        return Prefs::GetInt(PlayerInfo::loginDayReset) == 0;
    };
    EXPECT_FALSE(resetsAt({2026, 3, 9, 2, 59}));
    EXPECT_TRUE(resetsAt({2026, 3, 9, 3, 1}));
    EXPECT_FALSE(resetsAt({2026, 3, 9, 23, 0}));
    EXPECT_FALSE(resetsAt({2026, 3, 11, 1, 0}));
    EXPECT_TRUE(resetsAt({2026, 3, 11, 9, 0}));
}

}  // namespace
