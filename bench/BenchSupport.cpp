// SPDX-License-Identifier: EUPL-1.2
#include "BenchSupport.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// Seconds per iteration, already converted from the run's own time unit, plus each user counter by
// name.
struct TFigures
{
    double cpuSeconds = 0;
    double realSeconds = 0;
    std::map<std::string, double> counters;
};

// The console table as usual, and the figures of every run kept for the summary.
// With --benchmark_repetitions the median stands for the benchmark.
class TSummaryReporter : public benchmark::ConsoleReporter
{
public:
    // The console output is unchanged; a run is kept only if it has no error and is either a plain
    // run or the median aggregate, so mean and stddev rows are never stored. Entries are keyed by
    // run name, so a later run of the same name replaces an earlier one.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            // The multiplier is units per second: for kMillisecond it is 1000, so an adjusted time
            // of 12 becomes 0.012 s.
            const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
            TFigures figures{run.GetAdjustedCPUTime() / perSecond, run.GetAdjustedRealTime() / perSecond, {}};
            for (const auto &[name, counter] : run.counters)
                figures.counters[name] = counter.value;
            _figures[run.run_name.str()] = figures;
        }
    }

    // Null when no run of that name was kept, e.g. when a filter left it out.
    const TFigures *Find(const char *name) const
    {
        const auto it = _figures.find(name);
        return it == _figures.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, TFigures> _figures;
};

// A counter the run did not report gives 0.
double Figure(const TFigures &f, const TComparison &c, bool absolute)
{
    if (c.counter)
        return f.counters.count(c.counter) ? f.counters.at(c.counter) : 0.0;
    return absolute ? f.realSeconds : f.cpuSeconds;
}

void PrintSummary(const TSummaryReporter &reporter, std::span<const TComparison> comparisons)
{
    bool header = false;
    for (const TComparison &c : comparisons) {
        const TFigures *measured = reporter.Find(c.measured);
        const TFigures *baseline = c.baseline ? reporter.Find(c.baseline) : nullptr;
        // A row is dropped when its measured run, or a named baseline, did not run; the header
        // prints before the first row that remains, so no table appears if none do.
        if (!measured || (c.baseline && !baseline))
            continue;
        if (!header) {
            std::printf("\n| Figure | Measured | Baseline | Value | Target | Met |\n|---|---|---|---|---|---|\n");
            header = true;
        }
        // With a baseline, CPU time over CPU time (0.022 s / 0.020 s prints "1.10 x"); without,
        // real time in seconds.
        const double value =
            baseline ? Figure(*measured, c, false) / Figure(*baseline, c, false) : Figure(*measured, c, true);
        // Ratios to two decimals; times in seconds to three significant digits
        // (some take a fraction of a millisecond).
        const char *format = baseline ? "%.2f x" : "%.3g s";
        std::printf("| %s | %s | %s | ", c.label, c.measured, c.baseline ? c.baseline : "-");
        std::printf(format, value);
        // A target of 0 or less means none, so the Target and Met columns show "-".
        if (c.target > 0) {
            std::printf(" | <= ");
            std::printf(format, c.target);
            std::printf(" | %s |\n", value <= c.target ? "yes" : "NO");
        } else {
            std::printf(" | - | - |\n");
        }
    }
}

} // namespace

int RunBenchmarks(int argc, char **argv, std::span<const TComparison> comparisons)
{
    benchmark::Initialize(&argc, argv);
    // Initialize removes the --benchmark_* flags; anything left over is an error and nothing runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, comparisons);
    benchmark::Shutdown();
    return 0;
}
