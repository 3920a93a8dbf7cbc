#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioMixerGroup;
struct Voice;

// Plays one clip at a time, and stops when its node is hidden. Its position follows the frame clock rather
// than the device, so it behaves the same with a sound card, without one and in a test.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return clip; }
    // Stops whatever was playing.
    void SetClip(AudioClipPtr value);

    // From `fromSeconds` into the clip, also when it is playing already.
    void Play(float fromSeconds = 0);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return state == State::Playing && !HasRunOut(); }
    bool IsPaused() const { return state == State::Paused; }
    // Seconds into the clip; 0 once it has stopped or run out.
    float Time() const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMute(bool value);
    bool IsLooping() const { return loop; }
    void SetLoop(bool value);
    // The speed of playback. Clips do not play backwards: at 0 or below the source stands still, silent.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    void SetOutput(std::shared_ptr<AudioMixerGroup> value);

protected:
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    // Counts on past the end of the clip.
    double Elapsed() const;
    bool HasRunOut() const { return !loop && Elapsed() >= clip->Length(); }
    // Makes the present the point that the position is counted from, before the way of counting changes.
    void Mark();
    void EndVoice();
    void SyncVoice();

    AudioClipPtr clip;
    std::shared_ptr<AudioMixerGroup> group;
    std::shared_ptr<Voice> voice;
    State state = State::Stopped;
    double markTime = 0;
    float markPosition = 0;
    float volume = 1;
    float pitch = 1;
    bool muted = false;
    bool loop = false;
};

}  // namespace engine
