#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

struct Card {
    ~Card() {
        Mix_HaltChannel(-1);
        Mix_FreeMusic(stream);
        for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::map<std::string, Mix_Chunk*> chunks;  // null for a file that could not be read
    Mix_Music* stream = nullptr;
};

std::unique_ptr<Card> card;
GameStatic<bool> triedToOpen;

void OpenCard() {
    if (Engine::Options().windowless || std::exchange(*triedToOpen, true)) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        Log::Warning(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(AudioMixer::kVoiceLimit);
    card = std::make_unique<Card>();
}

const PhaseHook closeCard(Phase::Shutdown, [] { card.reset(); });

int LevelOf(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

void ReportUnreadable(const AudioClip& clip) { Log::Error("Cannot play " + clip.ToText() + ": " + Mix_GetError()); }

void StartStream(const AudioClip& clip, bool loop, float gain) {
    Mix_FreeMusic(card->stream);
    card->stream = Mix_LoadMUS(clip.FilePath().c_str());
    if (!card->stream) return ReportUnreadable(clip);
    Mix_VolumeMusic(LevelOf(gain));
    Mix_PlayMusic(card->stream, loop ? kForever : 1);
}

void StartChunk(int voice, const AudioClip& clip, bool loop, float gain) {
    const auto [entry, isNew] = card->chunks.try_emplace(clip.ToText());
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.FilePath().c_str());
        if (!entry->second) ReportUnreadable(clip);
    }
    if (!entry->second) return;
    Mix_Volume(voice, LevelOf(gain));
    Mix_PlayChannel(voice, entry->second, loop ? kForever : 0);
}

}  // namespace

void Speakers::Start(int voice, const AudioClip& clip, bool loop, float gain) {
    OpenCard();
    if (!card) return;
    voice == kStreamVoice ? StartStream(clip, loop, gain) : StartChunk(voice, clip, loop, gain);
}

void Speakers::Adjust(int voice, float gain, bool paused) {
    if (!card) return;
    if (voice == kStreamVoice) {
        Mix_VolumeMusic(LevelOf(gain));
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        return;
    }
    Mix_Volume(voice, LevelOf(gain));
    paused ? Mix_Pause(voice) : Mix_Resume(voice);
}

void Speakers::Stop(int voice) {
    if (!card) return;
    voice == kStreamVoice ? Mix_HaltMusic() : Mix_HaltChannel(voice);
}
