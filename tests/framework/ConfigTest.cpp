/*
 * Loads configuration tables from JSON text and from a bundle, then looks rows up by ID and in
 * file order. A table type has to be registered before its text is loaded, which the fixture does
 * for CfgFruit. The captured log tells the quiet outcomes from the reported ones, and malformed
 * text ends in an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "framework/config/TableReader.h"
#include "framework/core/Global.h"
#include "framework/core/ScriptBase.h"
#include "framework/resources/ResMgr.h"
#include "support/engine/TestRun.h"

using Kestrel::Config;

namespace {

struct CfgFruitItem : Kestrel::StaticConfigBaseItem {
    int ID = 0;
    std::string Name;
    int Price = 0;
    ENGINE_FIELDS(ID, Name, Price)
};
struct CfgFruit : Kestrel::StaticConfigTable<CfgFruitItem> {};

class ConfigTest : public testing::Test {
protected:
    // The members are built before this body runs, so the table is registered with the test run
    // and the log capture already in place.
    ConfigTest() { Kestrel::RegisterTable<CfgFruit>(); }

    TestRun run;
    engine::Log::Capture log;
};

TEST_F(ConfigTest, ServesTheSameRowsByIdAndInFileOrder) {
    Config::LoadTable("CfgFruit", R"({"DataInfo": [{"ID": 9, "Name": "梨", "Price": 3, "Colour": "green"},
                                                   {"ID": 2, "name": "wrong case"}]})");
    const auto rows = Config::GetDataInfo<CfgFruit>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "梨");
    EXPECT_EQ(rows[0].Price, 3);
    // Field names are matched by case, so "name" leaves Name at its default, just as the unknown
    // "Colour" is dropped, and neither is logged.
    EXPECT_EQ(rows[1].Name, "");
    // Both ways of access have to reach the same object, hence the comparison of addresses.
    EXPECT_EQ(Config::GetItem<CfgFruit>(2), &rows[1]);
    EXPECT_EQ(Config::GetItem<CfgFruit>(3), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(Config::Expect<CfgFruit>(3), nullptr);
    EXPECT_TRUE(log.Has(engine::Log::Level::Error, "CfgFruit has no row 3"));
}

struct CfgSound : Kestrel::StaticConfigTable<CfgFruitItem> {};

TEST_F(ConfigTest, TakesTheKnownTablesOfAnOpenBundleAndOutlivesIt) {
    Kestrel::RegisterTable<CfgSound>();
    EXPECT_THROW(Config::LoadAsset("config"), std::exception);

    Kestrel::Global::Instance().Context = engine::Node::Create("Entry")->AddComponent<Kestrel::ScriptBase>();
    Kestrel::ResMgr::LoadAsyncAB("config");
    run.Wait(0.2f);
    Config::LoadAsset("config");
    Kestrel::ResMgr::UnLoadAB("config");
    EXPECT_NE(Config::GetItem<CfgSound>(20001), nullptr);
}

TEST_F(ConfigTest, IgnoresATextThatNamesNoTable) {
    // The name is checked before the text is parsed, otherwise this text would throw.
    Config::LoadTable("Notes", "not even JSON");
    EXPECT_EQ(Config::GetItem<CfgFruit>(1), nullptr);
    EXPECT_TRUE(Config::GetDataInfo<CfgFruit>().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ConfigTest, ARepeatedIdCostsTheIndexButNotTheRows) {
    Config::LoadTable("CfgFruit", R"({"DataInfo": [{"ID": 1}, {"ID": 2}, {"ID": 2}]})");
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "----------CfgFruit"), 1);
    // ID 1 occurs once and still cannot be found, because one repeated ID costs the table its
    // whole index.
    EXPECT_EQ(Config::GetItem<CfgFruit>(1), nullptr);
    EXPECT_EQ(Config::GetDataInfo<CfgFruit>().size(), 3u);
}

TEST_F(ConfigTest, RefusesMalformedTextAndASecondLoadByName) {
    const auto refused = testing::ThrowsMessage<std::exception>(testing::HasSubstr("CfgFruit"));
    for (const char* text :
         {"", R"({"DataInfo": [)", R"({"DataInfo": [{"ID": "one"}]})", R"({"DataInfo": 4})"}) {
        EXPECT_THAT([text] { Config::LoadTable("CfgFruit", text); }, refused) << text;
    }
    const auto loadEmpty = [] { Config::LoadTable("CfgFruit", R"({"DataInfo": []})"); };
    // This load must succeed, which shows that the refused ones above did not count as loads. The
    // next one fails although this one brought no rows.
    loadEmpty();
    EXPECT_THAT(loadEmpty, refused);
}

}  // namespace
