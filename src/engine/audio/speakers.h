// The sound card, for AudioSource. Without a window or a card, none of this does anything.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

class Speakers {
public:
    // Long clips are decoded as they play, on one voice of their own after the effects'.
    static constexpr int kStreamVoice = AudioMixer::kVoiceLimit;
    static constexpr int kVoiceCount = kStreamVoice + 1;
    static bool IsStreamed(const AudioClip& clip) { return clip.Length() > 20; }

    static void Start(int voice, const AudioClip& clip, bool loop, float gain);
    static void Adjust(int voice, float gain, bool paused);
    static void Stop(int voice);
};
