/*
 * Checks the story data without a story on screen: parsing steps from JSON, writing an audio entry
 * as text, and editing a step's resources and the roles. ParseStory returns the steps sorted by
 * number, and a bad one costs only itself and one error naming the story. The editing test works
 * on the StoryData and RoleData singletons and creates a TestRun before touching them.
 */
#include "story/script/StoryJson.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "story/script/RoleData.h"
#include "story/script/StoryData.h"
#include "support/engine/TestRun.h"

using namespace Def;
using engine::Log::Level;
using testing::ElementsAre;

namespace {

TEST(StoryJson, ReadsNamesAndNumbersAlikeAndLeavesTheRestZero) {
    const Steps steps = ParseStory(R"({
        "10": {"id": 99, "parentIdenty": null, "drawings": [
                  {"type": "role", "path": "a.png", "align": "right", "show": "fadeIn"},
                  {"type": 1, "path": "a.png", "align": 2, "show": 1}]},
        "2": {"audios": {"z": {}, "a": {}}}})",
                                   "tale");
    ASSERT_EQ(steps.size(), 2u);
    // Entries keep the order of the text, "z" before "a", and are not sorted by name.
    EXPECT_EQ(steps[0]->audios.begin()->first, "z");

    // The key decides both id and place: "10" is written first and holds an id of 99, yet it comes
    // second, as step 10.
    ConfigStory& step = *steps[1];
    EXPECT_EQ(step.id, 10);
    EXPECT_TRUE(step.IsRoot());
    ASSERT_EQ(StoryData::GetConfigStoryItem<std::vector<ConfigDrawing>>(step).size(), 2u);
    // One drawing uses names and the other numbers, so "right" and 2, or "fadeIn" and 1, must read
    // as the same value. Neither gives a scale, which therefore stays 0.
    for (const ConfigDrawing& drawing : step.drawings) {
        EXPECT_FALSE(drawing.IsPlayer());
        EXPECT_EQ(drawing.align, Align::right);
        EXPECT_EQ(drawing.show, Show::fadeIn);
        EXPECT_EQ(drawing.scale, 0);
    }
    // The step has no option in its text. Asking for one still gives an entry, with a sortOrder of
    // 18 and not zero, and HasChoice stays false.
    EXPECT_EQ(StoryData::GetConfigStoryItem<ConfigOption>(step).sortOrder, 18);
    EXPECT_FALSE(step.HasChoice());
}

TEST(StoryJson, AMalformedStepIsReportedAndSkipped) {
    // The faults range from a key that is no number and a step that is no object to fields of the
    // wrong shape and an unknown `show` name. The good step 2 comes after each of them and has to
    // survive.
    for (const std::string bad : {R"("one": {})", R"("1": 7)", R"("1": null)", R"("1": {"dialog": {}})",
                                  R"("1": {"drawings": [{"type": "role"}]})", R"("1": {"res": "a.png"})",
                                  R"("1": {"bgs": {"bg": {"show": "wipe"}}})"}) {
        const engine::Log::Capture log;
        const Steps steps = ParseStory("{" + bad + R"(, "2": {}})", "tale");
        ASSERT_EQ(steps.size(), 1u) << bad;
        EXPECT_EQ(steps[0]->id, 2);
        EXPECT_EQ(log.Count(Level::Error, "tale"), 1) << bad;
    }
}

TEST(StoryJson, MusicIsStoredInOrderWithItsValuesByName) {
    const ConfigAudio music{
        .src = "a.mp3", .loopRule = MusicLoopRule::endStory, .active = 1, .type = "music"};
    // The whole string is compared, so field order counts. Fields left unset are written too, such
    // as volume 0.0 and times 0, and enum values appear by name.
    EXPECT_EQ(ToText(music), R"({"show":"direct","hide":"direct","src":"a.mp3","volume":0.0,)"
                             R"("loopRule":"endStory","storyId":0,"active":1,"type":"music","times":0})");
}

TEST(StoryEditing, ListsAStepsPicturesAndKeepsRoles) {
    TestRun run;
    StoryData& story = StoryData::GetInstance();
    story.GetCurConfigStoryItem<Entries<ConfigCG>>()["bg"].src = "cg.png";
    story.GetCurConfigStoryItem<Entries<ConfigBg>>()["bg"].src = "bg.png";
    story.GetCurConfigStoryItem<std::vector<ConfigDrawing>>().push_back({.path = "face.png"});
    // SetRes rebuilds the list, so this entry must vanish. The result runs drawing, background,
    // CG, although the three were set the other way round.
    story.curEditConfigStory.res = {"stale.png"};
    story.SetRes();
    EXPECT_THAT(story.curEditConfigStory.res, ElementsAre("face.png", "bg.png", "cg.png"));

    RoleData& roles = RoleData::GetInstance();
    roles.AddRoleData({.name = "甲", .type = 1});
    roles.AddRoleData({.name = "乙", .type = 1});
    // Ids count up from 0 in the order of adding, so "1" is the second role. The new data takes
    // over that id and leaves role 0 alone.
    roles.CurModifyId = "1";
    roles.ModifyRoleData({.name = "丙", .type = 2});
    const std::vector<ConfigRole> changed = roles.GetRoleDataByType(2);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].id, 1);
    EXPECT_EQ(roles.GetRoleById(0)->name, "甲");
}

}  // namespace
