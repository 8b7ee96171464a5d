/*
 * Collects the rows of all call tables in one list and turns a row into calls that can be played.
 * Tables add their rows while they are constructed, and callsOf looks up methods in the open
 * session.
 */
#include "tests/support/call_table.h"

#include <algorithm>

#include "tests/support/player.h"

namespace orv::test {
namespace {

std::vector<Row>& rows() {
  // Built on first use, because tables in different files are constructed in no fixed order.
  static std::vector<Row> all;
  return all;
}

const Row& firstRowOf(const std::string& method) {
  const auto row = std::find_if(rows().begin(), rows().end(), [&](const Row& r) { return r.method == method; });
  if (row == rows().end()) throw std::logic_error("no table has a row for " + method);
  return *row;
}

}  // namespace

CallTable::CallTable(const std::vector<Row>& more) { rows().insert(rows().end(), more.begin(), more.end()); }

const std::vector<Row>& allRows() { return rows(); }

std::vector<Call> callsOf(const Row& row) {
  const client::Method& method = session().module().method(row.method);
  const size_t expected = std::count_if(method.parameters.begin(), method.parameters.end(),
                                        [](const client::Parameter& parameter) { return takesValue(parameter.type); });
  if (row.values.size() != expected) {
    throw std::logic_error("a row of " + row.method + " needs " + std::to_string(expected) + " values");
  }
  std::vector<Call> calls;
  for (const Value& value : row.values) {
    // Recursive, as the creator may need an object itself; a chain that leads back to its own
    // method would not end.
    if (value.handle) calls = callsOf(firstRowOf(value.creator));
  }
  calls.push_back({&method, row.values});
  return calls;
}

}  // namespace orv::test
