/*
 * Checks how motion curves are read and evaluated and how a rig turns parameter values into placed
 * parts. The tests hand numbers or JSON text straight to the model classes and compare the results
 * with values worked out by hand. Malformed input has to end in an exception, which for a rig must
 * name the part at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/model/MotionClip.h"
#include "engine/model/Rig.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MotionCurve, FollowsEachKindOfSegment) {
    const std::vector<float> numbers = {
        1, 10,                    // start
        0, 3,  20,                // linear
        2, 4,  50,                // stepped
        3, 5,  0,                 // inverse-stepped
        1, 5,  0,  5, 0, 13, 80,  // Bézier, with both handles bunched at its start
    };
    const MotionCurve curve(numbers);
    // At 2.5 the linear segment gives 10 + 0.75 * 10 = 17.5. With both handles at its start, the
    // Bézier has time 5 + 8u³ and value 80u³, so the value is 10 * (time - 5), or 40 at 9. Using
    // the share of time passed as u would give 10 there. Times outside the curve take its end
    // values.
    const std::pair<float, float> expected[] = {{0, 10},    {1, 10}, {2.5f, 17.5f}, {3, 20},  {3.99f, 20},
                                                {4.01f, 0}, {6, 10}, {9, 40},       {13, 80}, {99, 80}};
    for (const auto& [time, value] : expected) EXPECT_NEAR(curve.ValueAt(time), value, 0.01) << "at " << time;
}

TEST(MotionClip, TakesOnlyParameterCurvesAndLastsAsLongAsThey) {
    const MotionClip clip = MotionClip::Parse(R"({"Curves": [
        {"Target": "Parameter", "Id": "Nod", "Segments": [0, 0, 0, 2.5, 1]},
        {"Target": "Model", "Id": "Opacity", "Segments": [0, 0, 0, 9, 1]}]})");
    ASSERT_EQ(clip.tracks.size(), 1u);
    EXPECT_EQ(clip.tracks[0].parameter, "Nod");
    EXPECT_EQ(clip.duration, 2.5f);
}

TEST(MotionClip, RefusesMalformedCurves) {
    for (const std::string segments :
         {"[]", "[0]", "[0, 0, 1, 1, 1]", "[0, 0, 4, 1, 1]", "[2, 0, 0, 1, 1]", "7"}) {
        EXPECT_ANY_THROW(
            MotionClip::Parse(R"({"Curves": [{"Target": "Parameter", "Segments": )" + segments + "}]}"))
            << segments;
    }
}

TEST(Rig, CarriesAPartWithItsParent) {
    const Rig rig = Rig::Parse(R"({"Parameters": [{"Id": "Wave"}], "Parts": [
        {"Id": "arm", "Position": [100, 0], "Drives": [
            {"Parameter": "Wave", "Property": "Angle", "Keys": [[0, 0], [1, 180]]},
            {"Parameter": "Wave", "Property": "ScaleX", "Keys": [[0, 1], [1, 3]]},
            {"Parameter": "Wave", "Property": "Opacity", "Keys": [[0, 1], [1, 0]]}]},
        {"Id": "hand", "Parent": "arm", "Position": [10, 0], "Image": {"Rect": [4, 4, 20, 30], "Pivot": [5, 10]},
         "Drives": [{"Parameter": "Wave", "Property": "X", "Keys": [[0, 0], [0.25, 5]]}]}]})");
    std::vector<Rig::Placement> placements;
    rig.Place(std::vector{0.5f}, placements);

    // The arm is turned by 90 degrees and stretched to 2. The hand's drive holds its last key, 5,
    // on top of position 10, so it sits 15 * 2 = 30 along the arm, which now points along Y.
    EXPECT_NEAR(placements[1].toModel.origin.x, 100, 0.001);
    EXPECT_NEAR(placements[1].toModel.origin.y, 30, 0.001);
    EXPECT_EQ(placements[1].opacity, 0.5f);
    // The 20 by 30 picture is laid around its pivot with Y up, so 10 lies above it and 30 - 10 =
    // 20 below.
    EXPECT_EQ(rig.parts[1].picture->quad, (Rect{{-5, -20}, {15, 10}}));
}

TEST(Rig, NamesThePartThatIsWrong) {
    for (const std::string fault :
         {R"("Parent": "leg")", R"("Position": [1])", R"("Image": {"Rect": [1, 2]})",
          R"("Drives": [{"Parameter": "Kick", "Property": "X", "Keys": [[0, 0]]}])",
          R"("Drives": [{"Parameter": "Wave", "Property": "Z", "Keys": [[0, 0]]}])",
          R"("Drives": [{"Parameter": "Wave", "Property": "X", "Keys": []}])"}) {
        const std::string text =
            R"({"Parameters": [{"Id": "Wave"}], "Parts": [{"Id": "leg", )" + fault + "}]}";
        EXPECT_THAT([&] { Rig::Parse(text); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"leg\"")))
            << fault;
    }
}
