/*
 * Opens short stories whose steps carry audio entries, reads on to a given line and checks which
 * clip or sound AudioManager holds there. Closing a story has to end its own audio, and the game's
 * music returns where it was playing before.
 */
#include <gtest/gtest.h>

#include "shell/sound/AudioManager.h"
#include "support/game/TestStory.h"

namespace {

struct StoryAudio : testing::Test, TestStory {
    static std::string Audio(const std::string& entry) { return R"("audios": {"any": {)" + entry + "}}"; }
    // Empty in silence.
    static std::string Music() {
        const AudioManager* audio = AudioManager::Instance();
        return audio->IsMusicPlaying() ? audio->CurrentMusicClip()->Name() : "";
    }
    std::string MusicAt(const std::string& line) {
        ReadUpTo(line);
        // Gives the step a few frames to apply its audio before the clip is read.
        Frames(3);
        return Music();
    }

    const std::string tide = "Audio/music_tide.mp3";
    const std::string playTide = R"("type": "music", "active": 1, "src": ")" + tide + '"';
};

TEST_F(StoryAudio, MusicPlaysThroughItsLastStepAndTheGamesOwnComesBack) {
    const std::string before = Music();
    ASSERT_NE(before, "");
    // The entry at step 2 names storyId 3 as its last step, so the music is heard at 2 and 3 and
    // is gone at 4. The game's own music is silent from step 1 on.
    OpenText(Tale({{1, Says("甲", {"一"})},
                   {2, Says("甲", {"二"}, Audio(playTide + R"(, "storyId": 3)"))},
                   {3, Says("甲", {"三"})},
                   {4, Says("甲", {"四"})}}));
    EXPECT_EQ(MusicAt("一"), "");
    EXPECT_EQ(MusicAt("二"), tide);
    EXPECT_EQ(MusicAt("三"), tide);
    EXPECT_EQ(MusicAt("四"), "");
    Tap("UIStoryPlay/BtnClose");
    Frames(5);
    EXPECT_EQ(Music(), before);
}

TEST_F(StoryAudio, AResumedStoryGetsItsMusicBackAtTheFirstStepThatNamesNoAudio) {
    const std::string tale =
        Tale({{1, Says("甲", {"一"}, Audio(playTide + R"(, "loopRule": "endStory")"))},
              {2, Says("甲", {"二"}, Audio(R"("type": "music", "src": "inactive.mp3")"))},
              {3, Says("甲", {"三"})}});
    OpenText(tale);
    EXPECT_EQ(MusicAt("二"), tide);
    Tap("UIStoryPlay/BtnClose");

    OpenText(tale);
    // The story resumes at step 2, whose audio entry is not active, so it stays silent. Step 3 has
    // no entry, and there the endStory music of step 1 comes back.
    EXPECT_EQ(MusicAt("二"), "");
    EXPECT_EQ(MusicAt("三"), tide);
}

TEST_F(StoryAudio, ASoundLastsItsTimesAtHalfVolumeOrUntilTheStoryCloses) {
    Wait(2);
    const std::string waves = R"("type": "voice", "active": 1, "times": 3, "src": "Audio/sound_waves.mp3")";
    OpenText(Tale({{1, Says("甲", {"一"}, Audio(waves))}}));
    // A reference to the live pool, so the last check sees it emptied by the closing.
    const auto& effects = AudioManager::Instance()->SoundFxPool();
    ASSERT_EQ(effects.size(), 1u);
    // Three times means a duration of three clip lengths. The entry names no volume, and 0.5 is
    // what the sound then gets.
    EXPECT_FLOAT_EQ(effects[0]->duration, effects[0]->Length() * 3);
    EXPECT_EQ(effects[0]->originalVolume, 0.5f);
    Tap("UIStoryPlay/BtnClose");
    EXPECT_TRUE(effects.empty());
}

}  // namespace
