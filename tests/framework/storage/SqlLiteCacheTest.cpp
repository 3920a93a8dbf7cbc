/*
 * Tests the SQLite record cache and the LocalStorage key-value store, which both keep their data
 * in the cache.db that CachePath names. Some tests open a second connection to that file, to read
 * the schema or to plant a trigger, and others restart the run to see what the file alone
 * preserves. Time is moved by hand wherever stamps or the age of records matter.
 */
#include "framework/storage/SqlLiteCache.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/storage/LocalStorage.h"
#include "framework/storage/SqlConnection.h"
#include "support/engine/ScopedSetting.h"
#include "support/engine/TestRun.h"

using namespace Kestrel;
using SqlLite::SqlLiteCache;

namespace {

std::string CachePath() { return engine::Paths::Data() + "/cache/cache.db"; }

TEST(SqlLiteCache, AFreshFileGetsTheExactSchema) {
    TestRun run;
    const SqlLiteCache cache(std::nullopt, "cache.db");

    std::string schema;
    // The filter drops SQLite's own tables, such as the sqlite_sequence that AUTOINCREMENT brings
    // with it.
    SqlConnection(CachePath())
        .ForEachRow("SELECT sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'",
                    [&](auto& row) { schema += row.getColumn(0).getString() + ";"; });
    EXPECT_EQ(schema,
              "CREATE TABLE recordindextabel(\nid    INTEGER PRIMARY KEY ASC AUTOINCREMENT NOT NULL UNIQUE,\n"
              "name  STRING  NOT NULL\n);CREATE UNIQUE INDEX idx_names ON recordindextabel (name ASC);"
              "CREATE TABLE RecordSets(\nrecordid INTEGER REFERENCES recordindextabel (id) ON DELETE CASCADE "
              "ON UPDATE CASCADE,\ntimestamp INTEGER NOT NULL,\ndata BLOB ,\nlastmodified INTEGER);"
              "CREATE UNIQUE INDEX idx_recordid ON RecordSets (recordid ASC);");
}

TEST(SqlLiteCache, WritesGoThroughAJournalThatOutlivesAKill) {
    TestRun run;
    SqlLiteCache cache(std::nullopt, "cache.db");
    cache.Add("a", {{1}}, false);
    // Looked for while the cache is still open and after Add has returned, so a journal deleted at
    // commit would fail here.
    EXPECT_TRUE(engine::ReadFile(CachePath() + "-journal"));
}

TEST(SqlLiteCache, AReplaceRefreshesTheDataAndItsLocalTimeStamp) {
    // POSIX counts offsets westward, so CST-8 lies eight hours ahead of UTC.
    const ScopedSetting zone("TZ", "CST-8");
    TestRun run;
    SqlLiteCache cache(std::nullopt, "cache.db");
    cache.Add("a", {{1}}, false);
    // Without this minute, a stamp left over from the first Add could pass for that of the
    // replace.
    engine::Clock::Skip(60);

    // The last argument permits overwriting: with false a name that has a record is refused, with
    // true its data and stamp are replaced and the count stays at 1.
    EXPECT_FALSE(cache.Add("a", {{2}}, false));
    EXPECT_TRUE(cache.Add("a", {{3, 0}}, true));

    const SqlLite::CacheItem item = cache.GetItem("a").value();
    EXPECT_EQ(item.Data, (Bytes{3, 0}));
    // The stamp is local time in whole seconds, here UTC plus 28,800, whatever the field's name
    // says.
    EXPECT_EQ(item.AddedToCacheTicksUtc, engine::Clock::NowMs() / 1000 + 8 * 3600);
    EXPECT_EQ(item.LastModified, std::chrono::sys_seconds());
    EXPECT_EQ(cache.RecordCount(), 1);
}

TEST(SqlLiteCache, EveryTwentiethNewRecordPrunesTheOldestWhoseNamesCanBeUsedAgain) {
    TestRun run;
    SqlLiteCache cache(15, "cache.db");
    for (int i = 1; i <= 20; ++i) {
        // The count runs past the limit of 15 up to 19, because pruning waits for the twentieth
        // new record. That one then removes 20 - 15 = 5 records, key1 to key5.
        EXPECT_EQ(cache.RecordCount(), i - 1);
        cache.Add("key" + std::to_string(i), {{1}}, false);
        // Gives each record its own second, so that the oldest five are well defined.
        engine::Clock::Skip(1);
    }
    EXPECT_EQ(cache.RecordCount(), 15);
    EXPECT_FALSE(cache.GetItem("key5"));
    EXPECT_TRUE(cache.GetItem("key6"));

    // Pruning drops the record but keeps its name, so the key still counts as existing and an Add
    // without overwriting must succeed all the same.
    EXPECT_TRUE(cache.RecordExistByKey("key5"));
    EXPECT_TRUE(cache.Add("key5", {{9}}, false));
    EXPECT_EQ(cache.GetItem("key5").value().Data, Bytes{9});
}

TEST(SqlLiteCache, DeleteForgetsANameAndReInitForgetsAll) {
    TestRun run;
    SqlLiteCache cache(std::nullopt, "cache.db");
    cache.Add("a", {{1}}, false);
    cache.Add("b", {{2}}, false);

    cache.Delete("a");
    EXPECT_FALSE(cache.GetItem("a"));
    EXPECT_TRUE(cache.GetItem("b"));

    cache.ReInit();
    EXPECT_EQ(cache.RecordCount(), 0);
}

TEST(LocalStorage, InsertNeedsANewKeyAndUpdateAnOldOne) {
    TestRun run;
    // The quote in the key would break a statement that pasted the key in unescaped.
    EXPECT_FALSE(LocalStorage::Update("it's", {1}));
    EXPECT_EQ(LocalStorage::GetItem("it's"), std::nullopt);
    EXPECT_TRUE(LocalStorage::Insert("it's", {2}));
    EXPECT_TRUE(LocalStorage::Update("it's", {3}));
    EXPECT_FALSE(LocalStorage::Insert("it's", {4}));

    // After the restart the value has to come from the file; it also shows that the refused Insert
    // left {3} in place.
    run.Restart();
    EXPECT_EQ(LocalStorage::GetItem("it's"), Bytes{3});
}

TEST(LocalStorage, AWriteThatFailsFailsItsCaller) {
    TestRun run;
    // Creates the file and the table that the trigger is attached to.
    LocalStorage::Insert("a", {1});
    SqlConnection(CachePath())
        .Execute(
            "CREATE TRIGGER full BEFORE INSERT ON recordindextabel BEGIN SELECT RAISE(FAIL, 'no room'); END");

    EXPECT_THAT([] { LocalStorage::Insert("b", {1}); },
                testing::ThrowsMessage<SQLite::Exception>(
                    testing::AllOf(testing::HasSubstr("cache.db"), testing::HasSubstr("no room"))));
    EXPECT_EQ(LocalStorage::GetItem("b"), std::nullopt);
}

TEST(LocalStorage, AnUnreadableFileIsNamedAndLeftAlone) {
    TestRun run;
    LocalStorage::Insert("a", {1});
    // Restarting before the file is overwritten makes the next Insert meet the garbage as a new
    // run would.
    run.Restart();
    const std::string garbage(4096, 'x');
    ASSERT_TRUE(engine::WriteFile(CachePath(), garbage));

    EXPECT_THAT([] { LocalStorage::Insert("b", {1}); },
                testing::ThrowsMessage<SQLite::Exception>(testing::HasSubstr("cache.db")));
    EXPECT_EQ(engine::ReadFile(CachePath()), garbage);
}

}  // namespace
