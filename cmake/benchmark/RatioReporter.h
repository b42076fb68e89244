#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Console output as usual; keeps the mean real time of each benchmark for the
// closing ratios, and every run that reported an error. A benchmark that prints a
// ratio first asks failed(): a ratio over a failed measurement means nothing.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Plain text: the output usually goes to a file or a log.
    RatioReporter()
        : benchmark::ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                errors[run.benchmark_name()] = run.error_message;
            else if (run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    // Prints each failed run and gives true when there was one.
    bool failed() const
    {
        for (const auto &error : errors)
            std::fprintf(stderr, "FAILED: %s: %s; no ratio\n", error.first.c_str(), error.second.c_str());
        return !errors.empty();
    }

    // The mean time of a run, or a failure when it did not run.
    bool time(const std::string &name, double *value) const
    {
        const auto found = times.find(name);
        if (found == times.end() || found->second <= 0) {
            std::fprintf(stderr, "FAILED: %s measured nothing; no ratio\n", name.c_str());
            return false;
        }
        *value = found->second;
        return true;
    }

    std::map<std::string, double> times;
    std::map<std::string, std::string> errors;
};
