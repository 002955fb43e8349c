// The profile screen: the player's id, the avatar and frame in use, and the nickname, changed once in 30 days.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "menu/profile/avatar_and_frame_data.h"

class Animator;
class Button;
class Image;
class InputField;
class Label;
class Regex;

// One avatar or frame in the screen's lists.
class AvatarAndFrameButton : public Component {
public:
    // Just one of the two is filled: the avatar id on a tile of the avatar list, the frame id on a
    // tile of the frame list.
    std::string dataIdAvatar, dataIdFrame;
    // The word "class" here also declares ProfileManager, which is defined further down, so the
    // methods below can name it.
    Ref<class ProfileManager> profileManager;
    Ref<Image> avatarImage, frameImage;
    // Three independent marks: not owned, in use, and tapped last. A locked tile can glow too,
    // since its unlock text can be read.
    Ref<Object> lockedOverlay, usedOverlay, selectedGlow;
    Ref<Animator> animatorAvatar, animatorFrame;

    void SetButtonAvatar(const std::string& id, Sprite icon, Ref<ProfileManager> manager);
    void SetButtonFrame(const std::string& id, Sprite icon, Ref<ProfileManager> manager);
    void CheckAvatarAnimated(const std::string& id);
    void CheckFrameAnimated(const std::string& id);
    void SelectAvatar();
    void SelectFrame();
    void ButtonSelected();
    void ButtonDeselect();
    void UnlockButton();
    void LockButton();

    DESCRIBE(AvatarAndFrameButton, Component,
             FIELDS(avatarImage, frameImage, lockedOverlay, usedOverlay, selectedGlow, animatorAvatar, animatorFrame),
             STATE(dataIdAvatar, dataIdFrame), ACTIONS(SelectAvatar, SelectFrame))
};

// The tab buttons carry it, and it does nothing.
class TabButtonProfile : public Component {
public:
    DESCRIBE(TabButtonProfile, Component)
};

class ProfileManager : public Component {
public:
    // The Prefs entry holding the moment when the nickname may next be changed.
    static constexpr const char* kDelayKey = "nickname_delay";
    // Used both to write and to read that moment; with another format, dates already stored may no
    // longer parse.
    static constexpr const char* kDelayFormat = "dd/MM/yyyy HH:mm:ss";
    // Both bounds are allowed lengths. A name of 12 still fits the profile banner without being
    // shortened.
    static constexpr int kShortestName = 6, kLongestName = 12;
    // Sets the delay after a change and also caps the time left that is read back.
    static constexpr int kDelayDays = 30;

    using Assets = std::vector<Shared<AvatarAndFrameData>>;

    // Their order is the order of the tiles. The entries are used without a null check, so an
    // empty slot is not allowed.
    Assets avatarDatas, frameDatas;
    Ref<AvatarAndFrameButton> avatarButtonPrefab, frameButtonPrefab;
    Ref<Object> avatarParent, frameParent;
    // Entry i is the page that the tab image tabButton[i] opens, so the two lists need the same
    // order and length.
    std::vector<Ref<Object>> menuTab;
    std::vector<Ref<Image>> tabButton;
    std::vector<Sprite> buttonSprites;  // the chosen tab, and the others
    Ref<Label> playerid;
    Ref<InputField> nicknameField;
    Ref<Button> changeNicknameButton, confirmNicknameButton;
    Ref<Label> nicknameDelayText;
    Ref<Object> useButton, usedIcon;
    Ref<Label> unlockCondition;
    Ref<Object> warningPopUp;
    // The choice's own look and how it is got, beside the use button.
    Ref<Image> chosenAvatar, chosenFrame;
    Ref<Label> chosenNote;

    // Parallel to avatarDatas and frameDatas: the same index means the same item.
    std::vector<Ref<AvatarAndFrameButton>> avatarButtons, frameButtons;
    std::map<std::string, Shared<AvatarAndFrameData>> avatarLookup, frameLookup;
    std::vector<std::string> ownedAvatars, ownedFrames;  // in the order first listed
    // What the record has in use. It changes on confirmation, not on a tap.
    std::string currentAvatarId, currentFrameId;
    // What the panel is previewing. Null until an item of that kind has been selected; opening a
    // tab selects the one in use.
    Shared<AvatarAndFrameData> currentSelectedAvatar, currentSelectedFrame;
    int currentSelectedTab = 0;
    // Copies of the record. avatarSave and frameSave hold the id in use first and the owned ids
    // after it.
    std::string avatarSave, frameSave, costumeSave, nicknameSave, playerIdSave;
    // Meaningful only while isCounting is true.
    double nicknameDelayTime = 0;  // seconds
    bool isCounting = false;

    void SelectTab(int tabIndex);
    void SelectConfirmation();
    void ChangeNickname();
    void CancelChangeNickname();
    void ConfirmChangeNickname();
    void CloseProfileScene();
    // Called by a tile with its own id, and by ShowInUse with the id in use.
    void SelectThisAvatar(const std::string& avatarId);
    void SelectThisFrame(const std::string& frameId);

    bool ContainsBannedWords(const std::string& name) const;
    static bool ContainsSymbol(const std::string& name);
    static std::string ConvertRemainingTimeToString(double remaining);

    DESCRIBE(ProfileManager, Component,
             FIELDS(avatarDatas, frameDatas, avatarButtonPrefab, frameButtonPrefab, avatarParent, frameParent, menuTab,
                    tabButton, buttonSprites, playerid, nicknameField, changeNicknameButton, confirmNicknameButton,
                    nicknameDelayText, useButton, usedIcon, unlockCondition, warningPopUp, chosenAvatar, chosenFrame,
                    chosenNote),
             STATE(ownedAvatars, ownedFrames, currentAvatarId, currentFrameId, currentSelectedTab, avatarSave,
                   frameSave, nicknameSave, nicknameDelayTime, isCounting),
             ACTIONS(SelectTab, SelectConfirmation, ChangeNickname, CancelChangeNickname, ConfirmChangeNickname,
                     CloseProfileScene))

private:
    void OnStart() override;
    void OnFrame() override;
    void CopyRecord();
    void CheckOwnedCharFrame();
    void InitButton();
    void InstantiateAvatarButton();
    void InstantiateFrameButton();
    void RefreshAvatarButton();
    void RefreshFrameButton();
    void ResetUseButton();
    void ResetTabs();
    void ImportBannedWord();
    void InitNickname();
    void ClearNicknameDelay();
    void ShowWarningPopUp();
    void ShowCountdown(bool counting);
    void ShowInUse();
    // The flag avatar tells which kind chosen is, and owned decides whether its note is shown.
    void ShowChoice(const AvatarAndFrameData& chosen, bool avatar, bool owned);

    // Shared pointers, because Regex is only declared here: a shared_ptr takes its deleter where
    // the object is made, so this header does not need the full type.
    std::vector<std::shared_ptr<const Regex>> bannedWordPatterns;
};
