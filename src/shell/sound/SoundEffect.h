#pragma once

#include "engine/audio/AudioSource.h"

// One sound effect in play, on a node of its own that the audio manager removes when its time is up.
class SoundEffect : public engine::Component {
public:
    const std::string& Name() const { return audioSource->Clip()->Name(); }
    float Length() const { return audioSource->Clip()->Length(); }
    float PlaybackPosition() const { return audioSource->Time(); }
    float NormalisedTime() const { return time / duration; }

    engine::Ref<engine::AudioSource> audioSource;
    // Relative to the volume of all effects.
    float originalVolume = 1;
    float duration = 0;
    // Seconds left; infinite for an endless repeat.
    float time = 0;
    // Runs when its time is up, but not when it is stopped.
    engine::Action callback;
    // Playing the clip again prolongs this effect instead of starting another.
    bool singleton = false;
};
