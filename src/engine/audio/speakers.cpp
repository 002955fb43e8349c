/*
 * Plays clips through SDL_mixer, which is loaded only when a voice is first started. Effects are
 * decoded whole, kept by clip name and played on the channel with the voice's number, while the
 * stream voice goes through the mixer's separate music player. Start may open the card; Adjust and
 * Stop only act on one that is open. A non-null card implies that mixer is set, so the functions
 * test card before they use either.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/platform/shared_library.h"
#include "engine/scene/engine.h"

namespace {

// Opened with the card rather than at launch, since its decoders bring some twenty libraries with them.
struct MixerLibrary {
    SharedLibrary file{"libSDL2_mixer-2.0.so.0"};
    LIBRARY_FUNCTION(file, Mix_OpenAudio);
    LIBRARY_FUNCTION(file, Mix_CloseAudio);
    LIBRARY_FUNCTION(file, Mix_Quit);
    LIBRARY_FUNCTION(file, Mix_AllocateChannels);
    LIBRARY_FUNCTION(file, Mix_LoadWAV_RW);
    LIBRARY_FUNCTION(file, Mix_FreeChunk);
    LIBRARY_FUNCTION(file, Mix_PlayChannel);
    LIBRARY_FUNCTION(file, Mix_Volume);
    LIBRARY_FUNCTION(file, Mix_Pause);
    LIBRARY_FUNCTION(file, Mix_Resume);
    LIBRARY_FUNCTION(file, Mix_HaltChannel);
    LIBRARY_FUNCTION(file, Mix_LoadMUS_RW);
    LIBRARY_FUNCTION(file, Mix_FreeMusic);
    LIBRARY_FUNCTION(file, Mix_PlayMusic);
    LIBRARY_FUNCTION(file, Mix_VolumeMusic);
    LIBRARY_FUNCTION(file, Mix_PauseMusic);
    LIBRARY_FUNCTION(file, Mix_ResumeMusic);
    LIBRARY_FUNCTION(file, Mix_HaltMusic);
};

// Null until the card is open.
const MixerLibrary* mixer = nullptr;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

// Exists only while the device is open. Its destructor stops the channels before it frees the
// chunks they play, and closes the device last. The music is freed in the body, before the member
// streamBytes that it reads from goes.
struct Card {
    ~Card() {
        mixer->Mix_HaltChannel(-1);
        mixer->Mix_FreeMusic(stream);
        for (const auto& [name, chunk] : chunks) mixer->Mix_FreeChunk(chunk);
        mixer->Mix_CloseAudio();
        mixer->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::map<std::string, Mix_Chunk*> chunks;  // null for a file that could not be read
    Mix_Music* stream = nullptr;
    std::shared_ptr<const std::string> streamBytes;  // what `stream` decodes from, while it plays
};

// Must be gone before the program ends, since its destructor calls through the library object, a
// later static that is destroyed earlier.
std::unique_ptr<Card> card;
// Allows one attempt for each run of the engine, so that a missing card is not tried and reported
// at every sound.
GameStatic<bool> triedToOpen;

void OpenCard() {
    // The window test comes first, so a windowless call does not use up the attempt.
    if (Engine::Options().windowless || std::exchange(*triedToOpen, true)) return;
    try {
        static const MixerLibrary library;
        mixer = &library;
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("Playing without sound: ") + error.what());
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mixer->Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        Log::Warning(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    // Channels 0 to 31 are for effects. The stream voice, 32, is not a channel and must never be
    // passed as one.
    mixer->Mix_AllocateChannels(AudioMixer::kVoiceLimit);
    card = std::make_unique<Card>();
}

const PhaseHook closeCard(Phase::Shutdown, [] { card.reset(); });

// Gain 0 to 1 becomes the mixer's 0 to 128: 0.5 gives 64.
int LevelOf(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

void ReportUnreadable(const AudioClip& clip) { Log::Error("Cannot play " + clip.ToText() + ": " + Mix_GetError()); }

// The clips are decoded from their bytes in memory: the files were read away from the game's thread.
SDL_RWops* OpenBytes(const std::string* bytes) {
    // The bytes are read in place, not copied, so they must outlive whatever reads from the
    // result.
    return bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
}

void StartStream(const AudioClip& clip, bool loop, float gain) {
    // The old music goes before streamBytes is replaced, because it still decodes from those
    // bytes. The exchange leaves null behind, so a failed load cannot leave a pointer to freed
    // music.
    mixer->Mix_FreeMusic(std::exchange(card->stream, nullptr));
    card->streamBytes = clip.Bytes();
    // The 1 hands the reader over to the mixer, which closes it itself.
    if (SDL_RWops* bytes = OpenBytes(card->streamBytes.get())) card->stream = mixer->Mix_LoadMUS_RW(bytes, 1);
    if (!card->stream) return ReportUnreadable(clip);
    mixer->Mix_VolumeMusic(LevelOf(gain));
    // Music counts plays, so 1 is once; Mix_PlayChannel counts repeats, so there 0 is once.
    mixer->Mix_PlayMusic(card->stream, loop ? kForever : 1);
}

void StartChunk(int voice, const AudioClip& clip, bool loop, float gain) {
    // A new entry starts as null and stays so if loading fails, so the error is reported once and
    // the file is not tried again while the card is open. The clip must therefore have been read
    // before it is started.
    const auto [entry, isNew] = card->chunks.try_emplace(clip.ToText());
    if (isNew) {
        // Needed only during the load, since the chunk holds its own decoded samples.
        const std::shared_ptr<const std::string> bytes = clip.Bytes();
        if (SDL_RWops* file = OpenBytes(bytes.get())) entry->second = mixer->Mix_LoadWAV_RW(file, 1);
        if (!entry->second) ReportUnreadable(clip);
    }
    if (!entry->second) return;
    // Set before playing, so that the first samples already have the right loudness.
    mixer->Mix_Volume(voice, LevelOf(gain));
    mixer->Mix_PlayChannel(voice, entry->second, loop ? kForever : 0);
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
        mixer->Mix_VolumeMusic(LevelOf(gain));
        paused ? mixer->Mix_PauseMusic() : mixer->Mix_ResumeMusic();
        return;
    }
    mixer->Mix_Volume(voice, LevelOf(gain));
    paused ? mixer->Mix_Pause(voice) : mixer->Mix_Resume(voice);
}

void Speakers::Stop(int voice) {
    if (!card) return;
    voice == kStreamVoice ? mixer->Mix_HaltMusic() : mixer->Mix_HaltChannel(voice);
}
