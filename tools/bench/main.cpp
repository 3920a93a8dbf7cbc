/*
 * Refuses unknown arguments, then runs the registered benchmarks with the log threshold set to
 * errors.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::Log::SetThreshold(engine::Log::Level::Error);
    benchmark::RunSpecifiedBenchmarks();
}
