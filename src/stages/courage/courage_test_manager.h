// The courage test's screen, "Courage Test": every stage of the map at three difficulties, the pre-game panel that
// starts a run, and the reward tracks whose boxes the milestones of a clear open.
#pragma once

#include <vector>

#include "core/rewards/reward_object.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "stages/courage/courage_rewards.h"
#include "stages/courage/courage_status.h"

// The forward declarations suffice as long as this header only holds references and pointers to
// these types; code that reaches into one needs the header that defines it.
class Button;
class ChallengeModeManager;
class CourageStageReward;
class CourageTestData;
class CTDifficultyButton;
class CTPreGameInfo;
class CTRewardPanel;
class CTRewardPin;
class CTStageInfo;
class Image;
class Label;
class MainMenuManager;
class MapModeManager;
class StageRewardItem;
class TutorialManager;
struct ChallengeModeEffectData;
struct WorldModeData;

class CourageTestManager : public Component {
public:
    // A difficulty's place in kDifficulties is its number: 0 is Easy at 1.5, 1 is Medium at 2, 2
    // is Hard at 2.5. The lists marked "by difficulty" follow the same order, so a new or moved
    // entry has to be matched in the panels and header sprites.
    struct Difficulty {
        const char* header;
        float multiplier;
    };
    static constexpr Difficulty kDifficulties[] = {{"Easy", 1.5f}, {"Medium", 2}, {"Hard", 2.5f}};

    Ref<MapModeManager> mapModeManager;
    Ref<ChallengeModeManager> challengeModeManager;
    Ref<MainMenuManager> mainMenuManager;
    Ref<CourageTestData> courageTestData;
    std::vector<Ref<CTRewardPanel>> courageTestRewardPanel;  // by difficulty
    // Described as STATE and not as FIELDS, because the cards are made while the screen runs and
    // do not come with its template.
    std::vector<Ref<CTStageInfo>> stages;                    // entry i for stage i + 1; made from stagePrefab
    Ref<CTPreGameInfo> preGameInfo;
    Ref<Object> rewardPanel;
    std::vector<Sprite> bgSpriteMode, preGameInfoBG;  // by GlobalEnum::WorldMode
    std::vector<Sprite> preGameInfoHeader;            // by difficulty
    std::vector<Sprite> footerSpriteMode, compassIcon;
    Shared<WorldModeData> worldDataSelected;
    // Stays 0 until a difficulty is chosen, and 0 is not one of the multipliers in kDifficulties.
    float difficultyMultiplier = 0;
    Ref<TutorialManager> tutorialManager;
    Ref<CTStageInfo> stagePrefab;
    Ref<Object> stageParent;
    std::vector<Shared<CourageRewardTier>> rewardTiers;

    // Returns a reference, so an assignment through it changes the manager's own multiplier. The
    // reference must not outlive the manager.
    float& DifficultyMultiplier() { return difficultyMultiplier; }
    void SetupPreGameInfo(Shared<WorldModeData> worldData, int stageNumber, Sprite compass, int diffIndex,
                          Shared<CourageStatus> stats);
    void StartGameplayFromCourage();
    // Takes a list of stats, while a CTRewardPanel holds one CourageDataOnStages; the panels
    // themselves are kept by difficulty.
    void SetRewardPanelData(const std::vector<Shared<CourageDataOnStages>>& stats, const WorldModeData& worldData,
                            int stageIndex);
    void CloseStageReward();
    void SavingData();

    DESCRIBE(CourageTestManager, Component,
             FIELDS(courageTestRewardPanel, preGameInfo, rewardPanel, bgSpriteMode, preGameInfoBG, preGameInfoHeader,
                    footerSpriteMode, compassIcon, stagePrefab, stageParent, rewardTiers),
             STATE(stages, worldDataSelected, difficultyMultiplier),
             ACTIONS(StartGameplayFromCourage, CloseStageReward, SavingData))

private:
    void OnStart() override;
};

// The card of one stage. It holds its own references to the stage's data, the player's courage
// status and the manager, so that a click needs no argument beyond the difficulty. A card fresh
// from the prefab has none of these yet: they are STATE, and have to be given to it before it can
// serve clicks.
class CTStageInfo : public Component {
public:
    Ref<CourageTestManager> courageTestManager;
    Shared<WorldModeData> worldModeData;
    Shared<CourageStatus> courageStatus;
    Ref<Label> stageNumberText, stageNameText, stageModeText, stageTagText;
    Ref<Object> iconParent;
    Ref<Image> stageBackground, stageBackgroundInfo, compassIcon;
    Ref<Object> stagePanel, stageLocked, rewardBox, rewardNotification, tagObject;
    std::vector<Ref<CTDifficultyButton>> difficultyButtons;
    std::vector<Ref<Object>> arrowList;  // the tutorial's
    int stageIndex = 0;

    void SetStageInfoText(int index, const Shared<WorldModeData>& stageMode);
    void SetCourageStatus(Shared<CourageStatus> stats);
    void SetStageInfoImage(Sprite background, Sprite footer, Sprite compass, Ref<Object> worldIcon);
    void SetDifficultiButton();
    void SetReward();
    void CheckLockStatus();
    void SetTag();
    void ClickDifficulty(int diffIndex);
    void ClickReward();
    void SetArrow();
    // The manager lives outside the card's template, so it cannot be a field there and is handed
    // over here. The parameter is a copy, which makes the move harmless to the caller's reference.
    void SetCTManager(Ref<CourageTestManager> ctManager) { courageTestManager = std::move(ctManager); }

    DESCRIBE(CTStageInfo, Component,
             FIELDS(stageNumberText, stageNameText, stageModeText, stageTagText, iconParent, stageBackground,
                    stageBackgroundInfo, compassIcon, stagePanel, stageLocked, rewardBox, rewardNotification, tagObject,
                    difficultyButtons, arrowList),
             // Described so that a copy of the card, as the tutorial shows one, works as the card does.
             STATE(courageTestManager, worldModeData, courageStatus, stageIndex),
             ACTIONS(ClickDifficulty, ClickReward, SetArrow))
};

// One difficulty's button on a stage card. Its number comes from its own index field, which is why
// SelectDifficulty takes no argument while the card's ClickDifficulty does. A template that leaves
// index out gets 0, the place of Easy.
class CTDifficultyButton : public Component {
public:
    Ref<CTStageInfo> ctStageInfo;
    int index = 0;
    std::vector<Ref<StageRewardItem>> rewardBox;
    Ref<Label> difficultyText;
    Ref<Object> lockObj;
    Ref<Button> buttonObj;

    void SelectDifficulty();
    void LockButton();
    void UnlockButton();

    DESCRIBE(CTDifficultyButton, Component, FIELDS(ctStageInfo, index, rewardBox, difficultyText, lockObj, buttonObj),
             ACTIONS(SelectDifficulty))
};

// The panel before a run. Header, challenges, stage details and cleared tag each have their own
// setter, so showing another stage or difficulty means going through all the parts that differ,
// not just one call.
class CTPreGameInfo : public Component {
public:
    Shared<WorldModeData> worldModeData;
    Ref<Label> headerText, stageNumberText, stageNameText, stageModeText, stageDurationText;
    Ref<Object> challenge, challengesParent, mapIconParent;
    std::vector<Ref<Label>> stageChallenges;  // one for each handicap
    Ref<Image> headerBackground, mapIconBackground, compassIcon;
    Ref<Object> clearedTag;

    void SetPreGameInfoHeader(Sprite bg, const std::string& difficulty);
    void SetChallenges(const std::vector<Shared<ChallengeModeEffectData>>& effects);
    void SetPreGameStageInfo(const Shared<WorldModeData>& worldData, int stageNumber, Sprite iconBg, Sprite compass);
    void SetCleared(bool isCleared);
    // Static, so a duration can be turned into text without a panel at hand.
    static std::string ConvertToMinutesSeconds(float seconds);

    DESCRIBE(CTPreGameInfo, Component,
             FIELDS(headerText, stageNumberText, stageNameText, stageModeText, stageDurationText, challenge,
                    challengesParent, mapIconParent, stageChallenges, headerBackground, mapIconBackground, compassIcon,
                    clearedTag))
};

// The reward track of one difficulty. Pins and boxes are parallel lists: entry i of progressPins
// and entry i of courageRewardList belong to the same box, so both must keep the same order and
// length.
class CTRewardPanel : public Component {
public:
    Ref<CourageTestManager> courageTestManager;
    Shared<CourageDataOnStages> courageRewardStatus;
    Ref<Label> rewardBoxDifficultyText;
    Ref<Image> rewardBoxHeader;
    Ref<Object> progressSlider;  // sized by width
    // A field, so the length of the track is set in the template together with progressSlider. It
    // has to be changed along with the artwork, or the bar and the pins no longer line up.
    float maxSliderWidth = 0;
    Ref<Object> rewardViewPanel, showRewardParent;
    std::vector<Ref<CTRewardPin>> progressPins;              // by box
    std::vector<Ref<CourageStageReward>> courageRewardList;  // by box
    std::vector<Ref<StageRewardItem>> claimedRewardItemList;
    std::vector<Ref<Object>> rewardViewList;

    void SetSlider();
    void SetBox();
    void UpdateCourageStageReward(int value);
    void ClaimStageReward();
    // Static, so it can reach neither courageRewardStatus nor the lists of the panel. Recording
    // that a box was claimed therefore has to happen outside it.
    static void GetReward(RewardType rewardType, int rewardAmount);
    void SetRewardPanelHeader(Sprite headerBackground, const std::string& difficulty);
    void SetPins() {}

    DESCRIBE(CTRewardPanel, Component,
             FIELDS(courageTestManager, rewardBoxDifficultyText, rewardBoxHeader, progressSlider, maxSliderWidth,
                    rewardViewPanel, showRewardParent, progressPins, courageRewardList),
             STATE(courageRewardStatus, claimedRewardItemList))
};

// One milestone on the track. Whether the run reached the pin and whether the box is claimed are
// set by separate methods, since a pin may be reached while its box still waits to be claimed.
class CTRewardPin : public Component {
public:
    Ref<Label> timeStampProgress;
    Ref<Image> pinCircle, rewardBox;
    Ref<Object> newNotif;
    Sprite unclaimedSprite, claimedSprite;
    // Being relative, it gives another time on each stage length, which is why SetTimeStamp needs
    // the stage's data: halfway is 300 seconds of a 600 second timer, but 240 of a 480 second one.
    float percentage = 0;  // of the stage's timer

    void SetTimeStamp(const WorldModeData& worldModeData);
    void SetBoxClaimed();
    void SetBoxCanBeClaimed();
    void SetBoxUnClaimed();
    void SetPinReached();
    void SetPinUnreached();

    DESCRIBE(CTRewardPin, Component,
             FIELDS(timeStampProgress, pinCircle, rewardBox, newNotif, unclaimedSprite, claimedSprite, percentage))
};

// One box of the track, with its items. It keeps a reference to its panel because a claim can
// cover earlier boxes too, which this box alone does not know.
class CourageStageReward : public Component {
public:
    Ref<CTRewardPanel> ctRewardPanel;
    std::vector<Ref<StageRewardItem>> rewardBox;
    // Works as a count, not as a place in the list: 2 covers the boxes at places 0 and 1. The
    // default 0 covers none, so the template has to number each box.
    int rewardIndex = 0;  // claiming it claims the boxes before this number

    void ClaimStageReward();
    void AddToRewardClaim();
    // Gives the box the contents of a tier.
    void Fill(const CourageBox& box);

    DESCRIBE(CourageStageReward, Component, FIELDS(ctRewardPanel, rewardBox, rewardIndex), ACTIONS(ClaimStageReward))
};
