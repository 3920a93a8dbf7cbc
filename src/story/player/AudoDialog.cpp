/*
 * Starts a step's music and sounds, and stops music whose range of steps has passed. SetAudioCfg
 * first compares the step with endPlayStoryId, then plays the active entries, each fetched in a
 * task of its own. Music is also stored under a key made from the given name, which RestoreMusic
 * reads back.
 */
#include "story/player/AudoDialog.h"

#include "data/util/GameUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "shell/sound/AudioManager.h"
#include "story/script/StoryJson.h"

using namespace Def;
namespace Log = engine::Log;

namespace {

constexpr int kToTheEnd = 10'000'000;
constexpr float kSoundVolume = 0.5f;

}  // namespace

void AudoDialog::SetAudioCfg(const Entries<ConfigAudio>& cfgs, int storyId, const std::string& name) {
    if (endPlayStoryId < storyId) AudioManager::Instance()->StopBGM();

    const std::string key = "audiosrc" + name;
    for (const auto& [entryName, audio] : cfgs) {
        if (audio.active != 1 || audio.src.empty()) continue;
        Play(audio);
        if (!audio.IsMusic()) continue;
        // A later music entry overwrites an earlier one under the same key.
        GameUtil::SetUserLocalStorageItem(key, ToText(audio));
        Log::Info("{}", GameUtil::GetUserLocalStorageItem<std::string>(key));
    }
    // The stored music returns only when none has been started since the last stop and this step
    // lists no audio.
    if (endPlayStoryId == 0 && cfgs.empty()) RestoreMusic(key);
}

void AudoDialog::RestoreMusic(const std::string& key) {
    const auto stored = GameUtil::GetUserLocalStorageItem<std::string>(key);
    try {
        if (!stored.empty()) Play(ParseAudio(stored));
    } catch (const std::exception& error) {
        Log::Error("cannot read the music stored as {}: {}", key, error.what());
    }
}

void AudoDialog::Play(const ConfigAudio& audio) {
    if (audio.IsMusic()) {
        // Music set to end at step 12 plays on through 12 and is stopped when step 13 is set.
        endPlayStoryId = audio.loopRule == MusicLoopRule::appointStoryItem ? audio.storyId : kToTheEnd;
    }
    StartTask(FetchAndPlay(audio));
}

// The entry is taken by value because the task can outlive the caller's configuration while it
// waits for the file.
engine::Task AudoDialog::FetchAndPlay(ConfigAudio audio) {
    engine::HttpResponse file = co_await engine::Http::Get(StoryAddress(audio.src));
    if (!file.Ok()) {
        Log::Error("cannot fetch the story audio {}: {}", audio.src, file.error);
        co_return;
    }
    const auto clip = std::make_shared<engine::AudioClip>(audio.src, std::move(file.body));
    if (!clip->IsLoaded()) co_return;

    if (audio.IsMusic()) {
        AudioManager::Instance()->PlayBGM(clip);
    } else {
        AudioManager::Instance()->PlaySFX(clip, {}, clip->Length() * audio.times, kSoundVolume, false, 1, {});
    }
}

void AudoDialog::StopMusic() {
    // Tasks stop first, so that a fetch still under way does not start its clip after the silence.
    StopTasks();
    AudioManager::Instance()->StopBGM();
    AudioManager::Instance()->StopAllSFX();
    endPlayStoryId = 0;
}
