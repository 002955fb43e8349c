// Leads a new player through the game, step by step. The index of the step is kept in the player's record; the
// hints, the pointers and what they lift above the dimming overlay live in the scene "Tutorial UI".
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

class AudioPlayer;
class Button;
class ChallengeModeUI;
class CourageTestManager;
class Label;
class MainMenuManager;
class MapModeManager;
class PlayerInfo;
class ShopManager;
struct WorldModeData;

class TutorialManager : public Singleton<TutorialManager> {
public:
    // What a step moved or showed, so that a skip can put it back.
    struct TutorialObject {
        Ref<Object> mainObject;
        Ref<Object> mainParent;  // its home; none for a pointer
        bool reScale = false;    // a pointer, shown by its scale
        bool gacha = false;      // the shop's list, shown smaller

        DESCRIBE_RECORD(TutorialObject, FIELDS(mainObject, mainParent, reScale, gacha))
    };

    // Set in the scene.
    Ref<AudioPlayer> audioPlayer;
    Shared<WorldModeData> tutorialWorldStageData;
    Ref<Button> skipBtn;
    Ref<Label> textTemp;
    std::vector<std::string> tutorialSaveKeys;
    Ref<Object> blackOverlay;
    std::vector<Ref<Object>> panelLists;
    std::vector<Ref<Object>> rewardGameplayObj, rewardGameplayObj2;
    std::vector<Ref<Object>> fundObj;

    std::vector<TutorialObject> tutorialObjects;
    int tutorialIndex = 0;
    bool onTutorial = false;
    bool onGameplay = false;
    bool onSkip = false;
    bool onGacha = false;
    Ref<ShopManager> shopManager;
    Ref<ChallengeModeUI> challengeModeUI;
    Ref<CourageTestManager> courageTestManager;
    std::string sceneDialog;
    Ref<PlayerInfo> playerInfo;

    // ---- Progress
    void CheckTutorialProgress();
    void ReportTutorialStep(int value);
    void SkipTutorial();
    void DeactiveOverlay();
    void EquipmentCheck();
    void FinishReadingFirstComic();
    bool GetOnTutorial() const { return onTutorial; }
    void SetOnTutorial(bool value) { onTutorial = value; }
    int GetTutorialIndex() const { return tutorialIndex; }
    // Plays a block of "Dialog", loading the scene when it is not up.
    void PlayDialog(const std::string& block);

    // ---- The first run and the first stage
    void ToGameplayTutorial();
    void AfterGameplayDialog(int value);
    void AfterGameplayButton(int value);
    void TutorialChest1();
    void TutorialChest2(int value);
    void VorganDialog1();
    void AfterVorganDialog1();
    void CloseAfterFirstStage();

    // ---- Equipment and character
    void ToEquip(bool value);
    void TutorialEquipment(int value);
    void TutorialCharacter(int value);

    // ---- Gacha and stage selection
    void ToGacha(bool value);
    void StartGachaTutorial(Ref<ShopManager> manager);
    void NextGachaTutorial();
    void CloseGachaTutorial();
    void ToStageSelect(bool value);
    void StagePlay(int value);
    void GoToPlayStage();

    // ---- Challenge, courage test and expedition
    void ToChallenge(bool value);
    void ChallengeTutorial(int value);
    void CloseChallengeTutorial();
    void ToCourage(bool value);
    void CourageTutorial(int value);
    void CourageTutorialAt(Ref<Object> target);
    void CloseCourageTutorial();
    void ToExpedition();
    void ToExpeditionDial01(bool value);
    void ToExpeditionDial02(bool value);
    void ExpTutorialEnd();

    // ---- Growth fund, subscription and piggy bank
    void ToFund();
    void ToFund01(bool value);
    void ToFund02();
    void ToFund03();
    void ToFund04();
    void ToFund05();
    void ToFund06();
    void ToFund07(bool value);
    void ToFund08();
    Routine ToFund08Enum();
    void ToFund09();
    void ToFund010();
    void ToFund011();
    void TutorPiggy(int index);
    void ToPiggy(bool) {}  // nothing calls for it
    static void SetLeftAndRight(Ref<Object> rectangle, float left, float right);

    // ---- Extreme mode
    void ToExtreme(Ref<MapModeManager> map);
    void ExtremeAfterDialog1();
    void ExtremeAfterDialog2();
    void ExtremeAfterDialog3(int index);
    void ExtremeAfterDialog4();
    void CloseExtremeTutorial();

    DESCRIBE(TutorialManager, Component,
             FIELDS(audioPlayer, tutorialWorldStageData, skipBtn, textTemp, tutorialSaveKeys, blackOverlay, panelLists,
                    rewardGameplayObj, rewardGameplayObj2, fundObj),
             STATE(tutorialObjects, tutorialIndex, onTutorial, onGameplay, onSkip, onGacha, sceneDialog),
             ACTIONS(SkipTutorial, DeactiveOverlay, CheckTutorialProgress, AfterGameplayButton, TutorialChest2,
                     CloseAfterFirstStage, TutorialEquipment, TutorialCharacter, NextGachaTutorial, ChallengeTutorial,
                     CourageTutorial, CourageTutorialAt, CloseChallengeTutorial, ToFund03, ToFund05, ToFund09,
                     ToFund010, TutorPiggy, ExtremeAfterDialog3, ExtremeAfterDialog4, FinishReadingFirstComic))

private:
    void OnStart() override;
    void OnLateFrame() override;

    // ---- The pieces that every step uses
    Ref<Object> Panel(int number) const;
    void ShowPanel(int number, bool show);
    void HideAllPanels();
    void ShowOverlay(bool show);
    void ShowSkip(bool show);
    void PlaceSkip();
    Ref<Object> ShownFrame() const;  // the bubble or the panel of the hint or reveal on show
    static bool TalkOnShow();        // a line of the dialogue scene is up
    void GrowBubble(Ref<Object> bubble);
    void Sound(const std::string& name = "SFXButton");
    // Lifts an object out of its home and records it.
    void MoveUnder(Ref<Object> item, Ref<Object> newParent, Ref<Object> home);
    static void PutBack(Ref<Object> item, Ref<Object> home);
    // Shows a pointer of a screen and records it.
    void ShowPointer(Ref<Object> pointer, Vec3 scale);
    static void HidePointer(Ref<Object> pointer);
    // A copy of an object at its place, under another.
    // What a step lifted out by that name, hidden with its panel or not; else a search of the loaded scenes.
    Ref<Object> Named(std::string_view name) const;
    static Ref<Object> PlaceCopy(Ref<Object> original, Ref<Object> parent, float scale);
    void SaveIndex(int index);
    void PlayDialogDirectly(const std::string& block);
    void Pause(bool paused);
    Ref<MainMenuManager> Menu() const;

    void DropWhatTheMenuTookAway(const std::string& scene);
    // A step waits for the screens over the menu to close.
    void WaitForMenu();
    // A talk's end that lights a button of a covered menu: the talk goes, and the step begins again on the menu.
    bool PutOffUntilMenu();
    Routine AfterScreensClose();
    RoutineHandle waitingForMenu;

    // The offers' steps wait for the menu's load of the subscription and the growth fund.
    void WaitForOffers();
    Routine AfterOffersAreKnown();
    RoutineHandle waitingForOffers;
    UiRect shopListRect;  // the shop's list at home, while the shop step shows it smaller

    // Where the Skip button waits, out of sight, while no hint's bubble shows.
    Ref<Object> skipHome;
    UiRect skipHomeRect;
    // A bubble grown to hold the Skip button, with its own rectangle and its text's.
    Ref<Object> grownBubble;
    UiRect bubbleRect, bubbleTextRect;
    void ShrinkBubble();

    Routine RunSkip();
    Routine CheckNextTutorial();
    Routine RevealRewards(std::vector<Ref<Object>> items, int buttonItem);
    Routine HighlightEquipment(bool value);
    Routine HighlightShop(bool value);
    Routine GachaBanner();
    Routine HighlightStageCard(bool value);
    Routine PointAtStage(int value);
    Routine PointAtPlayButton();
    Routine HighlightChallenge(bool value);
    Routine HighlightCourage(bool value);
    Routine HighlightExpedition(bool value);
    Routine HighlightQuickClaim(bool value);
    Routine HighlightFund(bool value);
    Routine PlaceFundHeader(Ref<Object> copy, Ref<Object> header);
    Routine HighlightSubscription(bool value);
    Routine HighlightPiggy(bool value);
    Routine UnlockExtremeAnimation();
    Routine AfterFirstStageReveal();
    Routine LeaveGuidedRun();
    void LightChestArrows(bool light);
    Ref<Object> chestArrowsHome;
};
