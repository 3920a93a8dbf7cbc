#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// A value over time, made of linear, Bézier, stepped and inverse-stepped segments.
class MotionCurve {
public:
    // From a file's flat list: the first time and value, then for each segment its kind and its points.
    // Throws when the list is cut short, names an unknown kind or goes back in time.
    explicit MotionCurve(std::span<const float> numbers);

    // Before its first point and after its last, the curve holds their values.
    float ValueAt(float time) const;
    float EndTime() const { return segments.empty() ? start.x : segments.back().to.x; }
    // The (time, value) points that its segments join, in order, with a step as two points at one time.
    std::vector<Vec2> Corners() const;

private:
    enum class Kind { Linear, Bezier, Stepped, InverseStepped };

    // Points are (time, value).
    struct Segment {
        Kind kind = Kind::Linear;
        Vec2 from, firstHandle, secondHandle, to;

        float ValueAt(float time) const;
        Vec2 BezierPoint(float along) const;
    };

    Vec2 start;
    std::vector<Segment> segments;
};

// How far into its current turn something is that repeats every `length` seconds.
inline float LoopTime(double time, float length) {
    return length > 0 ? static_cast<float>(std::fmod(time, length)) : 0;
}

}  // namespace engine
