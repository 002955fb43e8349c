// The piggy-bank screen: the four packs, the live one on sale while its days last, and the chain moving on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/text/dates.h"

class AudioPlayer;
class Button;
class Image;
class Label;
class MainMenuManager;
class MonthlyRewardIconUI;
class PiggyBankController;
class PiggyBankManager;
class ScrollView;
class TutorialManager;
struct PiggyPackInfo;

class PiggyCard : public Component {
public:
    Ref<AudioPlayer> audioPlayer;
    Ref<Object> lockLayer;  // over a pack that is not live
    Ref<MonthlyRewardIconUI> rewardPrefabs;
    Ref<Object> rewardParent;
    Ref<Label> titleText, timerText, missionText, tresholdText, priceText, lockTimerText;
    Ref<Image> fillProgress;
    Ref<Button> buttonBuy;
    Shared<PiggyPackInfo> piggyPackInfo;
    Ref<PiggyBankManager> manager;
    Ref<PiggyBankController> controller;
    int unixTimeNow = 0;
    std::string hm;        // the last countdown text
    bool onCount = false;  // live, and its days are running
    bool onReset = false;  // has begun the chain's reset
    bool isSetUp = false;
    bool onOffline = false;  // its request of the time failed

    void SetUp(Shared<PiggyPackInfo> _info, int _count, Ref<PiggyBankController> bankController);
    void SetKillBar(int _count, const std::string& value);
    void SetCard(int time, int _count);
    void HasBuyed();
    void ResetMe();
    void BuyPack();
    const std::string& GetPackId() const;
    int GetTime() const { return unixTimeNow; }
    void HideMe() { object->SetActive(false); }
    // "2 Day, 3 Hour" and so on; it holds a "-" once the time is past.
    static std::string RemainingText(TimeSpan remaining);

    DESCRIBE(PiggyCard, Component,
             FIELDS(audioPlayer, lockLayer, rewardPrefabs, rewardParent, titleText, timerText, missionText,
                    tresholdText, priceText, lockTimerText, fillProgress, buttonBuy),
             STATE(unixTimeNow, hm, onCount, onReset, isSetUp, onOffline), ACTIONS(BuyPack))

private:
    void OnFrame() override;
    void ShowCountdown();
    void ShowKills(int _count);
    Routine CheckServerTime();
};

class PiggyBankController : public Component {
public:
    Ref<Object> tutorBar, tutorTime;
    Ref<Object> popUpPlay, popUpBG;
    Ref<Label> textCurrPlay;
    Ref<Object> piggyCardBG, piggyCard;
    std::vector<Ref<PiggyCard>> cardLists;  // in pack order
    Ref<PiggyBankManager> bankManager;
    int firstDate = 0, killCount = 0;
    std::vector<std::string> buyStatus;
    int unixTimeLast = 0;
    Ref<MainMenuManager> mainMenu;
    Ref<TutorialManager> tutorialManager;
    // The arrows' scroller.
    int btnNumber = 0;
    float time = 0;
    float scroll_pos = 0;
    std::vector<float> pos;
    bool runIt = false;
    int selectedIndex = 0;
    Ref<Button> btnRight, btnLeft;
    Ref<Object> content;
    Ref<ScrollView> scrollbar;

    void ChangePack(bool isRight);
    void ClosePiggyBank();
    void UpdateCardData();
    void ResetPiggy();
    // The store sold the live pack of `card`.
    void ProsesBuyData(Ref<PiggyCard> card);

    DESCRIBE(PiggyBankController, Component,
             FIELDS(tutorBar, tutorTime, popUpPlay, popUpBG, textCurrPlay, piggyCardBG, piggyCard, cardLists, btnRight,
                    btnLeft, content, scrollbar),
             STATE(firstDate, killCount, unixTimeLast, selectedIndex, scroll_pos), ACTIONS(ChangePack, ClosePiggyBank))

private:
    void OnStart() override;
    void OnFrame() override;
    Routine DayCheck();
    Routine TutorialStart();
    Routine Close();
    int ShownCards() const;
};
