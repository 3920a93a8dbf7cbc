/*
 * Times reads and writes of the local store, and sets two game operations against plain SQL run on
 * the same save. Each benchmark makes its own run or player first, and the store ones fill it
 * before the timed loop. In the comparison only the operation's time is reported; the bare
 * statements feed nothing but the ratio.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "data/util/GameUtil.h"
#include "support/data/SaveFile.h"
#include "support/data/TestPlayer.h"

namespace {

constexpr int kFullStore = 3000;

// Indexes wrap round, so 3000 gives key0 again. Reads therefore ask for keys that FillStore wrote,
// and writes replace entries without making the store larger.
std::string Key(int index) { return "key" + std::to_string(index % kFullStore); }

void FillStore() {
    for (int i = 0; i < kFullStore; ++i) GameUtil::SetLocalStorageItem(Key(i), i);
}

// Either should take 0.5 ms or less.
void LocalStoreRead(benchmark::State& state) {
    TestRun run;
    FillStore();
    int next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(GameUtil::GetLocalStorageItem<int>(Key(next++)));
}
BENCHMARK(LocalStoreRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void LocalStoreWrite(benchmark::State& state) {
    TestRun run;
    FillStore();
    int next = 0;
    for (auto _ : state) {
        ++next;
        GameUtil::SetLocalStorageItem(Key(next), next);
    }
}
BENCHMARK(LocalStoreWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

double SecondsOf(auto action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs an operation and its bare statements by turns, so that both meet the same disk. The counter
// "overBareSql" should be 1.2 or less.
void CompareWithBareSql(benchmark::State& state, auto operation,
                        std::initializer_list<const char*> statements) {
    // Opened without the create flag, so the save must already exist or this throws.
    const SQLite::Database save(SaveFilePath(), SQLite::OPEN_READWRITE);
    // Prepared once, outside the timed part. Declared after the connection, so the statements are
    // gone before it closes.
    std::vector<SQLite::Statement> bare;
    for (const char* sql : statements) bare.emplace_back(save, sql);

    double operationSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf(operation);
        // Counts only because the benchmarks that come here are registered with UseManualTime.
        state.SetIterationTime(seconds);
        operationSeconds += seconds;
        bareSeconds += SecondsOf([&] {
            for (SQLite::Statement& statement : bare) {
                // No transaction is open on this connection, so each statement commits by itself.
                statement.exec();
                // A finished statement has to be reset before it can run again.
                statement.reset();
            }
        });
    }
    // A ratio of totals: 0.6 s against 0.5 s gives 1.2.
    state.counters["overBareSql"] = operationSeconds / bareSeconds;
}

void AddItemOperation(benchmark::State& state) {
    TestPlayer player;
    CompareWithBareSql(
        state, [&] { ServerHelp::AddItem(ItemId::Coin, 1, player.id); },
        {"UPDATE ItemEntity SET amount = amount + 1, updateTime = CURRENT_TIMESTAMP WHERE itemId = 1002"});
}
BENCHMARK(AddItemOperation)->Unit(benchmark::kMillisecond)->UseManualTime();

// The heaviest operation: four rows, and the day's tasks in the local store.
void EatOperation(benchmark::State& state) {
    constexpr int kApple = 3001;
    TestPlayer player;
    player.SetAmount(kApple, 1'000'000);
    CompareWithBareSql(
        state, [&] { ServerHelp::UseFoods(kApple, player.id); },
        {"UPDATE ItemEntity SET amount = amount + 1, updateTime = CURRENT_TIMESTAMP WHERE itemId = 1002",
         "UPDATE PlayerEntity SET stressValue = stressValue + 1",
         "UPDATE TalentEntity SET exp = exp + 1 WHERE talentId = 1",
         "UPDATE TalentEntity SET exp = exp + 1 WHERE talentId = 2"});
}
BENCHMARK(EatOperation)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
