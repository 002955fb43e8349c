#include "engine/audio/audio_source.h"

#include <algorithm>
#include <array>

#include "engine/audio/speakers.h"
#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/scene/engine.h"
#include "engine/scene/find.h"

REGISTER(AudioSource)

// Hands the speakers' voices to the sources. It works at the frame's end, so that a volume set just after Play holds
// from the first sample.
class Voices {
public:
    static void Update() {
        for (int voice = 0; voice < Speakers::kVoiceCount; ++voice) ReleaseIfDone(voice);
        for (Component* component : ComponentIndex::Of<AudioSource>().All()) {
            auto& source = static_cast<AudioSource&>(*component);
            // A clip whose file is still being read starts once it is in memory, a frame or so late, from its start.
            if (source.needsVoice && !source.current.IsRead()) continue;
            if (source.needsVoice) Assign(source);
            source.Advance(Time::Delta());
        }
        for (int voice = 0; voice < Speakers::kVoiceCount; ++voice) {
            if (const AudioSource* source = At(voice).source.Get()) {
                Speakers::Adjust(voice, GainOf(*source), source->paused);
            }
        }
    }

    static bool IsHeldBy(const AudioSource& source) {
        return std::ranges::any_of(*holders, [&](const Holder& holder) { return holder.source.Get() == &source; });
    }

private:
    struct Holder {
        Ref<AudioSource> source;
        std::int64_t since = -1;  // the frame; negative while the voice is free
        bool loops = false;
    };

    static Holder& At(int voice) { return holders->at(voice); }
    static float GainOf(const AudioSource& source) { return Clamp01(source.volume) * AudioMixer::Gain(source.group); }

    static void ReleaseIfDone(int voice) {
        Holder& holder = At(voice);
        if (holder.since < 0) return;
        AudioSource* source = holder.source.Get();
        // The speakers are told to loop only when a voice starts.
        if (source && source->current && source->loop && !holder.loops) source->needsVoice = true;
        if (source && source->current && !source->needsVoice) return;
        Speakers::Stop(voice);
        holder = {};
    }

    // A free one, or else the one that has been heard longest.
    static int ChooseVoice(const AudioClip& clip) {
        if (Speakers::IsStreamed(clip)) return Speakers::kStreamVoice;
        const auto first = holders->begin();
        return static_cast<int>(std::ranges::min_element(first, first + AudioMixer::kVoiceLimit, {}, &Holder::since) -
                                first);
    }

    static void Assign(AudioSource& source) {
        source.needsVoice = false;
        const int voice = ChooseVoice(source.current);
        At(voice) = {&source, Time::Frame(), source.loop};
        Speakers::Start(voice, source.current, source.loop, GainOf(source));
    }

    static GameStatic<std::array<Holder, Speakers::kVoiceCount>> holders;
};

GameStatic<std::array<Voices::Holder, Speakers::kVoiceCount>> Voices::holders;
static const PhaseHook updateVoices(Phase::FrameEnd, Voices::Update);

void AudioSource::Play() {
    if (paused && current == clip) {
        paused = false;
        return;
    }
    Stop();
    if (!clip || !IsRunning()) return;
    current = clip;
    needsVoice = true;
    AudioMixer::RecordPlayed(clip.ToText());
}

void AudioSource::Pause() { paused = static_cast<bool>(current); }

void AudioSource::Stop() {
    current = {};
    position = 0;
    paused = needsVoice = false;
}

bool AudioSource::IsAudible() const { return IsPlaying() && Voices::IsHeldBy(*this); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Advance(float seconds) {
    if (!IsPlaying()) return;
    position += seconds;
    const float length = current.Length();
    if (position < length) return;
    if (loop && length > 0) {
        position = Repeat(position, length);
    } else {
        Stop();
    }
}
