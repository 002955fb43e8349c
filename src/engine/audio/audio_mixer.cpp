/*
 * Keeps a decibel level for each mixer group, turns levels into linear factors, and records clip
 * names up to a fixed number. Levels and record are GameStatic values, so they start afresh with
 * the next game.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/game_static.h"

namespace {

constexpr std::size_t kLongestRecord = 1000;

GameStatic<std::array<float, 3>> volumes;
GameStatic<std::deque<std::string>> played;

float OwnGain(MixerGroup group) {
    const float decibels = AudioMixer::Volume(group);
    // Every 20 decibels down divide by ten: -20 gives 0.1. At kSilence the result is exactly 0,
    // not 0.0001.
    return decibels <= AudioMixer::kSilence ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace

void AudioMixer::SetVolume(MixerGroup group, float decibels) {
    // Written so that not-a-number, which fails every comparison, also ends as kSilence.
    volumes->at(static_cast<int>(group)) = decibels > kSilence ? decibels : kSilence;
}

float AudioMixer::Volume(MixerGroup group) { return volumes->at(static_cast<int>(group)); }

float AudioMixer::Gain(MixerGroup group) {
    // Master counts once; its own level must not be applied to itself again.
    const float own = group == MixerGroup::Master ? 1 : OwnGain(group);
    return std::min(own * OwnGain(MixerGroup::Master), 1.f);
}

const std::deque<std::string>& AudioMixer::Played() { return *played; }

int AudioMixer::TimesPlayed(std::string_view clipName) {
    return static_cast<int>(std::count(played->begin(), played->end(), clipName));
}

void AudioMixer::RecordPlayed(const std::string& clipName) {
    played->push_back(clipName);
    if (played->size() > kLongestRecord) played->pop_front();
}
