// Console output as usual, plus the median real time of every repeated benchmark, by name, for
// the figures a benchmark program prints at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vm::bench {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.aggregate_name == "median")
        medianas[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Median real time in the benchmark's time unit, by function name ("Ours/alpha").
  std::map<std::string, double> medianas;
};

}  // namespace vm::bench
