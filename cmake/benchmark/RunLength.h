#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

// How long each benchmark runs. A person runs a benchmark for its figures; the
// test command runs every benchmark once as a smoke test
// (PAPERLINE_BENCHMARK_SMOKE=1): one iteration of each, so that a crash or a
// failure the measured code reports fails the test run, whatever the figures.
// Every benchmark states its length through one of these:
//     BENCHMARK(BM_Load)->Apply(RunLength::iterations<5>);
namespace RunLength {

inline bool smokeTest()
{
    const char *value = std::getenv("PAPERLINE_BENCHMARK_SMOKE");
    return value && *value && std::strcmp(value, "0") != 0;
}

// Exactly N iterations.
template<int N>
void iterations(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Iterations(smokeTest() ? 1 : N);
}

// As many iterations as fill at least S seconds.
template<int S>
void seconds(benchmark::internal::Benchmark *benchmark)
{
    if (smokeTest())
        benchmark->Iterations(1);
    else
        benchmark->MinTime(S);
}

// The library's own choice (its default minimum time).
inline void standard(benchmark::internal::Benchmark *benchmark)
{
    if (smokeTest())
        benchmark->Iterations(1);
}

} // namespace RunLength
