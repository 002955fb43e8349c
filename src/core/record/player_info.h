// The player's one record: PlayerData's fields, the owned equipment, and what else outlasts a scene.
//
// Read the fields freely. Change them through the methods, which save to the device and, when online, to the server.
// Counts stay between 0 and the largest int (engine/base/counts.h): see that the player can pay before spending.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/global_enum.h"
#include "core/record/player_data.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

class Label;
class StageFeedbackManager;
struct FileChange;
struct AvatarAndFrameData;
struct CharacterInfo;
struct EquipmentInfo;
struct EquipmentPlayer;
struct WebReply;

class PlayerInfo : public Component, public PlayerData {
public:
    struct TrialMode {
        std::string _TrialCode;
        std::string _TrialStatus;  // "1" cleared, "2" claimed

        DESCRIBE_RECORD(PlayerInfo::TrialMode, FIELDS(_TrialCode, _TrialStatus))
    };
    using EquipmentList = std::vector<Shared<EquipmentPlayer>>;
    using EquipmentInfoDictionary = std::map<std::string, Shared<EquipmentInfo>>;
    using AvatarFrameDictionary = std::map<std::string, Shared<AvatarAndFrameData>>;

    static inline Ref<PlayerInfo> instance;

    static constexpr const char* loginDayReset = "loginDayReset";  // preference: 0 after each 3 AM reset

    // ---- Authored

    std::vector<Shared<CharacterInfo>> charInfos;
    // A scene gives these three as lists, such as `equipmentInfos: equipment/*`; the dictionaries are made from them.
    std::vector<Shared<EquipmentInfo>> equipmentInfos;
    std::vector<Shared<AvatarAndFrameData>> avatars, frames;
    std::string stageLevel;
    Ref<Object> updateNotif;
    Ref<Label> updateVersionText;

    // ---- Live, and not part of the save file

    EquipmentInfoDictionary eqDictionary;
    AvatarFrameDictionary avatarDict, frameDict;
    PlayerData playerData;  // what is written to the file
    bool isLoaded = false;
    bool onOffline = false;
    EquipmentList equipmentInventory;
    std::string challengeDay = "0";             // "dd-MM-yyyy"
    std::string localChallengeReward = "0";     // the day's boxes claimed
    std::string progressChallengeReward = "0";  // the day's milestones reached
    std::string trialCode, trialStatus;         // comma lists in the same order
    std::vector<TrialMode> trialMode;
    int redirectToCharIndex = 0;
    bool isStartPopup = true;  // the pop-ups that follow the application's start are still due
    Event<> OnLanguageSettingChanged;
    Ref<StageFeedbackManager> stageFeedbackManager;
    std::string apiAppVersion;

    // ---- Counters

    void SetCurrencyAdd(GlobalEnum::CurrencyType type, int useValue);
    void SetCurrencyUsed(GlobalEnum::CurrencyType type, int useValue);
    std::string GetCurrency() const;  // "coins,gems"
    // Adds keys: gold ones for anything but SilverKey.
    void SetKeys(GlobalEnum::GachaCurrencyType index, int value);
    std::string GetKeys() const;  // "silver,gold"
    void SetScollAdd(int wp, int arm, int acc);
    void AddSkillGem(int value);
    // From 1000 tokens on, further ones turn into coins.
    void AddPlayerRevivalToken(int value);
    void UsePlayerRevivalToken(int value);
    int GetPlayerRevivalToken() const { return revivalToken; }
    float PlayerEssence() const { return essence; }
    void SetPlayerEssence(float value);
    void AddPlayerEssence(float value);
    int GetEnergy() const { return playerEnergy; }
    void SetEnergy(int newEnergy);
    void AddEnergy(int value);
    const std::string& GetPity() const { return gachaPity; }
    void SetPity(std::string value);
    std::vector<int> GetGemBonus();
    void SetGemBonus(std::string newGemBonus);

    // ---- Characters and the account

    // Attack bonus, attack buff, defence bonus, health bonus, health debuff and weapon modifier, joined by ",".
    std::string GetPlayerStatus() const;
    void SetPlayerStatus(std::string_view newStatus);
    int GetPlayerCharacter() const { return playerCharacter; }
    void SetPlayerCharacter(int index);
    const std::string& GetPlayerCharacterList() const { return playerCharacterLists; }
    void SetPlayerCharacterList(std::string names);
    const std::string& GetPlayerLevels() const { return playerLevel; }
    void SavePlayerLevels(std::string playerLvls);
    const std::string& GetPlayerEquipment() const { return playerEquipment; }
    void SetPlayerEquipment(std::string text);
    const std::string& GetPlayerEquipmentList() const { return playerEquipmentLists; }
    void SetPlayerEquipmentList(std::string text);

    // The experience that it takes to leave a level.
    static float ExpToPass(int accountLevel);
    int GetAccountLevel() const;
    float GetCurrentExp() const;
    void SaveAccountLevel(std::string account_level);
    // Shows the level-up pop-up when the level rises.
    void AddExp(float expValue);

    int Tutorial() const { return tutorial; }
    void SaveTutorial(int tutorialNumber);
    const std::string& Nickname() const { return nickname; }
    void SavePlayerNickname(std::string name);
    const std::string& Avatar() const { return avatar; }
    const std::string& Frame() const { return frame; }
    void SavePlayerAvatar(std::string text);
    void SavePlayerFrame(std::string text);
    // These two make the id owned.
    void GetNewAvatar(const std::string& avatarId);
    void GetNewFrame(const std::string& frameId);
    // These two only take the id out of use.
    void RemoveAvatar(const std::string& removedId);
    void RemoveFrame(const std::string& removedId);

    // Write these through their fields, which saves nothing.
    const std::string& Costumes() const { return costumes; }
    int WeaponScroll() const { return weaponScroll; }
    int ArmorScroll() const { return armorScroll; }
    int AccScroll() const { return accScroll; }
    int SkillGem() const { return skillGem; }
    const std::string& StageLevel() const { return stageLevel; }
    const std::string& TrialCode() const { return trialCode; }
    const std::string& TrialStatus() const { return trialStatus; }
    const std::string& ChallengeDay() const { return challengeDay; }
    const std::string& LocalChallengeReward() const { return localChallengeReward; }
    const std::string& ProgressChallengeReward() const { return progressChallengeReward; }

    const std::string& GetUID() const { return uid; }
    const std::string& GetPlayerID() const { return player_id; }
    bool GetOffline() const { return onOffline; }
    void SetOffline(bool offline) { onOffline = offline; }
    bool LoadDataProgress() const { return isLoaded; }
    // The shop's request to open another screen.
    int CheckRedirectParam() const;
    void SetRedirectParam(int param);
    void LanguageChanged() { OnLanguageSettingChanged(); }

    // ---- Equipment

    // Empty, and logged, for an unknown id.
    Shared<EquipmentInfo> GetEquipmentInfo(const std::string& eqId) const;
    EquipmentList& GetAllPlayerInventory() { return equipmentInventory; }
    EquipmentList GetUsedPlayerEquipment() const;
    void AddnewEquipment(Shared<EquipmentPlayer> equipment);
    void SaveNewEquipmentOrder(EquipmentList newEquipmentOrder);
    // Writes the file at the end of the frame, together with the record's change that paid for it, and uploads at
    // most every two minutes.
    void SaveInventory();
    // What SaveInventory left for the end of the frame, now.
    void WriteInventory();
    void LoadEquipmentLocal();
    // The inventory is empty until the server has answered.
    bool IsLoadingEquipment() const { return loadingEquipment; }
    // Makes the next load take the server's copy, however new the device's is.
    static void ForgetEquipmentSaveTime();
    static bool IsMoreThanTwoMinutes(std::int64_t time1, std::int64_t time2);

    // ---- Saving and loading

    // Starts SyncAndSavePlayerData. Call it after writing a field directly.
    void Save();
    // Writes the file 0.1 s later and then uploads. Does nothing until a record has been applied.
    Routine SyncAndSavePlayerData();
    void SavePlayerDataToLocal();
    void SavePlayerDataToAPI();
    static bool CheckLocalDataExist();
    // Applies the device's record, or a new account.
    void LoadLocalData();
    // The same into playerData alone.
    void LoadLocalDataToCheck();
    void LoadPlayerDataToPlayerInfo();
    void SyncApiToLocal();
    // Unlike isLoaded, this stays true during a reconnect.
    bool HasRecord() const { return hasRecord; }
    // Remembers that copy as the server's, against which the device's unsent changes were made.
    static void NoteServerCopy(const PlayerData& serverCopy);
    // The same for the copy of a login, from which the device goes on: the copies sent before are forgotten.
    static void NoteLoginCopy(const PlayerData& serverCopy);
    // True when the device's file holds changes the server has not confirmed, and the server still holds the copy
    // they were made over, or one that this device sent: no save from elsewhere has reached it since.
    static bool HasUnsentChangesOver(const PlayerData& serverCopy);

    static std::string GetMd5Hash(std::string_view input);
    // A purchase's grant, and then the record written at once rather than after a save's wait: a kill in between
    // would lose what was paid for.
    static std::function<void()> WrittenAtOnce(std::function<void()> grant);
    // For a claim's grant, whose claim the server or the preferences may hold at once: the record is written at the
    // end of the frame rather than after a save's wait, once for every grant of the frame.
    void WriteAtFrameEnd();
    // The usual "sig" of a request: the hash of its signed values, the game id, the player id and the device id.
    std::string Signature(std::string_view signedValues = "") const;
    // "&uid=...&sig=...": the device and the usual signature, for the end of a load's query, which reads only this
    // player's own state.
    std::string SenderQuery() const;
    static std::string CreateRandomString(int stringLength);

    // ---- Start-up, and the menu's reconnect

    Routine LoadData();
    void StartCheckAppVersionAndTime();
    // 1 when the first is newer, -1 when the second is, else 0. Between the dots every character counts by its distance
    // from "0", digit or not, so that "1.0.1b" is newer than "1.0.9".
    static int VersionCompare(std::string_view first, std::string_view second);
    void CheckAndResetPlayerPrefs();
    void ResetPlayerPrefs();
    void RedirectToStore();

    // ---- Side requests, whose failures are only logged

    void GetTrialStatus();
    void UpdatingTrialData(const std::string& trialCodeSelected, const std::string& targetedStatus);
    void PostTrialStatus();
    Routine RewardVersion(std::string appVersion);
    void GiveRewardVersion(std::string appVersion);
    void CallAnalytics(GlobalEnum::StageMode mode, const std::string& stageIndex);
    void SendFeedback();
    // For developers: a fresh, rich account.
    void ResetPlayer();

    // ---- The daily challenge

    void CheckDay();
    void CheckChallengeDay();
    bool ComparingDayLocalAndNow(std::string_view day) const { return challengeDay == day; }
    void SetChallengeRewardStatusLocal(const std::string& rewardStatus);
    // Both set the milestones reached, and only the first stores them. Neither uses the ids.
    void SetChallengeRewardStage(const std::string& uid, const std::string& playerId, const std::string& rwdStatus);
    void SetChallengeRewardStatus(const std::string& uid, const std::string& playerId, const std::string& rwdStatus);

    DESCRIBE(PlayerInfo, Component, PlayerData::DescribeOwn(describer_),
             FIELDS(charInfos, equipmentInfos, avatars, frames, stageLevel, updateNotif, updateVersionText),
             STATE(isLoaded, onOffline, equipmentInventory, challengeDay, localChallengeReward, progressChallengeReward,
                   trialCode, trialStatus, trialMode, redirectToCharIndex, isStartPopup, apiAppVersion),
             ACTIONS(Save, SaveInventory, SetEnergy, SetPlayerEssence, SetPlayerCharacter, SavePlayerLevels,
                     SaveAccountLevel, AddExp, SaveTutorial, SavePlayerNickname, LoadData, RedirectToStore,
                     PostTrialStatus, GiveRewardVersion, CheckDay, ResetPlayer))

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void ChangeCurrency(GlobalEnum::CurrencyType type, std::int64_t change);
    // Brings the counts of an applied record into their range, as an older game may have let them wrap.
    void RepairCounts();
    void DefaultPlayerData();
    void DefaultPlayerDataTemp();
    void FlushPendingSave();
    // The device's record: the file, or the one in play when the file could not take it.
    std::optional<PlayerData> DeviceRecord();
    Routine FlushAtFrameEnd();
    bool flushQueued = false;
    // The save file as playerData would fill it.
    FileChange RecordFile();
    Routine UploadRecord(PlayerData record, int changesSent);
    static void RememberSentCopy(const PlayerData& record);
    // Sets one field of the record, and saves.
    template <class T>
    void Store(T& field, T value) {
        field = std::move(value);
        Save();
    }

    Routine CheckAppVersionAndTime();
    void GettingVersion(const WebReply& reply);
    Routine ReadTrialStatus();
    // Raises the server's trial statuses to those this device sent and the server has not taken, and sends them again.
    void CatchUpWithUnsentTrials();
    Routine PostResetRecord();

    static void CreateEquipmentFile();
    void StartEquipmentLoad();
    Routine LoadEquipmentServerTime();
    Routine LoadEquipment(std::int64_t serverTime);
    void TakeDeviceEquipment(bool save);
    // The equipment's file and its save time, with the record when a change of it waits: all of them or none.
    bool WriteEquipmentFile(const EquipmentList& items, std::optional<std::int64_t> saveTime, bool unsent);
    void FinishEquipmentLoad(EquipmentList loaded, bool save);
    Routine OfferInventoryToServer();

    // Items gained while the equipment loads reach their file when the load ends. What was paid for them waits for
    // them, in the file and on the server, so that a kill in between takes back the purchase whole.
    bool HoldsGainsOfTheLoad() const { return loadingEquipment && !equipmentInventory.empty(); }

    bool hasRecord = false;
    bool savePending = false;                  // playerData is newer than the file
    bool recordHeldBack = false;               // for the end of the equipment's load
    int recordChanges = 0;                     // saves started, to tell whether an upload carried the newest
    std::vector<std::string> uploadsUnderway;  // the fingerprints of the copies sent and not yet answered
    bool loadingEquipment = false;
    RoutineHandle equipmentLoad;
    int inventorySaves = 0;
    bool inventoryUnwritten = false;  // SaveInventory's file waits for the end of the frame
    // The items in play when their file could not take them, as with a full disk: newer than the file.
    std::optional<EquipmentList> itemsNotInFile;
};
