/*
 * Fills the settings controls from preferences and the audio manager when the screen starts, then
 * applies each change as the player makes it. The three switches share one path: a toggle flips a
 * preference, and the matching refresh reads it back, so what is shown follows what is stored.
 * Those preferences record that something is off, so 0 means on. HoverFunction finds the same
 * screen and writes into its description label.
 */
#include "menu/settings/setting_manager.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/platform/application.h"
#include "engine/platform/log_console.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menu/web/web_address.h"
#include "run/display/message_system.h"
#include "run/hero/movement_joystick.h"
#include "run/run_prefs.h"

REGISTER(SettingManager)
REGISTER(HoverFunction)

namespace {

constexpr int kFps30 = 0;
constexpr int kFps60 = 1;
constexpr std::size_t kShownIdLength = 4;  // the rest of the device id, its only credential, stays hidden

// 0 is on, and shows `on`.
void ShowSwitch(const Ref<Object>& on, const Ref<Object>& off, int preference) {
    if (on) on->SetActive(preference == 0);
    if (off) off->SetActive(preference != 0);
}

// Any value other than 0 becomes 0, so 0 gives 1, and both 1 and 2 give 0. The new value is stored
// before it is returned, which lets the refresh methods read it straight after.
int Flip(const char* key) {
    const int value = Prefs::GetInt(key) == 0 ? 1 : 0;
    Prefs::SetInt(key, value);
    return value;
}

// At most eight stars follow the four visible characters: an id of 6 shows 4 and 2 stars, while
// ids of 12 and of 30 both show 4 and 8, so a long id does not reveal its length. An id of 4 or
// fewer is shown whole.
std::string MaskedId(const std::string& id) {
    if (id.size() <= kShownIdLength) return id;
    return id.substr(0, kShownIdLength) + std::string(std::min<std::size_t>(id.size() - kShownIdLength, 8), '*');
}

}  // namespace

void SettingManager::OnCreate() {
    audioManager = AudioManager::instance;
    sceneController = SceneController::instance;
    if (deviceIDText) deviceIDText->SetText(MaskedId(PlayerInfo::instance->GetUID()));
}

void SettingManager::OnStart() {
    // Only the buttons are set here, with 60 as the fallback; the frame rate itself changes in
    // SetGameFPS.
    DisableOtherButtons(Prefs::GetInt(kFpsKey, kFps60));
    if (audioManager) {
        bgmSlider->value = audioManager->bgmValue;
        sfxSlider->value = audioManager->sfxValue;
    }
    // The entry of the language in use, so that a player who chose another finds it chosen.
    const auto chosen = std::ranges::find(languageCode, Localization::Language());
    // The position in languageCode is the dropdown's value, so both lists must keep the same
    // order. A language that is not in the list leaves the dropdown as it was.
    if (chosen != languageCode.end()) languageDropdown->value = static_cast<int>(chosen - languageCode.begin());
    PlayerInfo::instance->LanguageChanged();
    RefreshVibration();
    RefreshJoystick();
    RefreshDMGMessage();
    btnGroup->SetActive(Prefs::GetInt(RunPrefs::kSettingFrom) != 1);
    reporter = FindWithTag("Reporter");

    // The inner lambda holds its own copy of the page, because it runs on a click, long after this
    // call's arguments are gone.
    const auto opens = [this](const Ref<Button>& button, const std::string& page) {
        if (button) button->clicked.Add(this, [page] { Application::OpenUrl(PageAddress(page)); });
    };
    opens(btnIG, pageIG);
    opens(btnTiktok, pageTiktok);
    opens(btnDiscord, pageDiscord);
    opens(btnFacebook, pageFacebook);
}

void SettingManager::SetGameFPS(int index) {
    if (index == kFps60) Application::SetTargetFrameRate(60);
    if (index == kFps30) Application::SetTargetFrameRate(30);
    Prefs::SetInt(kFpsKey, index);
    DisableOtherButtons(index);
}

// Despite the name, the button at index is the one disabled, since its rate is already chosen; the
// others become clickable. With two buttons, index 1 disables the second and enables the first.
void SettingManager::DisableOtherButtons(int index) {
    if (index < 0 || index >= static_cast<int>(fpsButtons.size())) return;
    for (std::size_t i = 0; i < fpsButtons.size(); ++i) {
        fpsButtons[i]->SetInteractable(static_cast<int>(i) != index);
    }
}

void SettingManager::AdjustBGMVolume() {
    if (audioManager) audioManager->bgmValue = bgmSlider->value;
}

void SettingManager::AdjustSFXVolume() {
    if (audioManager) audioManager->sfxValue = sfxSlider->value;
}

void SettingManager::ChangeLanguage() {
    // The cast turns a negative value into a huge one, so the single comparison below rejects both
    // ends of the range.
    const auto entry = static_cast<std::size_t>(languageDropdown->value);
    if (entry < languageCode.size()) Localization::SetLanguage(languageCode[entry]);
    languageDropdown->SetValue(languageDropdown->value);
    PlayerInfo::instance->LanguageChanged();
}

void SettingManager::ToggleVibration() {
    Flip(kNoShakeKey);
    RefreshVibration();
}

void SettingManager::ToggleJoystick() {
    Flip(kNoJoystickKey);
    RefreshJoystick();
}

void SettingManager::ToggleDMGMessage() {
    Flip(RunPrefs::kDamageTextsOff);
    RefreshDMGMessage();
}

void SettingManager::RefreshVibration() { ShowSwitch(toggleOn, toggleOff, Prefs::GetInt(kNoShakeKey)); }

void SettingManager::RefreshJoystick() {
    const int hidden = Prefs::GetInt(kNoJoystickKey);
    if (joystickOn || joystickOff) {
        ShowSwitch(joystickOn, joystickOff, hidden);
    } else {
        ShowSwitch(toggleOn, toggleOff, hidden);
    }
    // The joystick and the message system are looked up on each refresh, since they may not be
    // present while this screen is open.
    if (const Ref<MovementJoystick> joystick = Find<MovementJoystick>()) joystick->VisibleJoystick();
}

void SettingManager::RefreshDMGMessage() {
    const int off = Prefs::GetInt(RunPrefs::kDamageTextsOff);
    ShowSwitch(toggleOnMsg, toggleOffMsg, off);
    // The stored flag is inverted for the call: 1 means the texts are off, so false is passed.
    if (const Ref<MessageSystem> messages = Find<MessageSystem>()) messages->CanShowMessageToggle(off == 0);
}

// Copies the full id, although the label shows the masked one.
void SettingManager::CopyDeviceID() { Application::SetClipboard(PlayerInfo::instance->GetUID()); }

void SettingManager::OpenTermsAndPrivacy(const std::string& address) { Application::OpenUrl(PageAddress(address)); }

void SettingManager::OpenRedeem() { sceneController->LoadSceneAdditive(SceneName::redeem); }

void SettingManager::CloseSetting() { sceneController->CloseScene(SceneName::setting); }

void SettingManager::ShowReporter() {
    if (!reporter) return;
    // The console's object stays active, so that the next screen still finds it by its tag: its window is switched.
    if (const Ref<LogConsole> console = reporter->Get<LogConsole>()) return console->Toggle();
    // A reporter without a LogConsole is shown or hidden as a whole object.
    reporter->SetActive(!reporter->IsActiveSelf());
}

void HoverFunction::OnCreate() { settingManager = Find<SettingManager>(); }

void HoverFunction::SetDescription() {
    // The description is looked up at each call, so it follows the language then in use.
    if (settingManager && settingManager->Desc) settingManager->Desc->SetText(Localization::Text(desc));
}
