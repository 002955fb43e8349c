/*
 * Runs the profile screen and its tiles. OnStart copies the player's record, grants the avatars
 * that come with owned costumes, builds one tile per asset and opens the avatar tab. A tap goes
 * through SelectThisAvatar or SelectThisFrame, which only preview; SelectConfirmation stores the
 * choice in PlayerInfo and announces it through Actions. Avatar and frame ids are kept as one
 * joined list whose first entry is in use and whose later entries are owned. The nickname has its
 * own path: ConfirmChangeNickname checks and stores it, and OnFrame runs down the delay before the
 * next change.
 */
#include "menu/profile/profile_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/actions.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/clock.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/localization.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

REGISTER(AvatarAndFrameButton)
REGISTER(TabButtonProfile)
REGISTER(ProfileManager)

namespace {

constexpr char kBannedWords[] = "text/banned_words.txt";
// These index menuTab and tabButton, so the order of the tabs in the scene has to match them.
constexpr int kAvatarTab = 0, kFrameTab = 1;

// The ids after the first, each once.
std::vector<std::string> Owned(const std::string& ids) {
    // "a2,a1,a2,a1" gives a1 and a2: the first entry only says what is in use, and the repeat is
    // dropped while the order stays.
    std::vector<std::string> owned;
    const std::vector<std::string> listed = Split(ids);
    for (std::size_t i = 1; i < listed.size(); ++i) {
        if (std::ranges::find(owned, listed[i]) == owned.end()) owned.push_back(listed[i]);
    }
    return owned;
}

std::string InUse(const std::string& ids) { return Split(ids).front(); }

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Shows the picture of the first asset with that id, and the animation of the first such that has one.
void ShowLook(const ProfileManager::Assets& assets, const std::string& id, Image& image, Animator& animator) {
    // Off first, so that an animation left from an earlier id does not run on when the new asset
    // has none. An id without an asset leaves the picture as it was.
    animator.SetEnabled(false);
    for (const Shared<AvatarAndFrameData>& asset : assets) {
        if (asset->id != id) continue;
        image.SetSprite(asset->icon);
        if (asset->anim) {
            animator.animations = asset->anim;
            animator.SetEnabled(true);
            return;
        }
    }
}

}  // namespace

// ---- One button

void AvatarAndFrameButton::SetButtonAvatar(const std::string& id, Sprite icon, Ref<ProfileManager> manager) {
    dataIdAvatar = id;
    profileManager = manager;
    avatarImage->SetSprite(icon);
    CheckAvatarAnimated(id);
}

void AvatarAndFrameButton::SetButtonFrame(const std::string& id, Sprite icon, Ref<ProfileManager> manager) {
    dataIdFrame = id;
    profileManager = manager;
    frameImage->SetSprite(icon);
    // A frame tile shows its frame alone. Avatar tiles keep both images, since they are drawn
    // inside the frame in use.
    avatarImage->object->SetActive(false);
    CheckFrameAnimated(id);
}

// Takes any avatar id, not just the tile's own: InitButton and SelectTab pass the one in use. If
// no manager is found, the animator stays off.
void AvatarAndFrameButton::CheckAvatarAnimated(const std::string& id) {
    profileManager = Find<ProfileManager>();
    animatorAvatar->SetEnabled(false);
    if (profileManager) ShowLook(profileManager->avatarDatas, id, *avatarImage, *animatorAvatar);
}

void AvatarAndFrameButton::CheckFrameAnimated(const std::string& id) {
    profileManager = Find<ProfileManager>();
    animatorFrame->SetEnabled(false);
    if (profileManager) ShowLook(profileManager->frameDatas, id, *frameImage, *animatorFrame);
}

// SelectThisAvatar puts out the glow of the other tiles but lights none, so the tile lights its
// own. profileManager must have been set by then.
void AvatarAndFrameButton::SelectAvatar() {
    profileManager->SelectThisAvatar(dataIdAvatar);
    selectedGlow->SetActive(true);
}

void AvatarAndFrameButton::SelectFrame() {
    profileManager->SelectThisFrame(dataIdFrame);
    selectedGlow->SetActive(true);
}

// Not the opposite of ButtonDeselect: this marks the item in use, while that one puts out the glow
// of a tap. The used overlay has to be cleared directly, as the refresh methods do.
void AvatarAndFrameButton::ButtonSelected() { usedOverlay->SetActive(true); }
void AvatarAndFrameButton::ButtonDeselect() { selectedGlow->SetActive(false); }
void AvatarAndFrameButton::UnlockButton() { lockedOverlay->SetActive(false); }
void AvatarAndFrameButton::LockButton() { lockedOverlay->SetActive(true); }

// ---- Opening

void ProfileManager::OnStart() {
    CopyRecord();
    nicknameSave = PlayerInfo::instance->Nickname();
    playerIdSave = PlayerInfo::instance->GetPlayerID();
    // The lookups must be filled before CheckOwnedCharFrame, which ends by opening a tab and
    // selecting the item in use through them. If two assets share an id, the later one wins here.
    for (const Shared<AvatarAndFrameData>& asset : avatarDatas) avatarLookup[asset->id] = asset;
    for (const Shared<AvatarAndFrameData>& asset : frameDatas) frameLookup[asset->id] = asset;
    ImportBannedWord();
    CheckOwnedCharFrame();
}

void ProfileManager::CopyRecord() {
    avatarSave = PlayerInfo::instance->Avatar();
    frameSave = PlayerInfo::instance->Frame();
    costumeSave = PlayerInfo::instance->Costumes();
}

void ProfileManager::ImportBannedWord() {
    bannedWordPatterns.clear();
    // A file that cannot be read counts as empty text and yields no patterns.
    for (const std::string& line : Split(Files::ReadAsset(kBannedWords).value_or(""), '\n')) {
        const std::string word = Trim(line);
        // An empty pattern would match every name.
        if (word.empty()) continue;
        // Escaped, so that a dot or a plus in a word is matched as written instead of acting as
        // pattern syntax.
        bannedWordPatterns.push_back(std::make_shared<const Regex>(Regex::Escape(word), Regex::Case::Ignore));
    }
}

// Grants the avatars whose SKIN requirement names a costume the player has. With the record
// "a1,a1", the costume c3 and an avatar a7 that requires c3, the record becomes "a1,a1,a7". It
// runs each time the screen starts, and an id already listed is not added again.
void ProfileManager::CheckOwnedCharFrame() {
    std::vector<std::string> avatars = Split(avatarSave);
    const std::vector<std::string> costumes = Split(costumeSave);
    std::vector<std::string> granted;
    for (const Shared<AvatarAndFrameData>& asset : avatarDatas) {
        for (const std::string& code : costumes) {
            if (asset->avatarFrame == GlobalEnum::AvatarFrameRequire::SKIN && asset->requireID == code) {
                granted.push_back(asset->id);
            }
        }
    }
    // New ids go to the end, because the first place means the avatar in use. The check looks at
    // the growing list, so an id granted twice is still added once.
    for (const std::string& id : granted) {
        if (!Holds(avatars, id)) avatars.push_back(id);
    }
    const std::string combined = Join(avatars);
    DebugLogger::Log("Combined string: " + combined);
    PlayerInfo::instance->SavePlayerAvatar(combined);
    // Read back so that avatarSave has the granted ids before InitButton splits it into the avatar
    // in use and the owned ones.
    CopyRecord();
    ResetUseButton();
    InitButton();
}

// The order matters: the tiles must exist and the ids in use be known before the tiles are filled,
// and the tiles need their own ids before the refresh methods compare them.
void ProfileManager::InitButton() {
    InstantiateAvatarButton();
    InstantiateFrameButton();
    currentFrameId = InUse(frameSave);
    ownedFrames = Owned(frameSave);
    currentAvatarId = InUse(avatarSave);
    ownedAvatars = Owned(avatarSave);
    // Tile i shows avatarDatas[i], which holds because the tiles are made in that order into an
    // empty list. A second run without clearing the list would index past the assets.
    for (std::size_t i = 0; i < avatarButtons.size(); ++i) {
        avatarButtons[i]->SetButtonAvatar(avatarDatas[i]->id, avatarDatas[i]->icon, this);
        avatarButtons[i]->CheckFrameAnimated(currentFrameId);
    }
    for (std::size_t i = 0; i < frameButtons.size(); ++i) {
        frameButtons[i]->CheckAvatarAnimated(currentAvatarId);
        frameButtons[i]->SetButtonFrame(frameDatas[i]->id, frameDatas[i]->icon, this);
    }
    RefreshAvatarButton();
    RefreshFrameButton();
    // After the refreshes, which put out every glow: opening the tab lights the one on the avatar
    // in use.
    SelectTab(kAvatarTab);
    InitNickname();
    nicknameField->SetText(nicknameSave);
    playerid->SetText(Localization::Text("PLAYER ID : ") + playerIdSave);
}

// Each tile is named after the avatar or frame it shows.
void ProfileManager::InstantiateAvatarButton() {
    for (const Shared<AvatarAndFrameData>& data : avatarDatas) {
        avatarButtons.push_back(Instantiate(avatarButtonPrefab, avatarParent));
        avatarButtons.back()->object->SetName(data->id);
    }
}

void ProfileManager::InstantiateFrameButton() {
    for (const Shared<AvatarAndFrameData>& data : frameDatas) {
        frameButtons.push_back(Instantiate(frameButtonPrefab, frameParent));
        frameButtons.back()->object->SetName(data->id);
    }
}

// ---- The lists

void ProfileManager::RefreshAvatarButton() {
    // ButtonDeselect leaves the used overlay alone, so it is cleared here as well, or the avatar
    // used before would keep its mark.
    for (const Ref<AvatarAndFrameButton>& button : avatarButtons) {
        button->ButtonDeselect();
        button->usedOverlay->SetActive(false);
    }
    for (std::size_t i = 0; i < avatarButtons.size(); ++i) {
        const Ref<AvatarAndFrameButton>& button = avatarButtons[i];
        Holds(ownedAvatars, button->dataIdAvatar) ? button->UnlockButton() : button->LockButton();
        if (button->dataIdAvatar == currentAvatarId) {
            button->ButtonSelected();
            // Raised on every refresh, the one at opening included. The icon is taken by the
            // tile's index, so the tiles and avatarDatas must stay in the same order.
            Actions::ChangeAvatar(avatarDatas[i]->icon);
        } else {
            button->ButtonDeselect();
        }
    }
}

// The twin of RefreshAvatarButton for frames; a change to one usually belongs in the other.
void ProfileManager::RefreshFrameButton() {
    for (const Ref<AvatarAndFrameButton>& button : frameButtons) {
        button->ButtonDeselect();
        button->usedOverlay->SetActive(false);
    }
    for (std::size_t i = 0; i < frameButtons.size(); ++i) {
        const Ref<AvatarAndFrameButton>& button = frameButtons[i];
        Holds(ownedFrames, button->dataIdFrame) ? button->UnlockButton() : button->LockButton();
        if (button->dataIdFrame == currentFrameId) {
            button->ButtonSelected();
            Actions::ChangeFrame(frameDatas[i]->icon);
        } else {
            button->ButtonDeselect();
        }
    }
}

// Hides the three marks that exclude one another (usable, in use, locked), so that a selection can
// then show the one that applies.
void ProfileManager::ResetUseButton() {
    useButton->SetActive(false);
    usedIcon->SetActive(false);
    unlockCondition->object->SetActive(false);
}

void ProfileManager::ResetTabs() {
    for (const Ref<Object>& tab : menuTab) tab->SetActive(false);
    // Needs at least two sprites, since at() throws on a missing entry.
    for (const Ref<Image>& image : tabButton) image->SetSprite(buttonSprites.at(1));
}

void ProfileManager::SelectTab(int tabIndex) {
    ResetTabs();
    // An index outside menuTab leaves all tabs closed and currentSelectedTab as it was.
    if (tabIndex >= 0 && tabIndex < static_cast<int>(menuTab.size())) {
        currentSelectedTab = tabIndex;
        menuTab[static_cast<std::size_t>(tabIndex)]->SetActive(true);
        tabButton.at(static_cast<std::size_t>(tabIndex))->SetSprite(buttonSprites.at(0));
    }
    // The tiles are dressed again because the other tab's choice may have changed meanwhile: after
    // a new frame is confirmed, the avatar tiles take it on when their tab is next opened.
    if (tabIndex == kAvatarTab) {
        for (const Ref<AvatarAndFrameButton>& button : avatarButtons) button->CheckFrameAnimated(currentFrameId);
    } else {
        for (const Ref<AvatarAndFrameButton>& button : frameButtons) button->CheckAvatarAnimated(currentAvatarId);
    }
    ShowInUse();
}

// A tab opens on the item in use, so that its panel never lies empty.
void ProfileManager::ShowInUse() {
    const bool avatars = currentSelectedTab == kAvatarTab;
    const std::string& id = avatars ? currentAvatarId : currentFrameId;
    // This fills the panel and puts out the other glows; the glow of the item in use is lit by the
    // loop below, as no tile was tapped.
    avatars ? SelectThisAvatar(id) : SelectThisFrame(id);
    for (const Ref<AvatarAndFrameButton>& button : avatars ? avatarButtons : frameButtons) {
        if ((avatars ? button->dataIdAvatar : button->dataIdFrame) == id) button->selectedGlow->SetActive(true);
    }
}

// Pairs the chosen item with the other kind's item in use, so the player sees both together; an id
// without an asset gives an empty picture. The note appears only for an owned item, because for a
// locked one the callers put the same description into unlockCondition.
void ProfileManager::ShowChoice(const AvatarAndFrameData& chosen, bool avatar, bool owned) {
    const auto icon = [](const std::map<std::string, Shared<AvatarAndFrameData>>& lookup, const std::string& id) {
        const auto found = lookup.find(id);
        return found == lookup.end() ? Sprite{} : found->second->icon;
    };
    chosenAvatar->SetSprite(avatar ? chosen.icon : icon(avatarLookup, currentAvatarId));
    chosenFrame->SetSprite(avatar ? icon(frameLookup, currentFrameId) : chosen.icon);
    chosenAvatar->object->SetActive(true);
    chosenFrame->object->SetActive(true);
    chosenNote->SetText(chosen.description);
    chosenNote->object->SetActive(owned);
}

// Previews an avatar without storing it. One mark is shown: the used icon for the avatar in use,
// the use button for another owned one, or the unlock text for the rest. An unknown id is logged
// and leaves currentSelectedAvatar unchanged, with all three marks hidden.
void ProfileManager::SelectThisAvatar(const std::string& avatarId) {
    ResetUseButton();
    for (const Ref<AvatarAndFrameButton>& button : avatarButtons) {
        if (button->dataIdAvatar != avatarId) button->ButtonDeselect();
    }
    const auto found = avatarLookup.find(avatarId);
    if (found == avatarLookup.end()) return DebugLogger::Error("Avatar ID not found: " + avatarId);
    currentSelectedAvatar = found->second;
    ShowChoice(*found->second, true, avatarId == currentAvatarId || Holds(ownedAvatars, avatarId));
    if (avatarId == currentAvatarId) {
        usedIcon->SetActive(true);
    } else if (Holds(ownedAvatars, avatarId)) {
        useButton->SetActive(true);
    } else {
        unlockCondition->SetText(found->second->description);
        unlockCondition->object->SetActive(true);
    }
}

// Works as SelectThisAvatar does, against currentFrameId and ownedFrames.
void ProfileManager::SelectThisFrame(const std::string& frameId) {
    DebugLogger::Log("Select this frame: " + frameId);
    ResetUseButton();
    for (const Ref<AvatarAndFrameButton>& button : frameButtons) {
        if (button->dataIdFrame != frameId) button->ButtonDeselect();
    }
    const auto found = frameLookup.find(frameId);
    if (found == frameLookup.end()) return DebugLogger::Error("Frane ID not found: " + frameId);
    currentSelectedFrame = found->second;
    ShowChoice(*found->second, false, frameId == currentFrameId || Holds(ownedFrames, frameId));
    if (frameId == currentFrameId) {
        DebugLogger::Log("Show used icon");
        usedIcon->SetActive(true);
    } else if (Holds(ownedFrames, frameId)) {
        DebugLogger::Log("Show use button");
        useButton->SetActive(true);
    } else {
        DebugLogger::Log("Show locked description");
        unlockCondition->SetText(found->second->description);
        unlockCondition->object->SetActive(true);
    }
}

void ProfileManager::SelectConfirmation() {
    // The selection is taken as it stands: ownership was settled when SelectThisAvatar or
    // SelectThisFrame decided whether to show the use button.
    if (currentSelectedTab == kFrameTab) {
        // Nothing tapped on this tab yet: nothing to store.
        if (!currentSelectedFrame) return;
        currentFrameId = currentSelectedFrame->id;
        // The new id goes in front and the owned list follows unchanged: with f1 and f2 owned,
        // choosing f2 turns "f1,f1,f2" into "f2,f1,f2".
        const std::string combined = currentFrameId + "," + Join(ownedFrames);
        DebugLogger::Log("Combined string frame: " + combined);
        frameSave = combined;
        // Saved before the refresh and ChangeFrame, because ProfileBanner answers that action by
        // looking up the animation of the frame the record names.
        PlayerInfo::instance->SavePlayerFrame(combined);
        RefreshFrameButton();
        Actions::ChangeFrame(currentSelectedFrame->icon);
    } else if (currentSelectedTab == kAvatarTab) {
        if (!currentSelectedAvatar) return;
        currentAvatarId = currentSelectedAvatar->id;
        const std::string combined = currentAvatarId + "," + Join(ownedAvatars);
        DebugLogger::Log("Combined string: " + combined);
        avatarSave = combined;
        // Saved ahead of ChangeAvatar for the same reason as the frame above.
        PlayerInfo::instance->SavePlayerAvatar(combined);
        RefreshAvatarButton();
        Actions::ChangeAvatar(currentSelectedAvatar->icon);
    } else {
        DebugLogger::Log("Doesn't in any tab? Error index?");
    }
    ResetUseButton();
    usedIcon->SetActive(true);
}

// ---- The nickname

void ProfileManager::ShowCountdown(bool counting) {
    // The countdown text and the change button stand in for each other, and isCounting also
    // switches the work in OnFrame on or off.
    nicknameDelayText->object->SetActive(counting);
    changeNicknameButton->object->SetActive(!counting);
    isCounting = counting;
}

void ProfileManager::InitNickname() {
    nicknameField->SetInteractable(false);
    if (Prefs::HasKey(kDelayKey)) {
        const std::optional<DateTime> until = DateTime::TryParseExact(Prefs::GetString(kDelayKey), kDelayFormat);
        if (!until) {
            isCounting = false;
            return;
        }
        // Never longer than the delay itself: one that seems so was stored before the clock went back.
        nicknameDelayTime =
            std::min((*until - DateTime::Now()).TotalSeconds(), TimeSpan::FromDays(kDelayDays).TotalSeconds());
        // The key stays in Prefs after the delay has run out; the time left is then zero or less,
        // and the change button shows.
        ShowCountdown(nicknameDelayTime > 0);
    } else {
        ShowCountdown(false);
    }
    confirmNicknameButton->object->SetActive(false);
}

void ProfileManager::ChangeNickname() {
    nicknameField->SetInteractable(true);
    nicknameField->Focus();
    changeNicknameButton->object->SetActive(false);
    confirmNicknameButton->object->SetActive(true);
}

void ProfileManager::CancelChangeNickname() {
    nicknameField->Unfocus();
    nicknameField->SetInteractable(false);
    changeNicknameButton->object->SetActive(true);
    confirmNicknameButton->object->SetActive(false);
    // Drops whatever was typed and returns to the last stored name.
    nicknameField->SetText(nicknameSave);
}

void ProfileManager::ConfirmChangeNickname() {
    const std::string typed = nicknameField->text;
    // size() counts bytes, which equals characters for any name that gets through, since
    // ContainsSymbol refuses all but ASCII letters and digits.
    const bool badLength = typed.size() < kShortestName || typed.size() > kLongestName;
    if (badLength || ContainsBannedWords(typed) || ContainsSymbol(typed)) return ShowWarningPopUp();

    const std::string name = ToUpper(typed);
    const DateTime until = DateTime::Now().AddDays(kDelayDays);
    // The end of the delay is stored, not the time left, so the delay goes on while the game is
    // closed.
    Prefs::SetString(kDelayKey, until.Format(kDelayFormat));
    nicknameDelayTime = (until - DateTime::Now()).TotalSeconds();
    PlayerInfo::instance->SavePlayerNickname(name);
    // Kept in step with the record, so that a later cancel returns to this name and not the former
    // one.
    nicknameSave = name;
    nicknameField->Unfocus();
    nicknameField->SetInteractable(false);
    nicknameField->SetText(name);
    ShowCountdown(true);
    confirmNicknameButton->object->SetActive(false);
    DebugLogger::Log("Confirm Change");
    Actions::ChangeNickname(name);
}

void ProfileManager::ShowWarningPopUp() { warningPopUp->SetActive(true); }

bool ProfileManager::ContainsBannedWords(const std::string& name) const {
    // A match anywhere in the name is enough, so a listed word is also found inside a longer one.
    return std::ranges::any_of(bannedWordPatterns, [&](const auto& pattern) { return pattern->IsMatch(name); });
}

bool ProfileManager::ContainsSymbol(const std::string& name) {
    // Static, so the pattern is built once, on first use. Spaces, punctuation and accented letters
    // all count as symbols.
    static const Regex symbol("[^a-zA-Z0-9]");
    return symbol.IsMatch(name);
}

void ProfileManager::OnFrame() {
    if (!isCounting) return;
    // Runs on frame time while the screen is open; InitNickname works the value out afresh from
    // the stored date at the next start.
    nicknameDelayTime -= Time::Delta();
    nicknameDelayText->SetText(Localization::Text("Can change after: ") +
                               ConvertRemainingTimeToString(nicknameDelayTime));
    if (nicknameDelayTime <= 0) ClearNicknameDelay();
}

void ProfileManager::ClearNicknameDelay() {
    ShowCountdown(false);
    confirmNicknameButton->object->SetActive(false);
}

std::string ProfileManager::ConvertRemainingTimeToString(double remaining) {
    // Fractions are cut off, and a last frame that overshoots zero still reads "00m 00s".
    const long long s = std::max<long long>(0, static_cast<long long>(remaining));
    // 100,000 seconds hold 1 day and 27 whole hours; 27 % 24 leaves 3, which gives "1D 03H".
    if (s >= 86'400) return fmt::format("{}D {:02}H", s / 86'400, s / 3'600 % 24);
    // 5,000 seconds give "01h 23m": one hour, and 1,400 seconds over that hold 23 whole minutes.
    if (s >= 3'600) return fmt::format("{:02}h {:02}m", s / 3'600, s % 3'600 / 60);
    return fmt::format("{:02}m {:02}s", s / 60, s % 60);
}

void ProfileManager::CloseProfileScene() { SceneController::instance->CloseScene(SceneName::profile); }
