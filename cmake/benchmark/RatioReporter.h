#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Console output as usual; keeps the mean real time of each benchmark for the
// closing ratios, and every run that reported an error. A benchmark that prints a
// ratio first asks failed(): a ratio over a failed measurement means nothing.
// Runs are named by their function and arguments ("BM_Load/1"), without the
// length and timing suffixes, which differ between a full run and the smoke test.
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
            // With repetitions, the mean stands for them; the other aggregates are no times.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean")
                continue;
            if (run.error_occurred)
                errors[name(run)] = run.error_message;
            else if (run.iterations > 0)
                times[name(run)] = run.GetAdjustedRealTime();
        }
    }

    static std::string name(const Run &run)
    {
        const std::string &args = run.run_name.args;
        return args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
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
