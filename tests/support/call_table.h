// A family's table of smallest valid calls. Each row becomes a test that the call
// - runs, logs its name, and has its kernel answer "done" if `funcResult` is an enumeration;
// - is timed under profiling;
// - is refused, with one report, when any one buffer is null or an element short (or long, if exact);
// - fails, and leaks nothing, when any one of its allocations fails.
// The rows also seed the fuzzer, so a row's values should take its kernel through its real work.
#pragma once

#include "tests/support/call.h"

namespace orv::test {

struct Row {
  std::string method;
  std::string logName;  // A '*' stands for the method's name without its Z. Empty if the method logs no entry and exit.
  Status refusal;
  std::vector<Value> values;  // For all parameters but the output scalars and structures.

  // For the methods that answer a failed allocation with status 0 and this `funcResult`.
  int32_t resultWithoutMemory = 0;
};

struct CallTable {
  CallTable(const std::vector<Row>& rows);
};

// The rows of all tables.
const std::vector<Row>& allRows();

// The row's call, after the one that makes its object if it needs one. Throws if the values are not the method's.
std::vector<Call> callsOf(const Row& row);

}  // namespace orv::test
