// Plays music and effects by name, and keeps the player's volumes. The names are in the tables of assets/data/core.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

struct Sound {
    std::string name;
    AudioClip clip;

    DESCRIBE_RECORD(Sound, FIELDS(name, clip))
};

class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    // Linear, from 0 to 1. Write them at any time: a change is applied and stored on the next frame.
    float masterValue = 1, bgmValue = 1, sfxValue = 1;
    MixerGroup sfxMixerGroup = MixerGroup::SFX;
    Ref<AudioSource> bgmSource, sfxSource;
    std::vector<Sound> bgmClip, sfxClip;
    float fadeDuration = 2;  // seconds
    float maxVolume = 1;     // shared by the overlapping copies of one effect
    std::map<std::string, std::vector<Ref<AudioSource>>> audioSourcePool;

    // An unknown name leaves the music as it is.
    void PlayBGM(const std::string& name);
    void PauseBGM(bool value);
    void FadeIn();
    void FadeOut();

    void RequestPlaySound(const std::string& soundName);
    void PlaySFX(const std::string& name) { RequestPlaySound(name); }
    void PlaySFX2(const std::string& name) { RequestPlaySound(name); }
    void PlaySound(const std::string& soundName);
    void LoopSFX(bool value);

    // Plays the music no louder than `linear` for a while, and gives the player's own level back. That level stays
    // the one that is stored, so a game that ends meanwhile starts again with it.
    float LowerMusic(float linear);
    void RestoreMusic(float linear);

    void SetMasterVolume();
    void SetBGMVolume();
    void SetSFXVolume();
    void LoadMasterVolume();
    void LoadBGMVolume();
    void LoadSFXVolume();
    static float ConvertToDecibel(float linearValue);

    DESCRIBE(AudioManager, Component,
             FIELDS(masterValue, bgmValue, sfxValue, sfxMixerGroup, bgmSource, sfxSource, bgmClip, sfxClip,
                    fadeDuration, maxVolume),
             ACTIONS(PlayBGM, PauseBGM, PlaySFX, FadeIn, FadeOut))

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Routine RemoveWhenFinished(std::string soundName, Ref<AudioSource> source);
    void ShareLoudness(const std::string& soundName);
    void StartFade(float start, float target);
    Routine FadeAudio(float start, float target);

    float masterPrevFloat = 0, bgmPrevFloat = 0, sfxPrevFloat = 0;  // as last applied
    std::optional<float> musicSetting;                              // while the music is lowered
    RoutineHandle fade;
};

// Plays an effect from anywhere. Silent when there is no audio service, as in a small test scene.
void PlayEffect(const std::string& soundName);
