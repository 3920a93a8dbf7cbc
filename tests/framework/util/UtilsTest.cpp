/*
 * Pins the results of the logger, the random draws and the number helpers. The tests of random
 * bounds draw 200 times from two or three possible values, so that a bound wrongly left out or let
 * in shows up with near certainty.
 */
#include "engine/core/Log.h"
#include "framework/util/KLogger.h"
#include "framework/util/MathUtils.h"
#include "framework/util/Rand.h"
#include "support/engine/TestRun.h"

using namespace Kestrel;
using testing::ElementsAre;

namespace {

TEST(KLogger, WritesWhatReachesTheThresholdExceptFatal) {
    TestRun run;
    // Sends one message at each of four levels and returns what was captured, as level number and
    // text. The first call relies on the threshold a run starts with; the later ones follow
    // SetLogLevel.
    const auto written = [] {
        engine::Log::Capture log;
        KLogger::D("{1}-{0}", "a", 2);
        KLogger::W("w");
        KLogger::E("e");
        KLogger::F("f");
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            lines.push_back(fmt::format("{} {}", int(line.level), line.text));
        return lines;
    };
    EXPECT_THAT(written(), ElementsAre("0 2-a", "1 w", "2 e"));
    KLogger::SetLogLevel(LogLevel::WARNING);
    EXPECT_THAT(written(), ElementsAre("1 w", "2 e"));
    KLogger::SetLogLevel(LogLevel::OFF);
    EXPECT_THAT(written(), ElementsAre());
}

TEST(Rand, OnlyTheRepeatingGeneratorIncludesItsUpperBound) {
    TestRun run;
    std::set<int> uniform, repeating;
    for (int i = 0; i < 200; ++i) {
        // The bounds are passed high first on purpose: their order must not matter.
        uniform.insert(Rand::randInt(5, 3));
        repeating.insert(CheatRand::randInt(5, 3));
    }
    EXPECT_THAT(uniform, ElementsAre(3, 4));
    EXPECT_THAT(repeating, ElementsAre(3, 4, 5));
    // Equal bounds return that value, although the upper one is otherwise excluded here.
    EXPECT_EQ(Rand::randInt(3, 3), 3);
}

TEST(Rand, AFloatDrawReachesBothBounds) {
    TestRun run;
    // No other float lies between these two, so each draw has to land on a bound.
    const float low = 1, high = std::nextafter(low, 2.0f);
    std::set<float> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(Rand::randFloat(high, low));
    EXPECT_THAT(drawn, ElementsAre(low, high));
    EXPECT_EQ(Rand::randFloat(3, 3), 3);
}

TEST(Rand, DrawsFromAListWithoutPuttingBack) {
    TestRun run;
    std::vector<int> list = {1, 2, 3, 4};
    // Asking for more than the list holds takes nothing out, or the next draw of three could not
    // leave one behind.
    EXPECT_EQ(Rand::randArr(list, 5), std::nullopt);
    std::vector<int> drawn = Rand::randArr(list, 3).value();
    ASSERT_EQ(list.size(), 1u);
    drawn.push_back(list[0]);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3, 4));
}

TEST(CheatRand, EveryRunDrawsTheSameSequenceInSinglePrecision) {
    TestRun run;
    // The restart between the two rounds must bring the generator back to the start of its
    // sequence.
    for (int i = 0; i < 2; ++i, run.Restart()) {
        for (int expected : {2512, 5451, 4686, 5399}) EXPECT_EQ(CheatRand::randInt(0, 10000), expected);
    }
}

TEST(MathUtils, RoundsHalvesToEven) {
    EXPECT_EQ(MathUtils::Roundf(2.5f, 0), 2);
    EXPECT_EQ(MathUtils::Roundf(3.5f, 0), 4);
    EXPECT_EQ(MathUtils::Roundf(59.876f, 2), 59.88f);
}

TEST(MathUtils, ShortensLargeNumbers) {
    // 万 is 10^4, 亿 10^8 and 兆 10^12, so 123456 becomes 12.3456 and is rounded to 12.35万. From the
    // samples, 10^11 already counts in 兆 as 0.1, while negative numbers and 10^16 stay plain
    // digits.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-20000, "-20000"},
        {9999, "9999"},
        {10000, "1万"},
        {123456, "12.35万"},
        {125000, "12.5万"},
        {12345678, "1235万"},
        {250'000'000, "2.5亿"},
        {98'700'000'000, "987亿"},
        {100'000'000'000, "0.1兆"},
        {100'000'000'000'000, "100兆"},
        {10'000'000'000'000'000, "10000000000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(MathUtils::GetFormatNum(value), text);
}

}  // namespace
