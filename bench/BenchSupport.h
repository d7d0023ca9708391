// SPDX-License-Identifier: EUPL-1.2
#pragma once

// What every benchmark binary shares: its main runs the benchmarks, then sets
// each measured figure beside its baseline from the same run, in a summary
// table ready for docs/performance.md.

#include <benchmark/benchmark.h>

#include <span>

// One row of the summary: a benchmark's CPU time per iteration (or one of its
// counters) divided by the same figure of its baseline; without a baseline,
// the benchmark's real time per iteration in seconds.
struct TComparison
{
    const char *label;
    const char *measured; // run name, e.g. "BM_LoadDataFile/10000"
    const char *baseline; // run name, or nullptr for an absolute time
    const char *counter;  // nullptr: the time per iteration
    double target;        // the figure should stay at or below it; 0 for none
};

// Runs the benchmarks the command line selects (the usual --benchmark_* flags),
// then prints the summary of the comparisons whose runs took place.
int RunBenchmarks(int argc, char **argv, std::span<const TComparison> comparisons);
