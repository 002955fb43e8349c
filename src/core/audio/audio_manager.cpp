/*
 * Keeps three linear volumes in step with the mixer and the stored preferences, plays one piece of
 * music at a time through bgmSource, and gives every effect a source of its own. OnFrame compares
 * each public volume with the one last applied, so other code changes a volume just by writing the
 * field. PlaySound puts its source into audioSourcePool, where a routine watches it until it ends;
 * the number of copies in the pool decides how loud each of them is.
 */
#include "core/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"

REGISTER(AudioManager)

namespace {

constexpr const char* kMasterKey = "masterVolume";
constexpr const char* kMusicKey = "bgmVolume";
constexpr const char* kEffectsKey = "sfxVolume";

// The first entry of that name wins. An unknown name gives an empty clip, which PlayBGM tests for.
AudioClip ClipNamed(const std::vector<Sound>& table, const std::string& name) {
    const auto found = std::ranges::find(table, name, &Sound::name);
    return found == table.end() ? AudioClip() : found->clip;
}

// Returns the value applied.
float ApplyVolume(MixerGroup group, const char* key, float linear) {
    // The mixer works in decibels, but the preference keeps the linear value, so the Load methods
    // can put it back into the field unconverted.
    AudioMixer::SetVolume(group, AudioManager::ConvertToDecibel(linear));
    Prefs::SetFloat(key, linear);
    return linear;
}

}  // namespace

void PlayEffect(const std::string& soundName) {
    if (AudioManager::instance) AudioManager::instance->RequestPlaySound(soundName);
}

void AudioManager::OnCreate() {
    // The first manager created stays the instance; a later one does not replace it.
    if (!instance) instance = this;
}

void AudioManager::OnStart() {
    // Without a stored key, the value set on the component is applied and stored, so the next
    // start finds the key.
    Prefs::HasKey(kMasterKey) ? LoadMasterVolume() : SetMasterVolume();
    Prefs::HasKey(kMusicKey) ? LoadBGMVolume() : SetBGMVolume();
    Prefs::HasKey(kEffectsKey) ? LoadSFXVolume() : SetSFXVolume();
    // A first start stays quiet until the opening comic brings its own music.
    if (Prefs::GetInt("comic_count") == 0) bgmSource->Stop();
}

void AudioManager::OnFrame() {
    // Each setter copies the value into its PrevFloat field, which ends the difference: one change
    // is applied and stored once, not on every frame.
    if (masterValue != masterPrevFloat) SetMasterVolume();
    if (bgmValue != bgmPrevFloat) SetBGMVolume();
    if (sfxValue != sfxPrevFloat) SetSFXVolume();
}

// ---- Volumes

float AudioManager::ConvertToDecibel(float linearValue) {
    // The logarithm has no finite value at 0, so silence stands in from there down. 1 gives 0 dB,
    // 0.5 about -6 dB and 0.1 gives -20 dB.
    return linearValue > 0 ? 20 * std::log10(linearValue) : AudioMixer::kSilence;
}

void AudioManager::SetMasterVolume() { masterPrevFloat = ApplyVolume(MixerGroup::Master, kMasterKey, masterValue); }

void AudioManager::SetBGMVolume() {
    bgmPrevFloat = ApplyVolume(MixerGroup::BGM, kMusicKey, bgmValue);
    // ApplyVolume has just stored the lowered level, so the player's own is written over it. With
    // a setting of 0.8 and LowerMusic(0.3), the mixer plays at 0.3 while 0.8 stays stored.
    if (musicSetting) Prefs::SetFloat(kMusicKey, *musicSetting);
}

float AudioManager::LowerMusic(float linear) {
    musicSetting = bgmValue;
    // The minimum keeps this from making quiet music louder: at 0.2, LowerMusic(0.5) leaves 0.2.
    // The mixer follows on the next OnFrame.
    bgmValue = std::min(bgmValue, linear);
    return *musicSetting;
}

void AudioManager::RestoreMusic(float linear) {
    // Cleared so that SetBGMVolume, when it next runs, stores the new bgmValue and not the
    // remembered one.
    musicSetting.reset();
    bgmValue = linear;
}

void AudioManager::SetSFXVolume() { sfxPrevFloat = ApplyVolume(MixerGroup::SFX, kEffectsKey, sfxValue); }

void AudioManager::LoadMasterVolume() {
    masterValue = Prefs::GetFloat(kMasterKey);
    SetMasterVolume();
}

void AudioManager::LoadBGMVolume() {
    bgmValue = Prefs::GetFloat(kMusicKey);
    SetBGMVolume();
}

void AudioManager::LoadSFXVolume() {
    sfxValue = Prefs::GetFloat(kEffectsKey);
    SetSFXVolume();
}

// ---- Music

void AudioManager::PlayBGM(const std::string& name) {
    const AudioClip clip = ClipNamed(bgmClip, name);
    if (!clip) return;
    bgmSource->Stop();  // or a paused piece would resume
    bgmSource->clip = clip;
    bgmSource->Play();
}

void AudioManager::PauseBGM(bool value) { value ? bgmSource->Pause() : bgmSource->Play(); }

void AudioManager::FadeIn() { StartFade(0, 1); }

void AudioManager::FadeOut() { StartFade(1, 0); }

void AudioManager::StartFade(float start, float target) {
    // A fade still running is stopped first, or two routines would write the music volume in the
    // same frames.
    fade.Stop();
    fade = Start(FadeAudio(start, target));
}

// Moves in linear steps and converts each one, writing to the mixer only; bgmValue and the
// preference stay as they are. Time is added before it is used and progress is capped at 1, so the
// last step lands on the target: a duration of 2 with frames of 0.5 s gives 0.25, 0.5, 0.75, 1.
// With a duration of 0 the loop never runs and no volume is set.
Routine AudioManager::FadeAudio(float start, float target) {
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Time::Delta();
        const float progress = std::min(elapsed / fadeDuration, 1.0f);
        AudioMixer::SetVolume(MixerGroup::BGM, ConvertToDecibel(std::lerp(start, target, progress)));
        co_await NextFrame();
    }
}

// ---- Effects

void AudioManager::RequestPlaySound(const std::string& soundName) {
    if (!soundName.empty()) PlaySound(soundName);
}

void AudioManager::PlaySound(const std::string& soundName) {
    // Under this object, so that closing a scene does not cut the sound off.
    const Ref<AudioSource> source = Object::Create(soundName + "_" + ToText(Time::Now()), object)->Add<AudioSource>();
    source->clip = ClipNamed(sfxClip, soundName);
    source->group = sfxMixerGroup;
    // The source joins the pool before ShareLoudness counts it, and plays before its watcher
    // starts, since the watcher removes a source that is not playing.
    audioSourcePool[soundName].push_back(source);
    source->Play();
    Start(RemoveWhenFinished(soundName, source));
    ShareLoudness(soundName);
}

// Both parameters are taken by value because the routine outlives the call that started it.
Routine AudioManager::RemoveWhenFinished(std::string soundName, Ref<AudioSource> source) {
    while (source && source->IsPlaying()) co_await NextFrame();
    // Taken out of the pool before the loudness is shared again, so the copies that remain grow
    // louder. The source can also have gone by other means, hence the test before Destroy.
    std::erase(audioSourcePool[soundName], source);
    if (source) source->object->Destroy();
    ShareLoudness(soundName);
}

void AudioManager::ShareLoudness(const std::string& soundName) {
    const auto& sources = audioSourcePool[soundName];
    for (const Ref<AudioSource>& source : sources) {
        // The divisor is one more than the number of copies. With maxVolume 1, a single copy plays
        // at 1/2, two at 1/3 each and three at 1/4 each, so their sum stays below maxVolume.
        if (source) source->volume = maxVolume / static_cast<float>(sources.size() + 1);
    }
}

void AudioManager::LoopSFX(bool value) { sfxSource->loop = value; }
