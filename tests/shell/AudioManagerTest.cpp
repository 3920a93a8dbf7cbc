/*
 * Checks the AudioManager against a simulated run: switching and fading music, the lifetime of
 * sound effects, stored settings, the tie to a mixer and the playlist. The manager is reached
 * through its instance, and its main music source sits on its own node, where the tests read clip,
 * time and volume. Time passes just when a test advances the run, so positions and volumes can be
 * compared with exact numbers.
 */
#include "shell/sound/AudioManager.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "support/engine/TestRun.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct AudioManagerTest : testing::Test {
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static AudioSource& Music() { return *Audio().GetNode()->GetComponent<AudioSource>(); }

    // The run comes first among the members because the clips below are looked up in its bundles.
    TestRun run;
    const AudioClipPtr home = Bundles::Find<AudioClip>("sound/bgm_home");
    const AudioClipPtr world = Bundles::Find<AudioClip>("sound/bgm_world");
    const AudioClipPtr click = Bundles::Find<AudioClip>("sound/sfx_click");
};

TEST_F(AudioManagerTest, TheCurrentMusicIsStartedAgainOnlyAfterItWasStopped) {
    Audio().PlayBGM(home);
    run.Step(3);
    Audio().PlayBGM(home);
    // Asking for the music that is already playing leaves its position alone. After the stop the
    // same call begins from zero, so one step later the time is 1 and not 4.
    EXPECT_FLOAT_EQ(Music().Time(), 3);

    Audio().StopBGM();
    EXPECT_FALSE(Audio().IsMusicPlaying());
    Audio().PlayBGM(home);
    run.Step(1);
    EXPECT_FLOAT_EQ(Music().Time(), 1);

    Audio().PlayBGM(world);
    EXPECT_EQ(Music().Clip(), world);
    EXPECT_EQ(Music().Time(), 0);
}

TEST_F(AudioManagerTest, AFadeGoesOutAndThenInAndRefusesAnother) {
    Audio().PlayBGM(home, MusicTransition::Swift, 1, 0.8f);
    run.Frames();
    Audio().PlayBGM(world, MusicTransition::LinearFade, 2);
    const Log::Capture log;
    Audio().PlayBGM(click, MusicTransition::CrossFade);
    EXPECT_TRUE(log.Has(Log::Level::Warning, "one is still active"));

    // Each half of the fade takes the full 2 s: home falls from 0.8 through 0.4 to 0, where the
    // clip is swapped, and world climbs back the same way. CurrentMusicClip keeps answering home
    // until the fade has ended.
    for (const auto& [clip, volume] : {std::pair{home, 0.4f}, {world, 0.0f}, {world, 0.4f}, {world, 0.8f}}) {
        EXPECT_EQ(Audio().CurrentMusicClip(), home);
        run.Step(1);
        EXPECT_EQ(Music().Clip(), clip);
        EXPECT_FLOAT_EQ(Music().Volume(), volume);
    }
    EXPECT_EQ(Audio().CurrentMusicClip(), world);
    // World has been playing since the swap, half way through the 4 s.
    EXPECT_FLOAT_EQ(Music().Time(), 2);
}

TEST_F(AudioManagerTest, ACrossFadeHandsTheNewMusicOverWhereItHasGot) {
    Audio().PlayBGM(home);
    run.Frames();
    Audio().PlayBGM(world, MusicTransition::CrossFade, 2);
    // The incoming music plays on a second source, appended to the same node. When the fade ends,
    // the main source takes over its clip and its position of 2 s, and the helper is destroyed.
    const Ref second = dynamic_cast<AudioSource*>(Audio().GetNode()->Components().back().get());
    run.Step(0.5f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.75f);
    EXPECT_FLOAT_EQ(second->Volume(), 0.25f);

    run.Step(1.5f);
    EXPECT_EQ(Music().Clip(), world);
    EXPECT_FLOAT_EQ(Music().Time(), 2);
    EXPECT_FLOAT_EQ(Music().Volume(), 1);
    EXPECT_TRUE(second.Expired());
}

TEST_F(AudioManagerTest, EffectsThatEndTogetherAreRetiredOneAFrameNewestFirst) {
    std::vector<int> retired;
    // The index is captured by value, since the loop variable is gone by the time the callbacks
    // run.
    for (int i = 0; i < 12; ++i) Audio().PlayOneShot(click, [&, i] { retired.push_back(i); });
    run.Wait(click->Length());
    run.Frames(2);
    // At about one a frame, two or three have been retired by now, though all twelve clips ended
    // together.
    EXPECT_THAT(retired.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));

    // The oldest have run out long before their turn comes, and must go all the same.
    run.Wait(1);
    EXPECT_THAT(retired, ElementsAre(11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
    EXPECT_EQ(Audio().GetNode()->ChildCount(), 0);
}

TEST_F(AudioManagerTest, SingleAndRepeatingEffectsLastAsLongAsTheyWereAsked) {
    int ended = 0;
    EXPECT_EQ(Audio().PlaySFX(click, 0.0f), nullptr);
    const Ref single = Audio().PlaySFX(click, 1.0f, true, [&] { ++ended; });
    run.Wait(0.9f);
    // Playing a clip that already sounds as a single effect returns the same source and starts its
    // second afresh: from 0.9 s it now lasts until 1.9 s. The callback given with the first call
    // is kept and runs once.
    EXPECT_EQ(Audio().PlaySFX(click, 1.0f), single);
    run.Wait(0.9f);
    EXPECT_TRUE(single->IsPlaying());
    // 1.8 s have passed, so 0.1 s remain. The paused second must not count, and the effect ends
    // within the 0.2 s after resuming.
    Audio().PauseAllSFX();
    run.Wait(1);
    Audio().ResumeAllSFX();
    EXPECT_EQ(ended, 0);
    run.Wait(0.2f);
    EXPECT_EQ(ended, 1);

    const Ref endless = Audio().RepeatSFX(click, -1, false, [&] { ++ended; });
    // The third repeat ends by stopping all effects, which also ends the endless one. Being
    // stopped does not run a callback, so the count stays at 1.
    Audio().RepeatSFX(click, 3, false, [&] { Audio().StopAllSFX(); });
    run.Wait(click->Length() * 3 - 0.1f);
    EXPECT_TRUE(endless->IsPlaying());
    run.Wait(0.2f);
    EXPECT_TRUE(endless.Expired());
    EXPECT_EQ(ended, 1);
}

TEST_F(AudioManagerTest, SettingsOutlastTheRunAndTheEffectVolumeCountsTwice) {
    EXPECT_TRUE(Audio().IsMusicOn() && Audio().IsSoundOn());
    Audio().ToggleBGMMute(false);
    Audio().SetSFXVolume(0.5f);
    run.Restart();

    // The stored number has the opposite sense to its key: 0 means the music is muted and 1 means
    // the effects are heard.
    EXPECT_EQ(Preferences::GetInt("BGMMute", -1), 0);
    EXPECT_EQ(Preferences::GetInt("SFXMute", -1), 1);
    EXPECT_TRUE(Music().IsMuted());
    // The setting of 0.5 is applied two times over: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Audio().PlaySFX(click, 1.0f)->Volume(), 0.25f);

    // A new file keeps its keys in the order of their first writing.
    const std::string file = ReadFile(Paths::Data() + "/preferences.json").value_or("");
    std::vector<size_t> places;
    for (const char* key : {"SFXVol", "BGMVol", "SFXMute", "BGMMute"}) places.push_back(file.find(key));
    // A key that is not found yields npos, the largest value, and would pass as sorted in last
    // place, hence the second condition.
    EXPECT_TRUE(std::ranges::is_sorted(places) && places.back() != std::string::npos) << file;
}

TEST_F(AudioManagerTest, TheMusicVolumeAndItsMixerParameterFollowEachOther) {
    const auto group = std::make_shared<AudioMixerGroup>("Music");
    Audio().music.mixerGroup = group;
    Audio().music.mixerParameter = "Music";
    Audio().SetBGMVolume(0.5f);
    // Both pairs of numbers fit parameter = 100 * volume - 80, so 0.5 gives -30, and -60 read back
    // gives 0.2.
    EXPECT_EQ(group->GetFloat("Music"), -30);
    group->SetFloat("Music", -60);
    run.Frames(2);
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.2f);
}

TEST_F(AudioManagerTest, ThePlaylistTakesLoadedClipsAndIsSortedByARemoval) {
    const Log::Capture log;
    const std::string file = Paths::Content() + "/Story/Audio/music_tide.mp3";
    for (const AudioClipPtr& clip : {world, click, home}) Audio().AddToPlaylist(clip);
    Audio().LoadClip(file, true, {});
    Audio().LoadClip(file + ".missing", true, {});
    EXPECT_EQ(Audio().LoadClip("nowhere", true), nullptr);
    run.Frames(2);
    // One error comes from the file that does not exist and one from the unknown name.
    EXPECT_EQ(log.Count(Log::Level::Error), 2);

    // A playlist that cannot be found leaves the present one as it is. The removal then sorts what
    // remains, which until now stood in the order it was added.
    Audio().LoadPlaylist("nowhere", true);
    Audio().RemoveFromPlaylist(click);
    EXPECT_THAT(Audio().Playlist(), ElementsAre(Audio().GetClipFromPlaylist(file), home, world));
}

}  // namespace
