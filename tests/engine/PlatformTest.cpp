/*
 * Checks how preferences survive on disk and which addresses the browser opens. Values set in
 * memory reach preferences.json by the end of a frame, at a save or at a restart, and a restart
 * makes the next read come from disk again, so what a test reads after one has made the whole
 * trip. Errors are counted in a captured log, since how often they come matters as much as their
 * words.
 */
#include <gmock/gmock.h>

#include <limits>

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
    // The key exists but holds a string, so reading it as an int gives the fallback, 7, and not a
    // conversion.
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
        // The file is read at the first use after a start, so the damage has to be in place before
        // HasKey asks.
        WriteFile(path, damage);
        EXPECT_FALSE(Preferences::HasKey("steps"));
        Preferences::SetInt("steps", 1);
        run.Restart();
    }
    EXPECT_EQ(log.Count(Log::Level::Error, path), 2);
    EXPECT_EQ(ReadFile(path + ".damaged"), R"({"steps":)");
    // The second damaged file gets a name of its own, so that it does not overwrite the first.
    EXPECT_EQ(ReadFile(path + ".damaged2"), "[1]");
    EXPECT_EQ(Preferences::GetInt("steps"), 1);
}

TEST(Preferences, ChangesWrittenAheadOfAnotherFileAreKeptOrTakenBackAfterARestart) {
    TestRun run;
    Preferences::SetInt("steps", 1);
    Preferences::Save();
    for (const bool confirmed : {true, false}) {
        Preferences::BeginChange();
        Preferences::SetInt("steps", 2);
        Preferences::SetString("found", "cup");
        Preferences::WriteChange(7);
        // A kill here leaves the changes on disk with what they replaced, until they are settled.
        run.Restart();
        EXPECT_EQ(Preferences::UnsettledChange(), 7);
        EXPECT_EQ(Preferences::GetInt("steps"), 2);
        EXPECT_FALSE(Preferences::HasKey("unsettledChange"));
        if (confirmed) {
            Preferences::EndChange();
        } else {
            Preferences::TakeBackChange();
        }
        run.Frames();
        run.Restart();
        EXPECT_EQ(Preferences::UnsettledChange(), std::nullopt);
        EXPECT_EQ(Preferences::GetInt("steps"), confirmed ? 2 : 1);
        EXPECT_EQ(Preferences::HasKey("found"), confirmed);
        // Puts the start state back for the second round. After a confirmed change steps is 2 and
        // found exists, and taking back the next change would restore those instead of 1 and
        // nothing.
        Preferences::SetInt("steps", 1);
        Preferences::DeleteKey("found");
    }
}

TEST(Preferences, NumbersOutOfTheirRangeAreReportedOnceAndReadClamped) {
    TestRun run;
    const std::string path = Paths::Data() + "/preferences.json";
    WriteFile(path,
              R"({"big": 2147483647, "huge": 18446744073709551615, "low": -99999999999, "loud": 1e300})");
    run.Restart();
    const Log::Capture log;
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(Preferences::GetInt("big", {0, 49}), 49);
        EXPECT_EQ(Preferences::GetInt("huge"), std::numeric_limits<int>::max());
        EXPECT_EQ(Preferences::GetInt("low", {0, 49}), 0);
        // 1e300 is beyond what a float holds. Unlike the ints it gives the fallback, not the
        // nearest limit.
        EXPECT_EQ(Preferences::GetFloat("loud", 0.5f), 0.5f);
        EXPECT_EQ(Preferences::GetInt("absent", {0, 49}, 3), 3);
    }
    // Eight reads of the four keys out of range give four reports. The absent key is merely
    // missing and gives none.
    EXPECT_EQ(log.Count(Log::Level::Error, path), 4);
    EXPECT_TRUE(log.Has(Log::Level::Error, "big holds 2147483647"));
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
