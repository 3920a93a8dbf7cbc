#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Signal.h"

namespace engine {

// One volume for all the sources that play into it, exposed under a name and set in decibels.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string exposedName) : parameter(std::move(exposedName)) {}

    // None when no parameter has that name.
    std::optional<float> GetFloat(std::string_view name) const {
        return name == parameter ? std::optional(decibels) : std::nullopt;
    }
    bool SetFloat(std::string_view name, float value) {
        if (name != parameter) return false;
        decibels = value;
        onChanged.Invoke();
        return true;
    }
    float Gain() const { return std::pow(10.0f, decibels / 20); }

private:
    friend class AudioSource;

    std::string parameter;
    float decibels = 0;
    Signal<> onChanged;
};

}  // namespace engine
