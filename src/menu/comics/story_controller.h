// The story screen: a carousel with a card for each chapter, from which an open chapter is read again.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class AudioPlayer;
class Button;
class Image;
class Label;
class SceneController;
class Scrollbar;
class StoryController;

// One chapter's content, held by both the controller's list and its card. OpenStoryScene searches
// the list for the very entry that the card passes back.
struct StoryInfo {
    // The number is shown as it stands, while the name is a key that SetCard looks up in
    // Localization.
    std::string episodeNumber, episodeName;
    Sprite episodeBanner;
    std::vector<Sprite> episodeImages;

    DESCRIBE_RECORD(StoryInfo, FIELDS(episodeNumber, episodeName, episodeBanner, episodeImages))
};

// Shows either a chapter or the closing card. SetCard must run before PlayButton, which goes
// through the controller stored there.
class StoryCard : public Component {
public:
    Ref<Object> comingSoonPanel, mainPanel;
    Ref<Label> episodeText, subEpsText;
    Ref<Image> epsImage;
    Ref<Object> lockEpsPanel, newIcon;
    // rewardObj is visible only in the claimed look, and no look makes it pressable.
    Ref<Button> buttonRead, rewardObj;
    Ref<Image> rewardIcon;
    std::vector<Sprite> rewardIconList;  // unclaimed, claimed
    Ref<Object> rewardNotif;
    Shared<StoryInfo> storyInfo;
    Ref<StoryController> storyController;
    int myIndex = 0;

    void SetCard(Ref<StoryController> controller, Shared<StoryInfo> info, int index);
    void SetAsRead();
    void SetAsLocked();
    void SetAsNewEps();
    void SetAsHasClaimed();
    void SetTobeContinue();
    void PlayButton();

    DESCRIBE(StoryCard, Component,
             FIELDS(comingSoonPanel, mainPanel, episodeText, subEpsText, epsImage, lockEpsPanel, newIcon, buttonRead,
                    rewardObj, rewardIcon, rewardIconList, rewardNotif),
             STATE(myIndex), ACTIONS(PlayButton))

private:
    // The common path of the four SetAs methods, which differ only in these flags.
    void SetLook(bool locked, bool isNew, bool claimed, bool notif);
};

// A marker for one card; SetCurrent leaves exactly one of its two objects active.
class StoryPointer : public Component {
public:
    Ref<Object> currObj, unselectObj;
    int myIndex = 0;

    void SetIndex(int num) { myIndex = num; }
    void SetCurrent(bool current);

    DESCRIBE(StoryPointer, Component, FIELDS(currObj, unselectObj), STATE(myIndex))
};

class StoryController : public Component {
public:
    // Preference holding how many chapters are open, counted from the first.
    static constexpr const char* kOpenChaptersKey = "comic";

    Ref<AudioPlayer> audioPlayer;
    Ref<SceneController> sceneController;
    std::vector<Shared<StoryInfo>> storyInfos;
    // The last story asked for, set even if no scene is found for it.
    Shared<StoryInfo> currStory;
    // Must hold nothing but cards, because OnFrame counts and scales its children by index.
    Ref<Object> storyParent;
    Ref<StoryCard> storyCardPrefab;
    // After BuildCards, one longer than storyInfos because of the closing card.
    std::vector<Ref<StoryCard>> cards;
    Ref<Object> pointerParent;
    Ref<StoryPointer> storyPointerPrefab;
    std::vector<Ref<StoryPointer>> pointers;
    Ref<Scrollbar> scrollBar;
    Ref<Object> horizontalLayout;
    // The scrollbar's value when the pointer was last held.
    float scroll_pos = 0;
    // The scrollbar value that centres each card, from 0 to 1, recomputed each frame.
    std::vector<float> pos;
    // The gap between neighbouring values in pos; a card counts as centred within half of it.
    float distance = 0;

    void OpenStoryScene(Shared<StoryInfo> info);
    void CloseStoryScene();
    Shared<StoryInfo> GetCurrStory() const { return currStory; }
    void PaddingCalculate();

    DESCRIBE(StoryController, Component,
             FIELDS(audioPlayer, storyInfos, storyParent, storyCardPrefab, pointerParent, storyPointerPrefab, scrollBar,
                    horizontalLayout),
             STATE(cards, pointers, scroll_pos, pos, distance), ACTIONS(CloseStoryScene, PaddingCalculate))

private:
    void OnStart() override;
    void OnFrame() override;
    void BuildCards();
    void BuildPointers();
};
