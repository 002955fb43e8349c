// The run's display, with the steps of a run that the player takes through it: pausing, reviving and leaving.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class Image;
class Label;
class PlayerStatus;
class RewardObject;
class SkillLevelUp;
class Slider;
class StageTime;
enum class RarityReward;
enum class RewardType;

class GameplayUIManager : public Component {
public:
    // ---- Counters, clock and title

    Ref<Label> coinCountText, killCountText, dmgCountText;
    Ref<Label> timerText, timerText2, stageText, stageText2;  // the second of each shows during a boss fight
    Ref<Object> normalStageText, specialStageText, onBossStageText, onBossSpecialStageText;
    float currCoin = 0, currKill = 0;
    int playerDMGCount = 0;
    Ref<StageTime> stageTime;  // the timer runs once this is set
    float timeTemp = 0;        // the clock's last value; before the run, where it will start

    void FirstKillAndCoinSetup();
    void SetStageTitle(const std::string& title);
    void SetStageTime(Ref<StageTime> clock) { stageTime = clock; }
    void UpdateCoinValue(float coins);
    void UpdateKillCountValue(float kills);
    // Adds to the total.
    void SetPlayerDMGCount(int value);
    int GetPlayerDMGCount() const { return playerDMGCount; }
    static std::string SetNumber(int number);
    // "01 : 15".
    static std::string ClockText(float time);

    // ---- Experience

    Ref<Object> expBarPanel;
    Ref<Slider> eXPBarSlider;
    Ref<Label> levelUpText;
    int playerLevel = 0;  // one less than is shown

    void FirstEXPandLevelSetup(float nextEXPValue);
    void UpdateEXPBarValue(float experience);
    void UpdateEXPBarNextLevel(float newEXPValue, float newLevelValue);
    int GetPlayerLevel() const { return playerLevel; }
    // Pauses the run; closing the choice lets it go on.
    void ShowLevelUpPanel(Ref<PlayerStatus> player);
    void HideLevelUpPanel();
    Ref<SkillLevelUp> GetPanelLevelUp() const;

    // What a merge drops: for green orbs, and for blue and purple ones.
    std::vector<GlobalEnum::PickableItem> dropItemLists;
    // Merges the orbs on the field into fewer, near the hero.
    void CountCurrentEXP();

    // ---- Waves and bosses

    Ref<Object> warningPanel, warningLabel;
    Ref<Animator> warningAnimator;
    Ref<Label> warningText, bossNameText;
    Ref<Object> bossTimeLabel, hpBarPanel;
    std::vector<Sprite> bossIconList;  // a boss, the last boss
    Ref<Image> bossIconHeaderImage, bossIconImage;
    Ref<Slider> bossHealthBar, bossDelayedHealthBar, bossTimerBar;
    std::vector<Ref<Object>> eleminatedBossType;               // the time bar's marks: medium, long and one minute
    std::vector<Ref<Object>> eleminatedBoss, eleminatedBoss2;  // the ticks of the first two
    int currentBossEleminated = 0;

    void PrepareForBossOrWaveBattle(bool isBoss);
    void CheckingBossIcon(bool isLastBoss);
    void ShowBossUI(const std::string& bossName);
    void UpdateBossUI(float currentBossHealth);
    void HideBossUI();
    // By the stage's whole minutes.
    void SetBossBarType(int num);
    void SetMaxValueBossTimerBar(float endTime);
    void SetValueBossTimerBar(float currentTime);

    // ---- Pause menu

    Ref<Object> pausePanel;
    Ref<Button> pauseButton;

    void OpenMenu();
    void CloseMenu();

    // ---- Revive offer

    Ref<Object> revivePanel, revivePopUp, revivePopUp2;
    Ref<Label> revivePopUp2Title, revivePopUp2Mess, reviveCountText;
    std::vector<Ref<Button>> reviveButton;  // video, gems, token
    int reviveCount = 3;
    int reviveCost = 30;  // gems
    bool useRevival = false;
    bool onRevive = false;

    // Takes the music's volume, to be given back when the offer closes.
    void OpenRevive(float saveAudioRevive);
    void CloseRevive();
    void ReviveUsingRevivalToken();
    void ReviveUsingDiamond();
    void ReviveUsingAds();
    void SkipRevive();
    void ClosePopUpReviveMessage();
    int ReviveCount() const { return reviveCount; }

    // ---- The end

    bool gameFinish = false;  // won
    Ref<Object> rewardObject;
    Ref<Object> gameOverPanel;

    void OpenGameOver(bool value);
    void CloseGameOver();
    bool GetGameFinish() const { return gameFinish; }
    bool IsGameOver() const { return gameOver; }
    // Shows a card on the result screen, and credits it.
    void SpawnRewardObject(RewardType rewardType, RarityReward rarityReward, float amount);
    // The two halves of SpawnRewardObject: the card is made and credited hidden, and comes in when shown.
    // A card made for loot that was credited already pays nothing itself.
    Ref<RewardObject> MakeRewardObject(RewardType rewardType, RarityReward rarityReward, float amount,
                                       bool credit = true);
    void ShowRewardObject(RewardObject& card);
    void SpawnFromPlayerCurrency();
    void SpawnTutorialReward();
    void DoubleReward();
    void ReturnToMainMenu();
    // Closes the run's scenes, and goes on to that one.
    void LeaveTo(const std::string& sceneName);

    // ---- What a resumed run restores

    int eventIndexTemp = 0;

    // The level as it is shown.
    int GetCurrLevel() const;
    void SetCurrLevel(int level);
    float GetMaxEXP() const;
    void SetMaxEXP(float experience);
    float GetCurrEXP() const;
    void SetCurrEXP(float experience);
    float GetGameTimer() const;
    void SetGameTimer(float seconds);
    void SetEventIndex(int index);
    void SetCurrCoin(int coins);
    void SetCurrKill(int kills);
    float GetTimeTemp() const { return timeTemp; }
    int GetEventIndex() const { return eventIndexTemp; }
    float GetCurrCoin() const { return currCoin; }
    float GetCurrKill() const { return currKill; }

    DESCRIBE(GameplayUIManager, Component,
             FIELDS(coinCountText, killCountText, dmgCountText, timerText, timerText2, stageText, stageText2,
                    normalStageText, specialStageText, onBossStageText, onBossSpecialStageText, expBarPanel,
                    eXPBarSlider, levelUpText, dropItemLists, warningPanel, warningLabel, warningAnimator, warningText,
                    bossNameText, bossTimeLabel, hpBarPanel, bossIconList, bossIconHeaderImage, bossIconImage,
                    bossHealthBar, bossDelayedHealthBar, bossTimerBar, eleminatedBossType, eleminatedBoss,
                    eleminatedBoss2, pausePanel, pauseButton, revivePanel, revivePopUp, revivePopUp2, revivePopUp2Title,
                    revivePopUp2Mess, reviveCountText, reviveButton, reviveCount, reviveCost, rewardObject,
                    gameOverPanel),
             STATE(currCoin, currKill, playerDMGCount, timeTemp, playerLevel, currentBossEleminated, useRevival,
                   onRevive, gameFinish, eventIndexTemp),
             ACTIONS(OpenMenu, CloseMenu, ReviveUsingRevivalToken, ReviveUsingDiamond, ReviveUsingAds, SkipRevive,
                     ClosePopUpReviveMessage, OpenGameOver, PrepareForBossOrWaveBattle, SetStageTitle))

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void UpdateTimer();
    Routine CelebrateLevelUp(Ref<PlayerStatus> player);
    void DropNewEXP(int i);
    Routine HideWaveWarning();
    void ShowBossTime(bool shown);
    void MarkBossBeaten();

    void RevivalCheck();
    void ReviveButtonInteract(bool value);
    void ReviveButtonCheck() { ReviveButtonInteract(reviveCount > 0); }
    void ShowRevivesLeft();
    void ShowReviveMessage(const std::string& title, const std::string& message);
    void OnRewardedVideoSuccessRevive(bool complete);
    void SpendRevive();

    Routine LoadResultScreen();
    void SetupReward();

    bool onEXPCount = false;  // a merge has just run
    RoutineHandle waveWarning;
    float shownBossHealth = 0;
    int tempRevival = 0;
    std::optional<float> tmpReviveAudio;  // set while the offer keeps the music low
    bool revivePaid = false;
    bool gameOver = false;
    std::vector<Ref<RewardObject>> rewardLists;
};
