// A scene's way to the audio service: for its music, its buttons and its code. Silent when there is no service.
#pragma once

#include <string>

#include "engine/scene/component.h"

class AudioManager;

class AudioPlayer : public Component {
public:
    std::string audioName;  // the music of `playOnAwake`, or the effect of PlaySFXButton
    bool playOnAwake = false;
    bool forGameplay = false;  // plays the music of the stage that the WorldManager beside it builds
    Ref<AudioManager> audioManager;

    void PlaySFX(const std::string& sfxNameParam);
    void PlaySFX2(const std::string& sfxNameParam) { PlaySFX(sfxNameParam); }
    void PlaySFXButton() { PlaySFX(audioName); }
    void PlayBGM(const std::string& bgmNameParam);
    void PlayBGMGameplay(const std::string& bgmNameParam) { PlayBGM(bgmNameParam); }
    void PauseBGM(bool value);
    void SetLoopSFX(bool value);

    DESCRIBE(AudioPlayer, Component, FIELDS(audioName, playOnAwake, forGameplay),
             ACTIONS(PlaySFX, PlaySFX2, PlaySFXButton, PlayBGM, PauseBGM))

private:
    void OnCreate() override;
    void OnStart() override;
    bool FindService();
};
