#pragma once

#include "engine/scene/Component.h"
#include "story/script/StoryRecords.h"

// Plays the music and sounds that a story's steps name. It remembers each story's last music, for a player
// who comes back to the middle of it.
class AudoDialog : public engine::Component {
public:
    void SetAudioCfg(const Def::Entries<Def::ConfigAudio>& cfgs, int storyId, const std::string& name);
    void StopMusic();

private:
    void RestoreMusic(const std::string& key);
    void Play(const Def::ConfigAudio& audio);
    engine::Task FetchAndPlay(Def::ConfigAudio audio);

    // The last step that the music plays through; 0 until one has been started.
    int endPlayStoryId = 0;
};
