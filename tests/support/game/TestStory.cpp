/*
 * Drives the story player as a reader would: opens a story, taps through its lines and watches the
 * screen for what comes next. ReadUntil does the reading for both ReadUpTo and PlayThrough, and
 * `completed` goes up when a story runs its end action. Says and Tale build the JSON that OpenText
 * takes.
 */
#include "support/game/TestStory.h"

#include <fmt/ranges.h>

#include <filesystem>

#include "data/config/Tables.h"
#include "data/util/PathUtil.h"
#include "story/player/UIStoryPlay.h"
#include "support/game/EnterHome.h"

namespace {

constexpr int kMostTaps = 2000;

std::string ShownText(std::string_view path) {
    const Node* node = Driver::Find(path);
    return node ? Driver::TextOf(node) : "";
}

}  // namespace

TestStory::TestStory() { EnterHome(*this); }

void TestStory::Open(const std::string& name) {
    UIMgr::Open<UIStoryPlay>(StoryParam{name, [this] { ++completed; }});
    Frames(5);
}

void TestStory::OpenText(const std::string& json) {
    const std::string stem = tales.Path() + "/tale";
    engine::WriteFile(stem + ".json", json);
    // A story is opened by name, so the file in the temporary folder is named by its path from the
    // story folder, without the ".json".
    Open(std::filesystem::relative(stem, PathUtil::GetCfgStoryPath()));
}

// High up, clear of the buttons and the choices.
void TestStory::TapScreen() { Tap(Vec2{375, 1000}); }

void TestStory::ReadUpTo(const std::string& line) {
    ReadUntil([&] { return Line().starts_with(line); });
}

void TestStory::ReadUntil(const std::function<bool()>& condition) {
    // The condition is tried before each tap and before the check that the story is still open.
    // PlayThrough needs that order, since its condition comes true just when the story has closed.
    for (int taps = 0; !WaitFor(condition, 0.15f); ++taps) {
        if (taps == kMostTaps || !IsPlaying()) engine::Fail("the story never got there");
        TapScreen();
    }
}

void TestStory::PlayThrough(const std::string& name) {
    Open(name);
    ReadUntil([this] {
        // The condition also acts: it fills in the name box and takes the second choice, because
        // TapScreen keeps clear of both.
        if (Find("BoxName")) {
            Tap("BoxName/BtnRandom");
            Tap("BoxName/BtnSure");
        }
        if (Find("Template5")) {
            Tap("BtnOption2");
            Gone("Template5");
        }
        return !IsPlaying();
    });
}

std::vector<std::string> TestStory::Shipped() {
    std::vector<std::string> names;
    for (const auto& mainline : Kestrel::Config::GetDataInfo<StaticConfig::CfgMainlineType>()) {
        if (IsStory(mainline)) names.push_back(mainline.Data);
    }
    return names;
}

bool TestStory::IsPlaying() { return UIMgr::IsOpen<UIStoryPlay>(); }

std::string TestStory::Line() { return ShownText("UIStoryPlay/textContent"); }

std::string TestStory::Speaker() { return ShownText("UIStoryPlay/textName"); }

std::string TestStory::Says(const std::string& speaker, const std::vector<std::string>& lines,
                            const std::string& more) {
    // Lines x and y are joined with quotes between them, which gives ["x", "y"]. The texts go in
    // as they are, so a quote inside one must come already escaped.
    return fmt::format(
        R"({{"dialog": {{"styleName": "Template1", "type": "other", "otherName": "{}", "contents": ["{}"]}}{}{}}})",
        speaker, fmt::join(lines, R"(", ")"), more.empty() ? "" : ", ", more);
}

std::string Tale(const std::vector<std::pair<int, std::string>>& steps) {
    std::vector<std::string> members;
    for (const auto& [id, step] : steps) members.push_back(fmt::format(R"("{}": {})", id, step));
    return fmt::format("{{{}}}", fmt::join(members, ",\n"));
}
