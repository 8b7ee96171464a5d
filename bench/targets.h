// Speed targets. Each is a ratio of two times taken in the same run, so that it means the same on any machine.
#pragma once

#include <string>
#include <vector>

namespace orv::bench {

struct Target {
  std::string what;
  std::vector<std::string> measured;  // Benchmarks whose times add up,
  std::string unit;                   // over the time of this one,
  double most;                        // should come to no more than this.
};

// Runs the registered benchmarks, and then prints how the targets fare. For `main` to return.
int runAgainst(const std::vector<Target>& targets, int argc, char** argv);

}  // namespace orv::bench
