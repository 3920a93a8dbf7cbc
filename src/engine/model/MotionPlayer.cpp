/*
 * Keeps named clips with their key moments, runs the clock of the current one and writes its
 * values over those of the model. AddClip has to come before Play, which refuses unknown names;
 * the lookups in Update and Moving count on that.
 */
#include "engine/model/MotionPlayer.h"

#include "engine/anim/Decorations.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/model/Rig.h"

namespace engine {

void MotionPlayer::AddClip(std::string name, MotionClip clip) {
    std::vector<float> moments;
    for (const MotionClip::Track& track : clip.tracks) {
        Decorations::AddKeyMoments(moments, track.curve.Corners(), clip.duration);
    }
    // The name is copied here and moved only in the next line; the other way round, the moments
    // would be filed under a moved-from name.
    keyMoments.insert_or_assign(name, std::move(moments));
    clips.insert_or_assign(std::move(name), std::move(clip));
}

void MotionPlayer::Play(const std::string& name, WrapMode mode) {
    if (!HasClip(name)) Fail("there is no motion \"{}\"", name);
    current = name;
    wrapMode = mode;
    time = 0;
}

void MotionPlayer::Update() {
    time += wrapMode == WrapMode::Loop ? Decorations::DeltaTime() : Clock::DeltaTime();
    if (wrapMode == WrapMode::Loop && !current.empty()) {
        Decorations::Loops(keyMoments.at(current), time, clips.at(current).duration);
    }
}

bool MotionPlayer::Moving() const {
    if (current.empty()) return false;
    // At time 0 the clip has just been started, so its first pose is new even while decorations
    // stand still.
    if (wrapMode == WrapMode::Loop) return time == 0 || Decorations::DeltaTime() > 0;
    // One frame past the end, which puts the last pose.
    return time <= clips.at(current).duration;
}

void MotionPlayer::Apply(const Rig& rig, std::span<float> values) const {
    const auto playing = clips.find(current);
    if (playing == clips.end()) return;

    const MotionClip& clip = playing->second;
    // For a clip of 2 s at 5 s, a loop reads the curves at 1 and a single play stays at 2.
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
