// The loudness of each group of sounds, and a record of what was played.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/data/enum.h"

// Master lies over the other two.
ENUM(MixerGroup, Master, BGM, SFX)

class AudioMixer {
public:
    static constexpr float kSilence = -80;  // decibels
    // Of more effects than this, the oldest play on unheard.
    static constexpr int kVoiceLimit = 32;

    // In decibels, 0 at first. Anything below kSilence, minus infinity included, becomes kSilence.
    static void SetVolume(MixerGroup group, float decibels);
    static float Volume(MixerGroup group);
    // The factor that results for a sound of the group, from 0 to 1.
    static float Gain(MixerGroup group);

    // For tests: the names of the last thousand clips started, oldest first, and how often one is among them.
    static const std::deque<std::string>& Played();
    static int TimesPlayed(std::string_view clipName);

private:
    friend class AudioSource;
    static void RecordPlayed(const std::string& clipName);
};
