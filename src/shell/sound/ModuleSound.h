#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"
#include "framework/core/ModuleBase.h"
#include "shell/sound/SoundId.h"

// Plays sounds by their id, and keeps a stack of the screens' music, so that a screen that closes can give
// the music back to the one below.
class ModuleSound : public Kestrel::ModuleBase {
public:
    void PlaySound(int id);
    // Goes back to the newest music left, or to the home's.
    void RemoveMusicId(int id);
    // Brings the newest music back after something else, such as a story, has played its own.
    void RePlayMusic();

    static std::string GetPath(const std::string& name);
    // Fetches each address once. The callback is not run when that fails.
    engine::Task IELoadExternalAudioWWW(std::string url, std::function<void(engine::AudioClipPtr)> callback);

private:
    void Play(int id, bool isMusic, const engine::AudioClipPtr& clip);

    // Oldest first, each id once.
    std::vector<int> musicIdList;
    std::map<std::string, engine::AudioClipPtr> audioPool;
};

void PlayClickSound();
// The usual handler of a button: the click, and then the action.
engine::Action WithClickSound(engine::Action action);
