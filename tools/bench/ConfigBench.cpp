/*
 * Times looking up a row by its ID in a table built as JSON text, once with 10 rows and once with
 * 100,000, so that the two times can be compared.
 */
#include <benchmark/benchmark.h>

#include "data/config/Tables.h"
#include "support/engine/TestRun.h"

using Kestrel::Config;

namespace {

// The cost must not grow with the table.
void ConfigRowById(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::string text = R"({"DataInfo": [{"ID": 0})";
    for (int id = 1; id < rows; ++id) text += fmt::format(R"(, {{"ID": {}}})", id);

    TestRun run;
    StaticConfig::RegisterTables();
    Config::LoadTable("CfgGameConfig", text + "]}");
    int turn = 0;
    for (auto _ : state) {
        // Ten IDs spread evenly over the table: 0 to 9 for 10 rows, and 0, 10000, up to 90000 for
        // 100,000.
        turn = (turn + 1) % 10;
        benchmark::DoNotOptimize(Config::GetItem<StaticConfig::CfgGameConfig>(turn * (rows / 10)));
    }
}
BENCHMARK(ConfigRowById)->Arg(10)->Arg(100'000);

}  // namespace
