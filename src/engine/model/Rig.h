#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/model/MotionCurve.h"

namespace engine {

// How a character model is put together: layered parts that named parameters move, turn, scale and fade.
// docs/models.md describes its file.
struct Rig {
    struct Parameter {
        std::string id;
        float min = 0, max = 1, rest = 0;
        // What the parameter does, over and over, while no motion sets it: breathing, blinking.
        std::optional<MotionCurve> idle;
    };

    enum class Property { X, Y, Angle, ScaleX, ScaleY, Opacity };

    // Adds to a part's place or angle, or multiplies its scale or opacity, as a parameter changes.
    struct Drive {
        size_t parameter = 0;
        Property property = Property::X;
        MotionCurve amount;  // over the parameter's value, in place of time
    };

    struct Picture {
        size_t texture = 0;
        Rect pixels;  // from the texture's top left corner
        Rect quad;    // about the part's pivot
    };

    struct Part {
        std::string id;
        std::optional<size_t> parent;
        Vec2 position, scale{1, 1};
        float angle = 0;
        std::optional<Picture> picture;  // a part without one is a joint
        std::vector<Drive> drives;
    };

    struct Placement {
        Transform toModel;
        float opacity = 1;
    };

    // Throws when the text is malformed, or names a parent or a parameter that is not there.
    static Rig Parse(std::string_view json);

    std::optional<size_t> FindParameter(std::string_view id) const;
    // Works out where every part is, given a value for every parameter.
    void Place(std::span<const float> values, std::vector<Placement>& placements) const;

    std::vector<Parameter> parameters;
    std::vector<Part> parts;  // back to front, and a parent before its children
};

}  // namespace engine
