/*
 * Feeds single script commands to a small scene built for the purpose and checks both the verdict
 * and the text of the reply. The cases share one scene and one script in the order listed, and the
 * files they use live in a temporary folder.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/assets/Template.h"
#include "framework/screens/UIMgr.h"
#include "playtest/driver/Script.h"

namespace {

// Every scenario rests on these commands failing when they should.
TEST(Playtest, AnswersEachCommandWithOneLineAndFailsWhatDoesNotHold) {
    Driver driver;
    // Both buttons are called Row, so Row[1] picks the second and a bare Row the first. Cover
    // comes later and lies over the second, which makes a tap there fail with Cover's name; the
    // first sits at 300, clear of it.
    engine::Template::Parse(R"(
        <Node name="Bench" touch="true" stretch="both">
          <Button name="Row" pos="0 300" size="100"><Text active="false" text="hidden"/><Text text="a\nb"/></Button>
          <Button name="Row" size="100" label="second"/>
          <Node name="Cover" touch="true" size="200"/>
        </Node>)",
                            "common/Test")
        ->Instantiate(Kestrel::UIMgr::CanvasTop());
    const engine::TempFolder folder;
    // A script that includes itself has to end in an error instead of recursing for good.
    engine::WriteFile(folder.Path() + "/self.play", "include self.play");
    Script script(driver);
    script.folder = folder.Path();

    const std::pair<std::string, std::string> cases[] = {
        {"tap Bench/Row", "ok\n"},
        {"text Bench/Row", "ok a\\nb\n"},
        {"expect Bench/Row[1] second", "ok\n"},
        {"expect Bench/Row[1] sec", "error .*\"second\".*"},
        {"tap Bench/Row[1]", "error .*Cover.*"},
        {"tap Bench/\"second\"", "error .*Cover.*"},
        {"blocked Bench/Row", "error .*within reach.*"},
        {"until Bench/Row[2] 0.1", "error .*not shown.*"},
        {"until \"hidden\" 0.1", "error .*not shown.*"},
        {"gone Bench 0.1", "error .*still shown.*"},
        {"type x", "error no field.*"},
        {"wait soon", "error .*no number.*"},
        {"wait 0 1", "error .*no use.*"},
        {"tap", "error .*missing.*"},
        {"dance", "error .*no command.*"},
        {"include self.play", "error .*without end.*"},
        // Only what is shown.
        {"tree Bench/Row",
         R"(ok {"name":"Row","at":[0,300],"size":[100,100],"children":[{"name":"","at":[0,300],"size":[0,0],"text":"a\nb"}]})"
         "\n"},
        {"shot " + folder.Path() + "/shot.png", "ok\n"},
    };
    for (const auto& [command, answer] : cases) {
        // The remark and the blank line must not be answered, or the count of one line below
        // fails. The line break inside the first button's text comes back escaped for the same
        // reason.
        std::istringstream commands("# a remark\n\n" + command);
        std::ostringstream answers;
        EXPECT_EQ(script.Answer(commands, answers, true), answer.starts_with("ok")) << command;
        EXPECT_EQ(std::ranges::count(answers.str(), '\n'), 1) << command;
        // Good replies are compared literally, as the tree's brackets and braces would mean
        // something else in a pattern.
        if (answer.starts_with("ok")) {
            EXPECT_EQ(answers.str(), answer);
        } else {
            EXPECT_THAT(answers.str(), testing::MatchesRegex(answer));
        }
    }
    // These are the first bytes of any PNG file, so the shot holds a real image.
    EXPECT_THAT(engine::ReadFile(folder.Path() + "/shot.png").value_or(""), testing::StartsWith("\x89PNG"));
    // One lacks the time, one names a thirteenth month and one has a stray letter at the end.
    for (const char* clock : {"2026-05-07", "2026-13-07T13:30", "2026-05-07T13:30x"}) {
        EXPECT_ANY_THROW(Driver::ParseClock(clock)) << clock;
    }
}

}  // namespace
