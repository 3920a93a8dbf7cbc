#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "support/engine/TestRun.h"

namespace engine {
namespace {

TEST(Preferences, AreOnDiskByTheEndOfTheFrameAndKeepTheirKinds) {
    TestRun run;
    Preferences::SetInt("steps", -3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("date", "海\n\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    run.Frames();
    EXPECT_THAT(ReadFile(Paths::Data() + "/preferences.json").value_or(""), testing::HasSubstr("steps"));

    run.Restart();
    EXPECT_EQ(Preferences::GetInt("steps"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("date"), "海\n\"");
    EXPECT_EQ(Preferences::GetInt("date", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    run.Restart();
    EXPECT_FALSE(Preferences::HasKey("steps"));
}

TEST(Preferences, EachDamagedFileIsReportedAndSetAside) {
    TestRun run;
    const std::string path = Paths::Data() + "/preferences.json";
    const Log::Capture log;
    for (const char* damage : {R"({"steps":)", "[1]"}) {
        WriteFile(path, damage);
        EXPECT_FALSE(Preferences::HasKey("steps"));
        Preferences::SetInt("steps", 1);
        run.Restart();
    }
    EXPECT_EQ(log.Count(Log::Level::Error, path), 2);
    EXPECT_EQ(ReadFile(path + ".damaged"), R"({"steps":)");
    EXPECT_EQ(ReadFile(path + ".damaged2"), "[1]");
    EXPECT_EQ(Preferences::GetInt("steps"), 1);
}

TEST(Browser, OpensOnlyTheAddressesOfPages) {
    const TestRun run;
    const Log::Capture log;
    for (const char* url : {"http://example.test/a", "--help", "ssh://host", "file:///a.html"})
        Browser::Open(url);
    EXPECT_THAT(Browser::Opened(), testing::ElementsAre("http://example.test/a", "file:///a.html"));
}

}  // namespace
}  // namespace engine
