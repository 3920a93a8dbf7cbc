/*
 * Plays sounds into a loopback output and measures how loud the result is, so that volume, muting,
 * looping and damage are judged by what would be heard. SourceOf makes a playing node for a clip
 * of the sound bundle, and Hear pulls samples from the output. Time runs on two clocks here: Hear
 * advances the sound itself, while run.Step advances the frames that a source's position follows.
 * Broken clips are built from bytes in memory and looked for in the log by the name given to them.
 */
#include <gtest/gtest.h>

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "support/engine/TestRun.h"

namespace engine {
namespace {

struct AudioTest : testing::Test {
    AudioTest() { output.UseLoopback(); }

    // The source belongs to a new node without a parent, and the reference is good only until that
    // node is destroyed.
    AudioSource& SourceOf(const char* clip) {
        auto* source = Node::Create("Source")->AddComponent<AudioSource>();
        source->SetClip(Bundles::Find<AudioClip>(std::string("sound/") + clip));
        return *source;
    }

    // The loudness of what comes next, from 0 to 1, once the mixer has eased into any change.
    double Hear(float seconds) {
        // These samples are thrown away, but they use up sound: Hear(1) moves the music on by 1.03
        // seconds.
        output.Hear(0.03f);
        double energy = 0;
        const std::vector<int16_t> samples = output.Hear(seconds);
        for (const double sample : samples) energy += sample * sample;
        // The root mean square against the full scale of 16-bit samples: values of 16384 and
        // -16384 alone give 0.5.
        return std::sqrt(energy / static_cast<double>(samples.size())) / 32768;
    }

    static constexpr double kSilence = 0.0005;
    // Members are set up in order, so the run stands before the output is fetched from the
    // registry.
    TestRun run;
    AudioOutput& output = Registry::Get<AudioOutput>();
};

TEST_F(AudioTest, VolumeMuteAndTheMixerGroupReachTheSpeaker) {
    AudioSource& music = SourceOf("bgm_home");
    // Starts over each time, so that the same second of music is compared.
    const auto hearOpening = [&] {
        music.Play();
        return Hear(1);
    };
    const double full = hearOpening();
    EXPECT_GT(full, 0.02);

    music.SetVolume(0.5f);
    EXPECT_NEAR(hearOpening() / full, 0.5, 0.02);

    const auto group = std::make_shared<AudioMixerGroup>("Music");
    music.SetOutput(group);
    music.Play();
    group->SetFloat("Music", -20);
    // -20 decibels is a factor of 0.1, and the volume is still 0.5, which makes 0.05.
    EXPECT_NEAR(Hear(1) / full, 0.05, 0.005);

    music.SetMute(true);
    EXPECT_LT(Hear(0.2f), kSilence);
    // Unmuted first, so that the silence after Destroy cannot come from the mute.
    music.SetMute(false);
    music.GetNode()->Destroy();
    EXPECT_LT(Hear(0.2f), kSilence);
}

TEST_F(AudioTest, AClipIsHeardToItsEndAndOnPastItOnlyWhenItLoops) {
    AudioSource& music = SourceOf("bgm_battle");
    const float lastSecond = music.Clip()->Length() - 1;
    music.Play(lastSecond);
    // With the part Hear throws away this takes 0.93 of the last second. The next call takes 0.13
    // more and so passes the end.
    EXPECT_GT(Hear(0.9f), 10 * kSilence);
    Hear(0.1f);
    EXPECT_LT(Hear(0.2f), kSilence);

    music.SetPitch(2);
    music.Play(lastSecond);
    // At double pitch the last second lasts half a second.
    Hear(0.5f);
    EXPECT_LT(Hear(0.2f), kSilence);

    music.SetLoop(true);
    music.Play(lastSecond);
    // Twenty pieces of 0.08 seconds at pitch 2 cover 3.2 seconds of music, well past the end, and
    // their shortness makes a gap at the seam show.
    for (int i = 0; i < 20; ++i) EXPECT_GT(Hear(0.05f), 4 * kSilence) << i;
}

TEST_F(AudioTest, ThePositionFollowsTheFrameClock) {
    AudioSource& music = SourceOf("bgm_home");
    const float length = music.Clip()->Length();
    music.Play(2);
    run.Step(1);
    music.SetPitch(2);
    run.Step(1);
    // Start at 2, plus 1 second at normal pitch, plus 1 second at double pitch.
    EXPECT_FLOAT_EQ(music.Time(), 5);

    music.Pause();
    run.Step(10);
    EXPECT_FALSE(music.IsPlaying());
    music.UnPause();
    music.SetLoop(true);
    // Half the length at double pitch is one whole round, so the position comes back to 5; the 10
    // paused seconds add nothing.
    run.Step(length / 2);
    EXPECT_NEAR(music.Time(), 5, 0.001);

    music.SetLoop(false);
    run.Step(length);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Time(), 0);
}

TEST_F(AudioTest, ABrokenClipIsReportedByNameAndNeverPlays) {
    const Log::Capture log;
    AudioSource& source = SourceOf("sfx_click");
    // The list is made before the loop starts, so the 20 bytes come from the good clip that the
    // first round replaces.
    for (const std::string& bytes :
         {std::string(), std::string(5000, 'x'), source.Clip()->Data()->substr(0, 20)}) {
        source.SetClip(std::make_shared<AudioClip>("torn.mp3", bytes));
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
    }
    EXPECT_EQ(log.Count(Log::Level::Error, "torn.mp3"), 3);
}

TEST_F(AudioTest, AClipCutShortIsReportedByNameAndPlaysWhatIsThere) {
    const Log::Capture log;
    const AudioClipPtr whole = Bundles::Find<AudioClip>("sound/sfx_click");
    const std::string& bytes = *whole->Data();
    const AudioClip half("cut.mp3", bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(log.Count(Log::Level::Error, "the sound cut.mp3 is cut short"), 1);
    EXPECT_TRUE(half.IsLoaded());
    EXPECT_LT(half.Length(), 0.6f * whole->Length());
    // Reading the whole clip reports nothing, so the one error belongs to the cut copy, which
    // reports when it is made and not when it is played.
    EXPECT_EQ(log.Count(Log::Level::Error, "sfx_click"), 0);
}

}  // namespace
}  // namespace engine
