/*
 * Hands requests for music and effects on to the AudioManager. OnStart may make the first request
 * itself; later ones come through the public methods. Each goes through FindService first and is
 * dropped if there is no manager.
 */
#include "core/audio/audio_player.h"

#include "core/audio/audio_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

REGISTER(AudioPlayer)

void AudioPlayer::OnCreate() { FindService(); }

void AudioPlayer::OnStart() {
    if (forGameplay) {
        // The stage's music takes precedence over playOnAwake. It needs a WorldManager, with its
        // mode set, on this same object.
        PlayBGM(object->Get<WorldManager>()->mode->bgmName);
    } else if (playOnAwake) {
        PlayBGM(audioName);
    }
}

// Asked at every use, since a player on an object that was never active is called too.
bool AudioPlayer::FindService() {
    // A manager once found is kept; a failed search is repeated at the next call.
    if (!audioManager) audioManager = AudioManager::instance;
    return static_cast<bool>(audioManager);
}

void AudioPlayer::PlaySFX(const std::string& sfxNameParam) {
    if (FindService()) audioManager->RequestPlaySound(sfxNameParam);
}

void AudioPlayer::PlayBGM(const std::string& bgmNameParam) {
    if (FindService()) audioManager->PlayBGM(bgmNameParam);
}

void AudioPlayer::PauseBGM(bool value) {
    if (FindService()) audioManager->PauseBGM(value);
}

void AudioPlayer::SetLoopSFX(bool value) {
    if (FindService()) audioManager->LoopSFX(value);
}
