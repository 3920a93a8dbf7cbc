/*
 * Reads a motion's text into one track for each curve that targets a parameter, and settles how
 * long the clip lasts.
 */
#include "engine/model/MotionClip.h"

#include "engine/core/Json.h"

namespace engine {
namespace {

struct MetaRecord {
    std::optional<float> Duration;
    ENGINE_FIELDS(Duration)
};

struct CurveRecord {
    std::string Target, Id;
    std::vector<float> Segments;
    ENGINE_FIELDS(Target, Id, Segments)
};

struct MotionFile {
    MetaRecord Meta;
    std::vector<CurveRecord> Curves;
    ENGINE_FIELDS(Meta, Curves)
};

}  // namespace

MotionClip MotionClip::Parse(std::string_view json) {
    const auto file = FromJsonText<MotionFile>(json);
    MotionClip clip;
    for (const CurveRecord& record : file.Curves) {
        if (record.Target != "Parameter") continue;
        clip.tracks.push_back({record.Id, MotionCurve(record.Segments)});
        clip.duration = std::max(clip.duration, clip.tracks.back().curve.EndTime());
    }
    // A duration given in the file wins, even over longer curves. Without one, the latest end
    // counts: curves ending at 1.5 and 2 give 2.
    clip.duration = file.Meta.Duration.value_or(clip.duration);
    if (clip.duration < 0) Fail("a motion cannot last {} s", clip.duration);
    return clip;
}

}  // namespace engine
