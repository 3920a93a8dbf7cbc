#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/model/MotionClip.h"
#include "engine/scene/Component.h"

namespace engine {

struct Rig;

// Plays one of its named clips on the model of its node. A clip played once holds its last pose.
class MotionPlayer : public Component {
public:
    enum class WrapMode { Once, Loop };

    // Replaces a clip of the same name.
    void AddClip(std::string name, MotionClip clip);
    bool HasClip(const std::string& name) const { return clips.contains(name); }

    // From its start. Throws when there is no such clip.
    void Play(const std::string& name, WrapMode mode);
    // Empty until a clip has been played.
    const std::string& CurrentClip() const { return current; }
    // Whether the pose that it gives may have changed since the last frame.
    bool Moving() const;

    // Overwrites the values of those of the rig's parameters that the clip has a curve for.
    void Apply(const Rig& rig, std::span<float> values) const;

protected:
    void Update() override;

private:
    std::map<std::string, MotionClip> clips;
    // The key moments of each clip, for when it loops.
    std::map<std::string, std::vector<float>> keyMoments;
    std::string current;
    WrapMode wrapMode = WrapMode::Once;
    double time = 0;
};

}  // namespace engine
