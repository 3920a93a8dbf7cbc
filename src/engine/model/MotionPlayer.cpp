#include "engine/model/MotionPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/model/Rig.h"

namespace engine {

void MotionPlayer::Play(const std::string& name, WrapMode mode) {
    if (!HasClip(name)) Fail("there is no motion \"{}\"", name);
    current = name;
    wrapMode = mode;
    time = 0;
}

void MotionPlayer::Update() { time += Clock::DeltaTime(); }

void MotionPlayer::Apply(const Rig& rig, std::span<float> values) const {
    const auto playing = clips.find(current);
    if (playing == clips.end()) return;

    const MotionClip& clip = playing->second;
    const float at = wrapMode == WrapMode::Loop ? LoopTime(time, clip.duration)
                                                : std::min(static_cast<float>(time), clip.duration);
    for (const MotionClip::Track& track : clip.tracks) {
        if (const auto index = rig.FindParameter(track.parameter)) {
            const Rig::Parameter& parameter = rig.parameters[*index];
            values[*index] = std::clamp(track.curve.ValueAt(at), parameter.min, parameter.max);
        }
    }
}

}  // namespace engine
