/*
 * Runs the benchmarks through a reporter that notes their times and still prints the usual table,
 * then sets each target's summed ratio beside its limit. A benchmark that was skipped or filtered
 * out has no time and reads as NAN. That carries through the sum, so a target with such a part
 * isn't printed.
 */
#include "bench/targets.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace orv::bench {
namespace {

// Keeps each benchmark's best time: whatever else the machine does can only add to it.
class Recorder : public benchmark::ConsoleReporter {
 public:
  Recorder() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // fmin ignores a NAN operand, so the first time replaces the missing one and later times
      // count only if lower.
      best_[run.run_name.function_name] = std::fmin(timeOf(run.run_name.function_name), run.GetAdjustedCPUTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double timeOf(const std::string& name) const { return best_.contains(name) ? best_.at(name) : NAN; }

 private:
  std::map<std::string, double> best_;
};

}  // namespace

int runAgainst(const std::vector<Target>& targets, int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  std::printf("\n%-76s %8s %8s\n", "Target", "Ratio", "At most");
  for (const auto& [what, measured, unit, most] : targets) {
    double ratio = 0;
    for (const std::string& name : measured) ratio += recorder.timeOf(name) / recorder.timeOf(unit);
    if (!std::isnan(ratio))
      std::printf("%-76s %8.2f %8.1f%s\n", what.c_str(), ratio, most, ratio > most ? "  missed" : "");
  }
  return 0;
}

}  // namespace orv::bench
