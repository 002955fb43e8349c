/*
 * The tests start the audio service in a small scene, ask it for sounds, volumes or fades, and
 * read the result from its sources and from the mixer. Restart stands for a new launch: StartAudio
 * must be called again after it, and only what was stored carries over.
 */
#include "core/audio/audio_manager.h"

#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace {

class AudioService : public EngineTest {
protected:
    Ref<AudioManager> StartAudio() {
        LoadScene("[{name: Audio, use: core/services/audio}]");
        AudioClip::FinishReading();  // as after a load that took its time
        return AudioManager::instance;
    }
};

TEST_F(AudioService, OverlappingCopiesShareTheLoudnessAndGoWhenDone) {
    const Ref<AudioManager> audio = StartAudio();
    const int children = audio->object->ChildCount();
    // Unknown and empty names must pass without adding a source.
    for (const char* name : {"PickCoin", "PickCoin", "PickCoin", "NoSuchSound", ""}) audio->PlaySFX(name);
    const auto& copies = audio->audioSourcePool["PickCoin"];
    ASSERT_EQ(copies.size(), 3);
    // Each copy plays at one part in the number of copies plus one: 1/4 for three, and 1/3 once
    // one has stopped.
    EXPECT_FLOAT_EQ(copies[0]->volume, 0.25f);
    copies[2]->Stop();
    PlayFrames(1);
    EXPECT_FLOAT_EQ(copies[0]->volume, 1 / 3.0f);
    Play(3);
    EXPECT_EQ(audio->object->ChildCount(), children);
}

TEST_F(AudioService, VolumesAreAppliedAndOutlastARestart) {
    const Ref<AudioManager> audio = StartAudio();
    audio->bgmValue = 0.5f;
    audio->sfxValue = 0;
    PlayFrames(1);
    Restart();
    StartAudio();
    // Half volume in decibels is 20 times log10 of 0.5, about -6.02. Zero has no logarithm, hence
    // the fixed value for silence.
    EXPECT_NEAR(AudioMixer::Volume(MixerGroup::BGM), -6.02f, 0.01f);
    EXPECT_EQ(AudioMixer::Volume(MixerGroup::SFX), AudioMixer::kSilence);
    EXPECT_EQ(AudioMixer::Volume(MixerGroup::Master), 0);
}

TEST_F(AudioService, MusicWaitsForTheFirstComicAndSurvivesAnUnknownName) {
    EXPECT_FALSE(StartAudio()->bgmSource->IsPlaying());
    Prefs::SetInt("comic_count", 1);
    Restart();
    const Ref<AudioManager> audio = StartAudio();
    Play(1);
    audio->PlayBGM("NoSuchMusic");
    audio->PauseBGM(true);
    audio->PauseBGM(false);
    EXPECT_TRUE(audio->bgmSource->IsPlaying());
    // A position of about one second shows that the music went on and did not start over.
    EXPECT_NEAR(audio->bgmSource->Position(), 1, 0.1f);
}

TEST_F(AudioService, ANewFadeReplacesTheRunningOne) {
    const Ref<AudioManager> audio = StartAudio();
    audio->FadeIn();
    Play(1);
    audio->FadeOut();
    Play(1);
    // Halfway through a fade of about two seconds the level is near half, or -6 decibels. A
    // fade-in still running would push it up again.
    EXPECT_NEAR(AudioMixer::Volume(MixerGroup::BGM), -6, 0.5f);
    Play(1.1f);
    EXPECT_EQ(AudioMixer::Volume(MixerGroup::BGM), AudioMixer::kSilence);
}

}  // namespace
