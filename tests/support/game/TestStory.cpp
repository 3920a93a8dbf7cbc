#include "support/game/TestStory.h"

#include <fmt/ranges.h>

#include <filesystem>

#include "data/util/PathUtil.h"
#include "playtest/driver/Script.h"
#include "story/player/UIStoryPlay.h"

namespace {

constexpr int kMostTaps = 2000;

std::string ShownText(std::string_view path) {
    const Node* node = Driver::Find(path);
    return node ? Driver::TextOf(node) : "";
}

}  // namespace

TestStory::TestStory() { Script(*this).Execute("home"); }

void TestStory::Open(const std::string& name) {
    UIMgr::Open<UIStoryPlay>(StoryParam{name, [this] { ++completed; }});
    Frames(5);
}

void TestStory::OpenText(const std::string& json) {
    const std::string stem = tales.Path() + "/tale";
    engine::WriteFile(stem + ".json", json);
    Open(std::filesystem::relative(stem, PathUtil::GetCfgStoryPath()));
}

// High up, clear of the buttons and the choices.
void TestStory::TapScreen() { Tap(Vec2{375, 1000}); }

void TestStory::ReadUpTo(const std::string& line) {
    ReadUntil([&] { return Line().starts_with(line); });
}

void TestStory::ReadUntil(const std::function<bool()>& condition) {
    for (int taps = 0; !WaitFor(condition, 0.15f); ++taps) {
        if (taps == kMostTaps || !IsPlaying()) engine::Fail("the story never got there");
        TapScreen();
    }
}

bool TestStory::IsPlaying() { return UIMgr::IsOpen<UIStoryPlay>(); }

std::string TestStory::Line() { return ShownText("UIStoryPlay/textContent"); }

std::string TestStory::Speaker() { return ShownText("UIStoryPlay/textName"); }

std::string TestStory::Says(const std::string& speaker, const std::vector<std::string>& lines,
                            const std::string& more) {
    return fmt::format(
        R"({{"dialog": {{"styleName": "Template1", "type": "other", "otherName": "{}", "contents": ["{}"]}}{}{}}})",
        speaker, fmt::join(lines, R"(", ")"), more.empty() ? "" : ", ", more);
}

std::string Tale(const std::vector<std::pair<int, std::string>>& steps) {
    std::vector<std::string> members;
    for (const auto& [id, step] : steps) members.push_back(fmt::format(R"("{}": {})", id, step));
    return fmt::format("{{{}}}", fmt::join(members, ",\n"));
}
