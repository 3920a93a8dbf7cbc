/*
 * Checks the engine's basic parts: references and signals that notice a dead object, JSON for
 * records, strict parsing and counting of text, escaping for the terminal, and background jobs.
 * Most tests are tables of inputs with their expected results. Only the jobs need a TestRun,
 * because their answers arrive as frames pass.
 */
#include "engine/core/Jobs.h"
#include "engine/core/Json.h"
#include "engine/core/Md5.h"
#include "engine/core/Signal.h"
#include "engine/core/Strings.h"
#include "support/engine/TestRun.h"

using namespace engine;

namespace {

struct Bag {
    int id = 7;
    std::optional<std::string> name;
    std::map<int, std::vector<float>> sizes;
    // The listed names are the JSON keys, written in this order. A field absent from the text
    // keeps its default, so id stays 7 below.
    ENGINE_FIELDS(id, name, sizes)
};

TEST(Ref, ThrowsOnceItsObjectIsGone) {
    auto object = std::make_unique<Object>();
    const Ref<Object> ref = object.get();
    Signal<> signal;
    // The first argument is the owner: once it is gone, Invoke must pass over the handler, which
    // would fail the test.
    signal.Add(object.get(), [] { FAIL() << "the handler outlived its owner"; });
    EXPECT_TRUE(ref);

    object.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
    signal.Invoke();
}

TEST(Json, RecordsGoByTheirFieldsNames) {
    // The unknown key is passed over, and the map's number key is read from a string and written
    // back as one.
    const auto bag = FromJsonText<Bag>(R"({"extra":1,"sizes":{"3":[0.5]}})");
    EXPECT_EQ(ToJsonText(bag), R"({"id":7,"name":null,"sizes":{"3":[0.5]}})");

    // A text for a number, a number beyond int, a key that is no number, an array for a record,
    // and an object left open.
    for (const char* bad : {R"({"id":"x"})", R"({"id":3000000000})", R"({"sizes":{"a":[]}})", "[]", "{"}) {
        EXPECT_ANY_THROW(FromJsonText<Bag>(bad)) << bad;
    }
    EXPECT_ANY_THROW(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    // These brackets stand inside a string, after an escaped quote that must not end it, so they
    // are not nesting.
    EXPECT_NO_THROW(ParseJson(R"(["\")" + std::string(100, '[') + R"("])"));
}

TEST(Strings, CountAndParseStrictly) {
    // One unit each for 海 and a, two for the emoji, and one for the invalid byte.
    EXPECT_EQ(Utf16Length("海a😀\xff"), 5);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Strings, CharactersAreCountedAsTheEyeSeesThem) {
    // A base and what joins to it count once. Five flag letters make two pairs and one left over,
    // hence 3, and a mark with nothing before it counts by itself.
    const std::pair<const char32_t*, int> lengths[] = {
        {U"海风ab", 4},       {U"e\u0301\u0323a", 2}, {U"👨\u200d👩\u200d👧\u200d👦!", 2},
        {U"👍🏽👍", 2}, {U"🇨🇳🇯🇵🇰", 3},          {U"1\ufe0f\u20e3❤\ufe0f", 2},
        {U"\u0301a", 2},
    };
    for (const auto& [text, length] : lengths) EXPECT_EQ(VisibleLength(text), length) << ToUtf8(text);
}

TEST(Strings, WhatCouldSteerATerminalIsPrintedAsEscapes) {
    // Tabs stay, while other control characters, direction marks and invalid bytes become escapes.
    // The length 7 is given because the text holds a zero byte.
    const std::pair<std::string, std::string> shownAs[] = {
        {"海 ok\t😀", "海 ok\t😀"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("a\r\nb\0c\x7f", 7), "a\\x0d\\x0ab\\x00c\\x7f"},
        {"\xc2\x9b"
         "31m \u202etxt.exe \xff\xfe",
         "\\x9b31m \\u202etxt.exe \\xff\\xfe"},
    };
    for (const auto& [text, shown] : shownAs) EXPECT_EQ(Printable(text), shown) << text;
    // With true a line break is let through.
    EXPECT_EQ(Printable("a\nb", true), "a\nb");
}

TEST(Jobs, AnswerOnTheMainThreadInALaterFrame) {
    for (const bool headless : {true, false}) {
        TestRun run({.headless = headless});
        const Future<int> answer = Jobs::Run([] { return 42; });
        // Even an answer that needs no work must not be there at once, with or without a window.
        EXPECT_FALSE(answer.IsReady());
        while (!answer.IsReady()) run.Frames();
        EXPECT_EQ(answer.Value(), 42);
    }
}

}  // namespace
