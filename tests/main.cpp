// tests [GoogleTest's options]      runs the tests
// tests --seeds FOLDER METHODS      writes the call tables' rows as inputs for the fuzzer; METHODS is like 6-28,100
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/call_table.h"
#include "tests/support/player.h"
#include "tests/support/row_test.h"
#include "tests/support/script.h"

namespace orv::test {
namespace {

bool isListed(uint32_t number, const std::string& methods) {
  std::istringstream ranges(methods);
  for (std::string range; std::getline(ranges, range, ',');) {
    if (std::stoul(range) <= number && number <= std::stoul(range.substr(range.find('-') + 1))) return true;
  }
  return false;
}

void writeSeeds(const std::string& folder, const std::string& methods) {
  int count = 0;
  for (const Row& row : allRows()) {
    const Script script{callsOf(row)};
    if (!isListed(script.calls.back().method->number, methods)) continue;
    const std::vector<uint8_t> bytes = encode(script);
    std::ofstream(folder + "/" + row.method + "-" + std::to_string(++count), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
}

}  // namespace
}  // namespace orv::test

int main(int argc, char** argv) {
  if (argc == 4 && argv[1] == std::string("--seeds")) {
    orv::test::writeSeeds(argv[2], argv[3]);
    return 0;
  }
  testing::InitGoogleTest(&argc, argv);
  orv::test::session();  // Opened before any test counts blocks.
  orv::test::registerRowTests();
  return RUN_ALL_TESTS();
}
