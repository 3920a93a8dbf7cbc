/*
 * Turns a sound id into something heard. The table row names the clip, the clip is loaded from its
 * bundle, and the row's type then sends it to the one music source or to the effects. Music ids
 * also go on a stack once their clip plays, and the last entry decides what comes back when a
 * screen closes or a story ends. Audio from an address takes a path of its own, with a pool but no
 * row.
 */
#include "shell/sound/ModuleSound.h"

#include "data/config/Tables.h"
#include "data/util/PathUtil.h"
#include "engine/net/Http.h"
#include "framework/core/ModuleMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/timers/TimerUtils.h"
#include "shell/sound/AudioManager.h"

using namespace engine;
using namespace Kestrel;

namespace {

constexpr int kMusicType = 1;
constexpr float kClipDataWaitSeconds = 1;

}  // namespace

void ModuleSound::PlaySound(int id) {
    const auto* row = Config::Expect<StaticConfig::CfgSound>(id);
    if (!row) return;
    ResMgr::LoadABResAsync<AudioClip>("sound", row->Resource, [this, row](const AudioClipPtr& clip) {
        const auto play = [this, row, clip] { Play(row->ID, row->Type == kMusicType, clip); };
        // A clip whose data is not ready yet is played a second later, without another check.
        if (clip->IsLoaded()) return play();
        TimerUtils::StartTimer("audio", kClipDataWaitSeconds, play);
    });
}

void ModuleSound::Play(int id, bool isMusic, const AudioClipPtr& clip) {
    if (!isMusic) {
        AudioManager::Instance()->PlaySFX(clip, clip->Length());
        return;
    }
    AudioManager::Instance()->PlayBGM(clip);
    // An id that is already listed keeps its place. With 10001 and 10003 listed, playing 10001
    // again leaves 10003 as the one to go back to.
    if (std::ranges::find(musicIdList, id) == musicIdList.end()) musicIdList.push_back(id);
}

void ModuleSound::RemoveMusicId(int id) {
    std::erase(musicIdList, id);
    PlaySound(musicIdList.empty() ? SoundId::Home : musicIdList.back());
}

void ModuleSound::RePlayMusic() {
    if (!musicIdList.empty()) PlaySound(musicIdList.back());
}

std::string ModuleSound::GetPath(const std::string& name) {
    return PathUtil::GetAudioAssetsPath() + "/" + name + ".mp3";
}

Task ModuleSound::IELoadExternalAudioWWW(std::string url, std::function<void(AudioClipPtr)> callback) {
    if (!audioPool.contains(url)) {
        HttpResponse reply = co_await Http::Get(url);
        // A failed reply leaves nothing in the pool, so the next call for this address asks again.
        if (!reply.Ok()) co_return Log::Info("{}", reply.error);
        audioPool[url] = std::make_shared<AudioClip>(url, std::move(reply.body));
    }
    callback(audioPool[url]);
}

void PlayClickSound() { Module<ModuleSound>().PlaySound(SoundId::Click); }

Action WithClickSound(Action action) {
    return [action = std::move(action)] {
        PlayClickSound();
        action();
    };
}
