// Leads a new player through the game, step by step.
#pragma once

#include "core/singleton.h"

class Button;
class ShopManager;

class TutorialManager : public Singleton<TutorialManager> {
public:
    bool onTutorial = false;
    bool onSkip = false;
    int tutorialIndex = 0;
    Ref<Object> blackOverlay;
    Ref<Button> skipBtn;
    std::vector<std::string> tutorialSaveKeys;  // entry 0 is set to 1 once the first comic was read

    void CheckTutorialProgress();
    // The comic player's way out of the first comic: into the menu.
    void FinishReadingFirstComic();
    void DeactiveOverlay();
    void AfterGameplayDialog(int value);
    void VorganDialog1();
    void TutorialChest1();
    void TutorialChest2(int value);
    void TutorialEquipment(int value);
    void TutorialCharacter(int value);
    void StartGachaTutorial(Ref<ShopManager> manager);
    void CloseGachaTutorial();
    void ToExpeditionDial02(bool value);
    void ToFund04();
    void ToFund07(bool value);
    Routine ToFund08Enum();
    void TutorPiggy(int index);
    void ToEquip(bool value);
    void ToGacha(bool value);
    void ToStageSelect(bool value);
    void ToChallenge(bool value);
    void ToCourage(bool value);
    void ToExpeditionDial01(bool value);
    void ToFund01(bool value);
    void StagePlay(int value);
    void GoToPlayStage();
    void ExtremeAfterDialog3(int index);
    void CloseExtremeTutorial();

    DESCRIBE(TutorialManager, Component, FIELDS(blackOverlay, tutorialSaveKeys),
             STATE(onTutorial, onSkip, tutorialIndex))

private:
    void OnStart() override;
};
