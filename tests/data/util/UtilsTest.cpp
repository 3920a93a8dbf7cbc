/*
 * Checks the data layer's helpers for lists in text, formatting, player names, stored values,
 * table texts and file names against inputs with known results. Parsed turns StrToArr, which fills
 * a list handed to it, into a function that returns one. The storage tests write through GameUtil
 * or put raw bytes in through LocalStorage, then compare what GameUtil returns, what the log
 * counts and what is still stored. In the tests of storage, tables and the folder tools a TestRun
 * is made before any of these is used and stands to the end.
 */
#include "data/rules/ServerHelp.h"
#include "data/util/FileUtil.h"
#include "data/util/GameUtil.h"
#include "data/util/StringUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "framework/storage/LocalStorage.h"
#include "support/data/ShippedTables.h"
#include "support/data/TestPlayer.h"

using engine::Log::Level;
using Kestrel::LocalStorage;
using testing::ElementsAre;

namespace {

template <class Element>
std::vector<Element> Parsed(std::string_view text, int layer) {
    std::vector<Element> list;
    StringUtil::StrToArr(text, list, layer);
    return list;
}

TEST(StringUtil, EachListNamesItsOwnSeparatorLast) {
    EXPECT_THAT(Parsed<int>("", 2), ElementsAre());
    EXPECT_THAT(Parsed<int>("5,", 1), ElementsAre(5));
    EXPECT_THAT(Parsed<int>("1，-2，", 1), ElementsAre(1, -2));
    // Asked for plain numbers, layer 2 flattens the groups: empty ones between bars vanish, and a
    // semicolon parts numbers as a comma does.
    EXPECT_THAT(Parsed<int>("|1,2,|3;4;||", 2), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Parsed<std::vector<int>>("1,2,|3,4,|", 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
    // For strings, layer 1 already cuts at the bar, leaves the commas alone and keeps an empty
    // piece.
    EXPECT_THAT(Parsed<std::string>("1,2,||3,4,|", 1), ElementsAre("1,2,", "", "3,4,"));
    // In turn: an empty number, a letter, a value too large for int, and a last number with no
    // separator after it.
    for (const char* malformed : {"1,,2,", "x,", "99999999999,", "3,1"}) {
        EXPECT_THROW(Parsed<int>(malformed, 1), std::runtime_error) << malformed;
    }
}

TEST(StringUtil, FormatsPlaceholdersInOrder) {
    // Value 0 fills both of its places, and {2} stays as written because only two values are
    // given.
    EXPECT_EQ(StringUtil::StrFormat("{1}-{0}{0}{2}", {"a", "b"}), "b-aa{2}");
    // The values go in one after another, so the {1} brought in by value 0 is itself replaced by
    // b.
    EXPECT_EQ(StringUtil::StrFormat("{0}", {"{1}", "b"}), "b");
}

TEST(StringUtil, ANameKeepsWhatTheFontsDrawAndNeedsSomethingToSee) {
    TestRun run;
    // Joiners and variation selectors stay where they shape something visible, as inside the
    // family, and go at the end of a name or with nothing drawn before them.
    const std::pair<const char*, const char*> keptAs[] = {
        {" \u202e\u2066名字\u2069 ", "名字"},
        {"\U00020000海\U0002A6D6", "海"},
        {"小\u200b汐\ufeff\u00ad", "小汐"},
        {"👨\u200d👩\u200d👧 e\u0301", "👨\u200d👩\u200d👧 e\u0301"},
        {"\u200b\u200b\u3000", ""},
        {"\u200d\ufe0f\u2066", ""},
        {"\ufe0f小汐❤\ufe0f\u200d", "小汐❤\ufe0f"},
        {"\U00020000", ""},
    };
    for (const auto& [name, kept] : keptAs) EXPECT_EQ(StringUtil::DrawableName(name), kept) << name;
}

TEST(GameUtil, ValuesOutlastTheRunAndAPlayersOwnNeedThePlayer) {
    TestRun run;
    LoadShippedTables();
    // Written with no player logged in, so the read after the login must not find it.
    GameUtil::SetUserLocalStorageItem("step", 1);
    ServerHelp::Login("a", {}, "", 1);
    EXPECT_EQ(GameUtil::GetUserLocalStorageItem<int>("step"), 0);

    GameUtil::SetUserLocalStorageItem("step", 2);
    GameUtil::SetUserLocalStorageItem("step", 3);
    run.Restart();
    EXPECT_EQ(GameUtil::GetUserLocalStorageItem<int>("step"), 0);
    // The restart leaves no player logged in, yet the later of the two writes is still stored,
    // under the key with a number put before it.
    EXPECT_EQ(GameUtil::GetLocalStorageItem<int>("1778160600step"), 3);
}

TEST(GameUtil, AnUnreadableValueIsNamedOnceAndNeverWrittenOver) {
    TestRun run;
    LocalStorage::Insert("damaged", {1, 2, 3});
    GameUtil::SetLocalStorageItem("otherKind", "text");

    for (const char* key : {"damaged", "otherKind"}) {
        // Kept for the last check: after the write the run answers 5, but the stored record must
        // still hold these bytes.
        const auto before = LocalStorage::GetItem(key);
        engine::Log::Capture log;
        EXPECT_EQ(GameUtil::GetLocalStorageItem<int>(key), 0);
        GameUtil::SetLocalStorageItem(key, 5);
        EXPECT_EQ(GameUtil::GetLocalStorageItem<int>(key), 5);
        // Two reads and a write of the same bad record make a single report.
        EXPECT_EQ(log.Count(Level::Error, key), 1);
        EXPECT_EQ(LocalStorage::GetItem(key), before);
    }
}

TEST(GameUtil, AnEmptyRecordIsDamageAndANumberOutOfItsRangeIsReportedOnceAndUsedClamped) {
    TestRun run;
    LocalStorage::Insert("emptied", {});
    engine::Log::Capture log;
    EXPECT_EQ(GameUtil::FindLocalStorageItem<int>("emptied"), std::nullopt);
    EXPECT_EQ(log.Count(Level::Error, "emptied"), 1);

    // Far below the allowed 0 to 9, so each of the three reads gives 0, with one report for them
    // all.
    GameUtil::SetLocalStorageItem("stamp", std::int64_t{-9'000'000'000'000'000'000});
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(GameUtil::GetLocalStorageNumber<std::int64_t>("stamp", 0, 9), 0);
    EXPECT_EQ(log.Count(Level::Error, "stamp"), 1);
    EXPECT_TRUE(log.Has(Level::Error, "cache/cache.db"));
    EXPECT_EQ(GameUtil::GetLocalStorageItem<std::int64_t>("stamp"), -9'000'000'000'000'000'000)
        << "left as it is";
    GameUtil::SetLocalStorageItem("stamp", std::int64_t{4});
    EXPECT_EQ(GameUtil::GetLocalStorageNumber<std::int64_t>("stamp", 0, 9), 4);
}

TEST(GameUtil, TheLastTextOfAKeyWins) {
    TestRun run;
    // Two rows share the name k, and the text of the later row is the one returned.
    LoadShippedTables({{"CfgString", R"({"DataInfo": [{"ID": 1, "Name": "k", "String": "old"},
                                                      {"ID": 2, "Name": "k", "String": "new"}]})"}});
    EXPECT_EQ(GameUtil::GetCfgString("k"), "new");
    EXPECT_EQ(GameUtil::GetCfgString("K"), "");
}

TEST(FileUtil, TakesNamesApart) {
    // Only the last extension is cut, so .model3 stays.
    EXPECT_EQ(FileUtil::GetFileName(R"(a\b\c.model3.json)", false), "c.model3");
    EXPECT_EQ(FileUtil::GetFileName("a.b/c.json", true), "c.json");
    // A name with no folder before it gives an empty string.
    EXPECT_EQ(FileUtil::GetFileName("bare.json", true), "");
    EXPECT_EQ(FileUtil::GetLive2dModelPath("Role/girl"), "Role/girl/girl.model3.json");
    EXPECT_FALSE(FileUtil::IsLive2dDirect("Role/girl.png"));
}

TEST(FileUtil, TheFolderToolsPassOverWorkingAndHiddenFiles) {
    const engine::TempFolder project;
    // The tools work beside the content folder, in its parent, which is declared first and so
    // outlives the run.
    TestRun run({.contentFolder = project.Path() + "/content"});
    FileUtil::Initialize();
    const std::string source = project.Path() + "/.Pictures/";
    std::filesystem::create_directories(source + "Sub");
    // Only b.png and Sub/A.png are to be taken. Each file holds its own name, so a copy can be
    // told by its content.
    for (const char* name : {"b.png", "Sub/A.png", "b.psd", "c.blend1", "_draft.png", "Sub/.hidden"}) {
        ASSERT_TRUE(engine::WriteFile(source + name, name));
    }

    EXPECT_EQ(FileUtil::Sync(), 2);
    EXPECT_EQ(engine::ReadFile(project.Path() + "/Textures/Sub/A.png"), "Sub/A.png");
    // For each file the hash takes the path in lower case and then the content, with Sub/A.png
    // ahead of b.png.
    EXPECT_EQ(FileUtil::GetHash("/.Pictures/"), engine::Md5Hex("sub/a.pngSub/A.pngb.pngb.png"));
    EXPECT_EQ(FileUtil::GetHash("/missing/"), "");
    // The search stays in the one folder, lists Sub although it does not match the pattern, and
    // passes over b.psd although it does.
    EXPECT_THAT(FileUtil::GetAssetsByPath(source, "*.p*"), ElementsAre(source + "b.png", source + "Sub"));
}

}  // namespace
