// Plays one clip at a time. It keeps its place in game time, so it behaves the same with no window or sound card.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
public:
    AudioClip clip;  // a new one is heard from the next Play
    MixerGroup group = MixerGroup::SFX;
    float volume = 1;  // linear, from 0 to 1
    bool loop = false;
    bool playOnEnable = false;

    // Resumes the clip if it is paused; else plays it from the start. Without a clip, or switched off, it stops.
    void Play();
    void Pause();
    // Also happens when it is disabled.
    void Stop();

    // False while paused.
    bool IsPlaying() const { return current && !paused; }
    // Playing, and within the mixer's voice limit. Settled at the end of each frame.
    bool IsAudible() const;
    float Position() const { return position; }  // seconds

    DESCRIBE(AudioSource, Component, FIELDS(clip, group, volume, loop, playOnEnable), ACTIONS(Play, Pause, Stop))

private:
    friend class Voices;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds);

    AudioClip current;
    float position = 0;
    bool paused = false;
    bool needsVoice = false;
};
