/*
 * Plays clips through audio sources and checks when they count as playing, when they can be heard
 * and how loud their groups are. The tests start a source, let frames pass and then ask the source
 * or the mixer. They keep two states apart: a source may be playing yet not audible, because its
 * file is still being read or because newer effects took the voices. Reading is held back or
 * finished explicitly where a test depends on its moment.
 */
#include <cmath>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
protected:
    // Every call makes an object of its own, so several sources can play one clip at once. The
    // file may still be unread on return.
    static Ref<AudioSource> Playing(std::string_view clip) {
        const Ref<AudioSource> source = Object::Create("Sound")->Add<AudioSource>();
        source->clip = AudioClip::FromText(clip);
        source->Play();
        return source;
    }

    // As after a load that took its time: the sounds it named are in memory.
    static Ref<AudioSource> PlayingRead(std::string_view clip) {
        const Ref<AudioSource> source = Playing(clip);
        AudioClip::FinishReading();
        return source;
    }
};

TEST_F(AudioTest, ClipsKnowTheirLengthsAndUnknownNamesThrow) {
    // Wide tolerances, so that a clip can be replaced: 0.5 to 3.5 seconds here, 45 to 115 for the
    // music.
    EXPECT_NEAR(AudioClip::FromText("sound/lose").Length(), 2, 1.5);
    EXPECT_NEAR(AudioClip::FromText("music/menu").Length(), 80, 35);
    EXPECT_EQ(AudioClip::FromText("music/menu.ogg"), AudioClip::FromText("music/menu"));
    EXPECT_FALSE(AudioClip::FromText(""));
    EXPECT_ANY_THROW(AudioClip::FromText("sound/no_such_thing"));
}

TEST_F(AudioTest, ASourcePlaysForItsLengthNotCountingPauses) {
    const Ref<AudioSource> source = Playing("sound/lose");
    // Stops 0.1 seconds short of the end. The 5 seconds of pause would run far past it if they
    // counted.
    Play(source->clip.Length() - 0.1f);
    source->Pause();
    Play(5);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    PlayFrames();
    EXPECT_TRUE(source->IsAudible());
    // After the one frame above about 0.083 seconds are left, which 0.15 outlasts.
    Play(0.15f);
    EXPECT_FALSE(source->IsPlaying());
    // Going on after a pause is not a second play.
    EXPECT_EQ(AudioMixer::TimesPlayed("sound/lose"), 1);
}

TEST_F(AudioTest, ALoopGoesOnUntilItsObjectIsSwitchedOff) {
    LoadScene("- {name: Hum, AudioSource: {clip: sound/button, loop: true, playOnEnable: true}}");
    AudioClip::FinishReading();
    const Ref<AudioSource> source = Find<AudioSource>();
    Play(3);
    EXPECT_TRUE(source->IsAudible());
    // The source itself is never told to stop; switching off its object has to do it.
    source->object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, BeyondTheVoiceLimitTheOldestEffectFallsSilentButNeverTheMusic) {
    // Started before every effect, so a choice by age alone would silence the music first.
    const Ref<AudioSource> music = PlayingRead("music/menu");
    const Ref<AudioSource> oldest = PlayingRead("sound/lose");
    PlayFrames();
    std::vector<Ref<AudioSource>> crowd;
    // With `oldest` this makes one effect more than the limit, so exactly one must give way. It
    // goes on playing unheard.
    for (int i = 0; i < AudioMixer::kVoiceLimit; ++i) crowd.push_back(Playing("sound/lose"));
    PlayFrames();

    EXPECT_TRUE(music->IsAudible());
    EXPECT_TRUE(oldest->IsPlaying());
    EXPECT_FALSE(oldest->IsAudible());
    for (const Ref<AudioSource>& source : crowd) EXPECT_TRUE(source->IsAudible());
}

// No frame waits on the disk: a sound asked for before its file is read starts once it is, from its start, and the
// music on its own voice.
TEST_F(AudioTest, AClipStillBeingReadStartsLateFromItsStart) {
    // Set before the sources start, so that both files are sure to be unread during the five
    // frames.
    AudioClip::HoldReading(true);
    const Ref<AudioSource> music = Playing("music/boss");
    const Ref<AudioSource> effect = Playing("sound/thud");
    PlayFrames(5);
    EXPECT_FALSE(music->clip.IsRead());
    for (const Ref<AudioSource>& source : {music, effect}) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FALSE(source->IsAudible());
        EXPECT_EQ(source->Position(), 0);
    }
    // A play counts from the call to Play, not from the first sound.
    EXPECT_EQ(AudioMixer::TimesPlayed("sound/thud"), 1);

    // The hold is lifted before the reading is waited for.
    AudioClip::HoldReading(false);
    AudioClip::FinishReading();
    PlayFrames(2);
    for (const Ref<AudioSource>& source : {music, effect}) {
        EXPECT_TRUE(source->IsAudible());
        // Two frames of a sixtieth make 0.033 seconds. Had the five held frames counted, it would
        // be 7 / 60, or 0.117.
        EXPECT_NEAR(source->Position(), 2 / 60.f, 1e-4);
    }
    // A full crowd of effects would take the music's voice if its late start had put it among
    // them.
    std::vector<Ref<AudioSource>> crowd;
    for (int i = 0; i < AudioMixer::kVoiceLimit; ++i) crowd.push_back(PlayingRead("sound/thud"));
    PlayFrames();
    EXPECT_TRUE(music->IsAudible());
}

TEST_F(AudioTest, MasterMultipliesTheGroupsAndMinusInfinityIsSilence) {
    // -6.0206 decibels are a gain of 10^(-6.0206 / 20) = 0.5, so master and group together give
    // 0.25.
    AudioMixer::SetVolume(MixerGroup::Master, -6.0206f);
    AudioMixer::SetVolume(MixerGroup::BGM, -6.0206f);
    // The logarithm of 0 is minus infinity. It reads back as kSilence, and its gain is exactly 0.
    AudioMixer::SetVolume(MixerGroup::SFX, std::log10(0.f));
    EXPECT_NEAR(AudioMixer::Gain(MixerGroup::BGM), 0.25f, 1e-4);
    EXPECT_EQ(AudioMixer::Gain(MixerGroup::SFX), 0);
    EXPECT_EQ(AudioMixer::Volume(MixerGroup::SFX), AudioMixer::kSilence);
}

}  // namespace
