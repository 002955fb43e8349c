// The main menu: the hub from which every screen and every run is opened. Reach it with Find<MainMenuManager>().
// Its definitions are spread over main_menu_*.cpp by topic, and its scene is described in docs/menu.md.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/text/dates.h"
#include "menu/hub/button_checking.h"

class Animator;
class Button;
class ChallengeModeManager;
class DecreasingAnimation;
class Image;
class InputField;
class Label;
class MainMenuEventBannerManager;
class MapModeManager;
class NetworkButtonChecker;
class PanelResumeGameplay;
class Particles;
class PreviewUnlockStages;
class WorldModeCarrier;
struct WorldModeData;

// A drawer of further buttons that slides out from the edge of the menu.
struct SideMenu {
    Ref<Object> overlay;  // dims the menu while the drawer is open
    Ref<Object> chevron;
    Ref<Object> menus, openedParent, closedParent;                // the drawer's buttons, and their two homes
    Ref<Object> menuMoved, openedParentMoved, closedParentMoved;  // the part that slides, and its two homes
    bool isOpenend = false;

    DESCRIBE_RECORD(SideMenu, FIELDS(overlay, chevron, menus, openedParent, closedParent, menuMoved, openedParentMoved,
                                     closedParentMoved, isOpenend))
};

class MainMenuManager : public Component {
public:
    static constexpr const char* ENERGY_SAVE_KEY = "RechargeEngergyTimer";  // when the next point is due
    static constexpr double ENERGY_TIMER = 300;                             // seconds a point
    static constexpr int kFullEnergy = 100;                                 // recharging ends here; rewards may go past
    static constexpr int kRunCost = 15;
    static constexpr const char* kShopContentKey = "content_pos_key";

    // ---- Counters and badges

    // Call it after changing coins, gems or energy.
    void UpdateInventoryBar();
    void UpdateCharacterHeadIcon();
    void UpdateMainMenuNotif();
    // Looks for unclaimed mail again.
    void CloseMail();
    // 999, 12 345, 123.46K, 1.23M.
    static std::string SetNumber(int number);

    // ---- Screens and their gates

    // Loads a screen on top, or says why it cannot open.
    void OpenMenuAdditive(const std::string& sceneName);
    // The same without the gate.
    void GotoScene(const std::string& sceneName);
    void RedirectFromShop();
    // Chooses the section that the shop scrolls to when it next opens.
    void ChangeShopContentKey(int shopContent);
    void ByPassDaily();
    void OpenUrl(const std::string& url);
    void OpenWebView(const std::string& name);
    // While the challenge screen stands in the menu's place.
    void HideMainMenuUI();
    // The same, to run once the challenge screen opened over the menu shows (SceneController::LoadSceneOver).
    std::function<void()> HidingMainMenuUI();
    void ShowMainMenuUI();
    void SlideEventMenu();
    void TapToCloseSlideEventMenu();
    void SlideWatchMenu();
    void TapToCloseSlideWatchMenu();
    // Unlocks the buttons that the tutorial has introduced so far.
    void TutorialCheck();
    // Applies the record's offline flag to the buttons.
    void OfflineCheck();
    void ReConnect();

    // ---- Normal and extreme mode

    void SwitchModeButton();
    void UnlockExtremeMode();
    void ShowExtremeHint();  // in the player's language, which may change while the menu is open
    void CheckPlayButtonFromSwitchingMode();
    void FinishExtremeTutorial();

    // ---- Runs. Only the first costs energy. While one is being launched, all of them do nothing.

    void StartGame();
    void ResumeGame();
    void StartGameplayTrialMode(Shared<WorldModeData> trialWorld);
    void StartGameplayChallengeMode();
    void StartGameplayCourageTest(Shared<WorldModeData> courageTest, float extraMultiplier);
    Ref<PanelResumeGameplay> GetPanelResume() const { return panelResume; }

    // ---- For developers

    void DummyaddExp();
    void ResetData();
    void LevelUpTest();
    void AddEnergy();
    void StartGameCheat();
    void StartGameplayDevMode(Shared<WorldModeData> devWorld);

    // ---- Set in the scene

    Ref<MainMenuEventBannerManager> mebm;
    Ref<PreviewUnlockStages> previewUnlockStage;
    Ref<Object> panelPromoBundle;
    Ref<Object> inventoryTracker;  // where rewards fly that have no counter of their own

    std::vector<Sprite> characterHeadSprites;  // by character
    Ref<Image> characterHeadIcon;
    Ref<Label> coinsText, gemsText;

    Ref<Object> panelLowEnergy, energyBar;
    Ref<Label> energyText, energyMaxText;
    Ref<DecreasingAnimation> decreasingText;  // a template

    Ref<PanelResumeGameplay> panelResume;
    Ref<Object> blocker;
    Ref<Button> playButton;
    Ref<InputField> cheatField;
    bool byPass = false;  // runs cost no energy

    std::vector<Ref<Object>> iconAlert;  // the growth fund's, the piggy bank's
    Ref<Object> mailNotif, announNotif, notifIcon;

    Ref<Object> btn_LockedExtremeMode, btn_NormalMode;
    Ref<Button> btn_ParentExtremeMode;
    Ref<Image> bgImage;
    std::vector<Sprite> bgSprite;  // normal, challenge, extreme
    Ref<Object> extremeModeIcon, normalModeIcon;
    Ref<Image> extremeModeImage, normalModeImage, extremeModeSkullImage, normalModeSkullImage;
    Ref<Image> extremeModeBg, normalModeBg;
    Ref<Label> extremeText, normalText, extremeHintText;
    Ref<Animator> stageAnim;  // this and the next two play the unlocking of extreme mode
    Ref<Particles> stagePar;
    std::vector<Ref<Object>> stageObj;

    std::vector<Ref<Object>> hideObjectOnChallenge;
    SideMenu eventMenu, watchMenu;

    // Entry k is gated by the k-th of: mailbox, news, btnMSub, btnFund, btnPiggy, btnShop, btnChallenge, btnCourage,
    // btnEquipment, btnMission, btnExpedition.
    std::vector<std::string> sceneList;
    std::vector<Ref<ButtonChecking>> buttonAPI;  // mailbox, news
    Ref<ButtonChecking> btnEquipment, btnShop, btnExpedition, btnMission, btnChallenge, btnCourage;
    Ref<ButtonChecking> btnFund, btnMSub, btnPiggy, eventBtn;
    Ref<NetworkButtonChecker> shopChecker;
    Ref<Button> btnLeaderboardCompetition;
    Ref<Object> panelOffline, panelRequire, panelLoading;

    // Where the tutorial puts back what it has lifted out.
    Ref<Object> leftMenu, eqBtnMain, shpBtnMain, plyBtnMain, plyContentMain, chlBtnMain, courageBtnMain, expBtnMain;
    Ref<Object> gFundMain, mSubsMain, pBankMain;

    // ---- State

    Ref<MapModeManager> mapModeManager;
    Ref<ChallengeModeManager> challengeModeManager;
    Ref<WorldModeCarrier> worldModeCarrier;
    int currentEnergy = 0;
    bool isCountingEnergy = false;
    double currentEnergyRemainingTime = 0;  // seconds to the next point
    bool onPiggy = false;                   // the piggy bank was checked in this visit
    bool onReconnect = false;               // the record is being reloaded
    bool isLaunching = false;
    DateTime dtServer, dtLast;  // the server's time and the first login, asked for during the tutorial
    std::int64_t firstDate = 0;

    DESCRIBE(MainMenuManager, Component,
             FIELDS(mebm, previewUnlockStage, panelPromoBundle, inventoryTracker, characterHeadSprites,
                    characterHeadIcon, coinsText, gemsText),
             FIELDS(panelLowEnergy, energyBar, energyText, energyMaxText, decreasingText, panelResume, blocker,
                    playButton, cheatField, byPass, iconAlert, mailNotif, announNotif, notifIcon),
             FIELDS(btn_LockedExtremeMode, btn_NormalMode, btn_ParentExtremeMode, bgImage, bgSprite, extremeModeIcon,
                    normalModeIcon, extremeModeImage, normalModeImage, extremeModeSkullImage, normalModeSkullImage,
                    extremeModeBg, normalModeBg, extremeText, normalText, extremeHintText, stageAnim, stagePar,
                    stageObj),
             FIELDS(hideObjectOnChallenge, eventMenu, watchMenu, sceneList, buttonAPI, btnEquipment, btnShop,
                    btnExpedition, btnMission, btnChallenge, btnCourage, btnFund, btnMSub, btnPiggy, eventBtn,
                    shopChecker, btnLeaderboardCompetition, panelOffline, panelRequire, panelLoading),
             FIELDS(leftMenu, eqBtnMain, shpBtnMain, plyBtnMain, plyContentMain, chlBtnMain, courageBtnMain, expBtnMain,
                    gFundMain, mSubsMain, pBankMain),
             STATE(currentEnergy, isCountingEnergy, currentEnergyRemainingTime, onPiggy, onReconnect, isLaunching),
             ACTIONS(UpdateInventoryBar, UpdateMainMenuNotif, CloseMail, OpenMenuAdditive, GotoScene, RedirectFromShop,
                     ChangeShopContentKey, ByPassDaily, OpenUrl, OpenWebView, HideMainMenuUI, ShowMainMenuUI,
                     SlideEventMenu, TapToCloseSlideEventMenu, SlideWatchMenu, TapToCloseSlideWatchMenu),
             ACTIONS(TutorialCheck, SwitchModeButton, UnlockExtremeMode, StartGame, ResumeGame,
                     StartGameplayChallengeMode, DummyaddExp, ResetData, LevelUpTest, AddEnergy, StartGameCheat))

private:
    void OnStart() override;
    void OnFrame() override;

    // main_menu_manager.cpp
    void FindServices();
    void LogProgress() const;
    void ShowNewStagePreview();
    void ReportToMissions();
    void OpenCompetitionLeaderboard();
    Routine RefreshBadges();

    // main_menu_mode.cpp
    void SwitchStageMode(GlobalEnum::StageMode modeBeingLeft);
    void ShowModeSwitch(bool extreme);

    // main_menu_screens.cpp
    void OpenCourageTest();
    void SceneListCheck(const std::string& sceneName, int index);
    Routine CheckWhenAnswered(std::string sceneName, int index, Ref<ButtonChecking> gate);
    Routine CoverShopLoading();
    void UnlockIntroducedButtons(int tutorialIndex);
    void UnlockOffers(int tutorialIndex);
    void Slide(SideMenu& menu);

    // main_menu_energy.cpp
    void CheckEnergy();
    void CatchUpEnergy(double secondsOverdue);
    void CountEnergy();
    void AddOneEnergy();
    void StartCounting(double secondsToNextPoint = ENERGY_TIMER);
    void StopCounting();
    void StoreEnergy(int energy);
    std::string TimerFormat() const;

    // The older energy check, which nothing starts: menu/legacy
    Routine CheckingEnergy();
    void CheckEnergyTimer();

    // main_menu_launch.cpp
    bool BeginLaunch();
    Routine StartGameplay(bool value);
    Routine StartCheatStage(int stageIndex);
    void SpawnDecreasingText();
    void CarryStage(int stageIndex);
    void CarrySpecialStage(Shared<WorldModeData> world, float extraMultiplier);
    void SetupCharacterAndWeaponTrial(const WorldModeData& trialWorld);
    void GoToCarriedStage();

    // main_menu_server.cpp
    Routine CheckAPIStatus();
    // Back online after an offline start: sends the server the record played meanwhile.
    void CatchUpWithServer();
    void CheckOnlineStatus();
    Routine CheckMailbox();
    Routine CheckDailyReward();
    Routine NoteServerTime();

    RoutineHandle onlineChecks;
    DateTime nextEnergyDue;
    bool hasSettled = false;  // the first second is over
};
