// The settings screen: frame rate, volumes, language, three switches, the device id and the ways out to pages.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class AudioManager;
class Button;
class Dropdown;
class Label;
class SceneController;
class Slider;

class SettingManager : public Component {
public:
    static constexpr const char* kFpsKey = "fps_setting_key";  // 0 is 30 frames a second, 1 is 60
    static constexpr const char* kNoShakeKey = "VibrationToggle";
    static constexpr const char* kNoJoystickKey = "JoystickToggle";

    Ref<AudioManager> audioManager;
    Ref<SceneController> sceneController;
    Ref<Slider> bgmSlider, sfxSlider;
    Ref<Object> toggleOn, toggleOff;        // camera shake
    Ref<Object> joystickOn, joystickOff;    // the joystick's own; without them it shares the camera shake's
    Ref<Object> toggleOnMsg, toggleOffMsg;  // damage texts
    Ref<Button> vibrationToggle, joystickToggle;
    Ref<Dropdown> languageDropdown;
    std::vector<std::string> languageCode;  // one for each entry of the dropdown
    Ref<Label> deviceIDText;
    Ref<Label> Desc;
    Ref<Object> btnGroup;  // what only the menu offers
    Ref<Object> reporter;
    std::vector<Ref<Button>> fpsButtons;  // 30, then 60
    Ref<Button> btnIG, btnTiktok, btnDiscord, btnFacebook;
    // Pages of the web address, or whole addresses.
    std::string pageIG, pageTiktok, pageDiscord, pageFacebook;

    void SetGameFPS(int index);
    void AdjustBGMVolume();
    void AdjustSFXVolume();
    void ChangeLanguage();
    void ToggleVibration();
    void ToggleJoystick();
    void ToggleDMGMessage();
    void CopyDeviceID();
    void OpenTermsAndPrivacy(const std::string& address);
    void OpenRedeem();
    void CloseSetting();
    void ShowReporter();

    DESCRIBE(SettingManager, Component,
             FIELDS(bgmSlider, sfxSlider, toggleOn, toggleOff, joystickOn, joystickOff, toggleOnMsg, toggleOffMsg,
                    vibrationToggle, joystickToggle, languageDropdown, languageCode, deviceIDText, Desc, btnGroup,
                    fpsButtons, btnIG, btnTiktok, btnDiscord, btnFacebook, pageIG, pageTiktok, pageDiscord,
                    pageFacebook),
             STATE(reporter),
             ACTIONS(SetGameFPS, AdjustBGMVolume, AdjustSFXVolume, ChangeLanguage, ToggleVibration, ToggleJoystick,
                     ToggleDMGMessage, CopyDeviceID, OpenTermsAndPrivacy, OpenRedeem, CloseSetting, ShowReporter))

private:
    void OnCreate() override;
    void OnStart() override;
    void DisableOtherButtons(int index);
    void RefreshVibration();
    void RefreshJoystick();
    void RefreshDMGMessage();
};

// Puts its control's description into the settings screen's description text.
class HoverFunction : public Component {
public:
    Ref<SettingManager> settingManager;
    std::string desc;

    void SetDescription();

    DESCRIBE(HoverFunction, Component, FIELDS(desc), ACTIONS(SetDescription))

private:
    void OnCreate() override;
};
