/*
 * Decodes a flat list of numbers into joined segments and evaluates them at a given time. The
 * constructor refuses segments that end before they start, which keeps end times in order for the
 * binary search in ValueAt.
 */
#include "engine/model/MotionCurve.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

MotionCurve::MotionCurve(std::span<const float> numbers) {
    const auto take = [&numbers] {
        if (numbers.empty()) Fail("a curve ends in the middle of a segment");
        const float number = numbers.front();
        numbers = numbers.subspan(1);
        return number;
    };
    // Braces evaluate from left to right, so the time is taken before the value; as arguments of a
    // plain call the two could swap.
    const auto takePoint = [&take] { return Vec2{take(), take()}; };

    start = takePoint();
    // A segment starts where the last one ended, so the list gives only its end: 0, 1, 0, 2, 3 is
    // a linear segment from (0, 1) to (2, 3).
    for (Vec2 last = start; !numbers.empty(); last = segments.back().to) {
        const float kind = take();
        // Compared before the cast, which would turn 1.5 into 1.
        if (kind != 0 && kind != 1 && kind != 2 && kind != 3) Fail("{} is not a kind of segment", kind);

        Segment& segment = segments.emplace_back();
        segment.kind = static_cast<Kind>(static_cast<int>(kind));
        segment.from = last;
        if (segment.kind == Kind::Bezier) {
            segment.firstHandle = takePoint();
            segment.secondHandle = takePoint();
        }
        segment.to = takePoint();
        if (segment.to.x < last.x) Fail("a curve goes back in time at {}", last.x);
    }
}

float MotionCurve::ValueAt(float time) const {
    if (segments.empty() || time < start.x) return start.y;
    // Finds the first segment that ends after this time. At a joint the later segment answers, and
    // one of zero length is passed over, so the linear case does not divide by zero.
    const auto current =
        std::ranges::upper_bound(segments, time, {}, [](const Segment& s) { return s.to.x; });
    return current == segments.end() ? segments.back().to.y : current->ValueAt(time);
}

std::vector<Vec2> MotionCurve::Corners() const {
    std::vector<Vec2> corners{start};
    for (const Segment& segment : segments) {
        if (segment.kind == Kind::Stepped) corners.push_back({segment.to.x, segment.from.y});
        if (segment.kind == Kind::InverseStepped) corners.push_back({segment.from.x, segment.to.y});
        corners.push_back(segment.to);
    }
    return corners;
}

float MotionCurve::Segment::ValueAt(float time) const {
    if (kind == Kind::Stepped) return from.y;
    if (kind == Kind::InverseStepped) return to.y;
    if (kind == Kind::Linear) return Lerp(from.y, to.y, (time - from.x) / (to.x - from.x));

    // The handles need not be evenly spaced in time, so the point that lies at this time has to be sought.
    constexpr int kHalvings = 18;
    // Halves the range that holds the wanted time, relying on time rising along the curve; 18
    // halvings leave 1/262144 of it.
    float early = 0, late = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (early + late) / 2;
        (BezierPoint(middle).x < time ? early : late) = middle;
    }
    return BezierPoint(early).y;
}

Vec2 MotionCurve::Segment::BezierPoint(float along) const {
    const Vec2 middle = Lerp(firstHandle, secondHandle, along);
    return Lerp(Lerp(Lerp(from, firstHandle, along), middle, along),
                Lerp(middle, Lerp(secondHandle, to, along), along), along);
}

}  // namespace engine
