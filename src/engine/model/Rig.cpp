/*
 * Reads a rig from its text and works out where its parts go for given parameter values. Parse
 * turns the file's records into parameters and parts, replacing names with indices, so the order
 * of both lists must not change afterwards. Place then needs one pass, because a parent comes
 * before its children.
 */
#include "engine/model/Rig.h"

#include "engine/core/Json.h"

namespace engine {
namespace {

using Numbers = std::vector<float>;

struct ParameterRecord {
    std::string Id;
    float Min = 0, Max = 1, Default = 0;
    Numbers Idle;
    ENGINE_FIELDS(Id, Min, Max, Default, Idle)
};

struct DriveRecord {
    std::string Parameter, Property;
    std::vector<Numbers> Keys;
    ENGINE_FIELDS(Parameter, Property, Keys)
};

struct ImageRecord {
    size_t Texture = 0;
    Numbers Rect, Pivot{0, 0};
    ENGINE_FIELDS(Texture, Rect, Pivot)
};

struct PartRecord {
    std::string Id, Parent;
    Numbers Position{0, 0}, Scale{1, 1};
    float Angle = 0;
    std::optional<ImageRecord> Image;
    std::vector<DriveRecord> Drives;
    ENGINE_FIELDS(Id, Parent, Position, Scale, Angle, Image, Drives)
};

struct RigFile {
    std::vector<ParameterRecord> Parameters;
    std::vector<PartRecord> Parts;
    ENGINE_FIELDS(Parameters, Parts)
};

// With duplicate ids the first one is found.
template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &Named::id);
    if (found == list.end()) return std::nullopt;
    return static_cast<size_t>(found - list.begin());
}

Vec2 ReadPair(const Numbers& numbers) {
    if (numbers.size() != 2) Fail("two numbers were expected");
    return {numbers[0], numbers[1]};
}

Rig::Property ReadProperty(std::string_view name) {
    using enum Rig::Property;
    constexpr std::pair<std::string_view, Rig::Property> kProperties[] = {
        {"X", X}, {"Y", Y}, {"Angle", Angle}, {"ScaleX", ScaleX}, {"ScaleY", ScaleY}, {"Opacity", Opacity}};
    for (const auto& [known, property] : kProperties) {
        if (known == name) return property;
    }
    Fail("there is no property \"{}\"", name);
}

Rig::Parameter ReadParameter(const ParameterRecord& record) {
    // MotionPlayer::Apply clamps to this range, and std::clamp needs a minimum no greater than the
    // maximum; equal ones are allowed.
    if (record.Min > record.Max) Fail("the range of \"{}\" is empty", record.Id);
    Rig::Parameter parameter{record.Id, record.Min, record.Max, record.Default, std::nullopt};
    // No numbers mean no idle motion; MotionCurve would throw on an empty list.
    if (!record.Idle.empty()) parameter.idle.emplace(record.Idle);
    return parameter;
}

// Keys become the flat list that MotionCurve reads, with a linear kind before each key but the
// first: (0, 0) and (1, 5) give 0, 0, 0, 1, 5. A drive without keys makes MotionCurve throw.
Rig::Drive ReadDrive(const DriveRecord& record, const Rig& rig) {
    const auto parameter = rig.FindParameter(record.Parameter);
    if (!parameter) Fail("there is no parameter \"{}\"", record.Parameter);

    constexpr float kLinear = 0;
    Numbers segments;
    for (const Numbers& key : record.Keys) {
        if (!segments.empty()) segments.push_back(kLinear);
        const Vec2 point = ReadPair(key);
        segments.insert(segments.end(), {point.x, point.y});
    }
    return {*parameter, ReadProperty(record.Property), MotionCurve(segments)};
}

Rig::Picture ReadPicture(const ImageRecord& record) {
    if (record.Rect.size() != 4) Fail("a rectangle has four numbers");
    const Vec2 corner{record.Rect[0], record.Rect[1]}, size{record.Rect[2], record.Rect[3]};
    const Vec2 pivot = ReadPair(record.Pivot);
    // The quad is measured from the pivot, with y running against the pixels' direction: size
    // (100, 60) and pivot (20, 10) give x from -20 to 80 and y from -50 to 10.
    return {
        record.Texture, {corner, corner + size}, {{-pivot.x, pivot.y - size.y}, {size.x - pivot.x, pivot.y}}};
}

Rig::Part ReadPart(const PartRecord& record, const Rig& rig) {
    Rig::Part part;
    part.id = record.Id;
    if (!record.Parent.empty()) {
        // Only the parts read so far are searched, so a part cannot be its own ancestor, and Place
        // finds the parent's placement ready.
        part.parent = IndexOf(rig.parts, record.Parent);
        if (!part.parent) Fail("its parent \"{}\" does not come before it", record.Parent);
    }
    part.position = ReadPair(record.Position);
    part.scale = ReadPair(record.Scale);
    part.angle = record.Angle;
    if (record.Image) part.picture = ReadPicture(*record.Image);
    for (const DriveRecord& drive : record.Drives) part.drives.push_back(ReadDrive(drive, rig));
    return part;
}

}  // namespace

Rig Rig::Parse(std::string_view json) {
    const auto file = FromJsonText<RigFile>(json);
    Rig rig;
    // Parameters come first, since the drives of the parts look them up.
    for (const ParameterRecord& record : file.Parameters) rig.parameters.push_back(ReadParameter(record));
    for (const PartRecord& record : file.Parts) {
        try {
            rig.parts.push_back(ReadPart(record, rig));
        } catch (const std::exception& error) {
            // Adds the part's id, which the messages from the readers below it lack.
            Fail("part \"{}\": {}", record.Id, error.what());
        }
    }
    return rig;
}

std::optional<size_t> Rig::FindParameter(std::string_view id) const { return IndexOf(parameters, id); }

// Placements end up with the same indices as the parts, joints included, as children and
// Model::BuildRuns look them up that way.
void Rig::Place(std::span<const float> values, std::vector<Placement>& placements) const {
    placements.clear();
    for (const Part& part : parts) {
        Vec2 position = part.position, scale = part.scale;
        float angle = part.angle, opacity = 1;
        // Drives on one property combine: x at 10 with amounts 2 and -5 becomes 7, and a scale of
        // 2 with amounts 0.5 and 3 becomes 3.
        for (const Drive& drive : part.drives) {
            const float amount = drive.amount.ValueAt(values[drive.parameter]);
            switch (drive.property) {
                case Property::X: position.x += amount; break;
                case Property::Y: position.y += amount; break;
                case Property::Angle: angle += amount; break;
                case Property::ScaleX: scale.x *= amount; break;
                case Property::ScaleY: scale.y *= amount; break;
                // Clamped so that a drive can only fade a part, never lift it above its parent's
                // opacity.
                case Property::Opacity: opacity *= std::clamp(amount, 0.f, 1.f); break;
            }
        }
        // A child is placed within its parent's space and fades with it: 0.5 under 0.5 gives 0.25.
        // A part without a parent starts from the default placement, with opacity 1.
        const Placement parent = part.parent ? placements[*part.parent] : Placement{};
        placements.push_back(
            {parent.toModel * Transform::Of(position, angle, scale), parent.opacity * opacity});
    }
}

}  // namespace engine
