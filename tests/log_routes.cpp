// log_routes [debug_v2] [debug_runtime]: run in a program that has just the named optional logging entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "host/client/session.h"
#include "host/runtime/inspect.h"

namespace orv::test {
namespace {

using host::LogEntry;
using testing::ElementsAre;
using testing::FieldsAre;

// Filled by main before the tests run; they derive the expected route and levels from it.
std::set<std::string> gEntries;

auto Is(LogEntry entry, int level, int line, testing::Matcher<std::string> text) {
  return FieldsAre(entry, level, "ruvuzidoz_imp", line, text);
}

TEST(LogRoutes, PlainMessagesKeepTheirLevel) {
  const client::Session session;
  // Made after the session, so that messages from opening it are not captured.
  const host::LogCapture log;
  session.call("deinitZn");
  // The level is 2 on either route; just the entry differs.
  const LogEntry entry = gEntries.contains("debug_v2") ? LogEntry::DebugV2 : LogEntry::Debug;
  EXPECT_THAT(log.messages, ElementsAre(Is(entry, 2, 469, "Entering ruvuzidoz_deinitZn()...\n")));
}

TEST(LogRoutes, RuntimeMessagesGoByTheEntriesPresent) {
  const client::Session session;
  // Command 1 keeps the time sum, and the count 3 turns profiling on, which the timing message
  // below shows as "loops: 3". This comes before the capture, so its own messages stay out.
  session.call("probeZnTime", 1, 3, nullptr);
  const host::LogCapture log;
  session.call("orvGetVersionZ", std::vector<char>(8));

  // Without debug_v2 the plain entry is used, even if debug_runtime is present. With debug_v2
  // alone, runtime messages are dropped.
  const bool fallback = !gEntries.contains("debug_v2");
  if (!fallback && !gEntries.contains("debug_runtime")) {
    EXPECT_THAT(log.messages, testing::IsEmpty());
    return;
  }
  const LogEntry entry = fallback ? LogEntry::Debug : LogEntry::DebugRuntime;
  // The plain entry gets the levels plus 32: 1 becomes 33 and 2 becomes 34.
  const int trace = fallback ? 33 : 1, timing = fallback ? 34 : 2;
  const auto times = testing::MatchesRegex("orvGetVersionZ time: [0-9]+, gOrvTime: [0-9]+, cycles: [0-9]+, loops: 3");
  EXPECT_THAT(log.messages,
              ElementsAre(Is(entry, trace, 8020, "Entering orvGetVersionZ"), Is(entry, timing, 8020, times),
                          Is(entry, trace, 8020, "Leaving orvGetVersionZ")));
}

}  // namespace
}  // namespace orv::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has removed its own options from argv, so what remains are the entry names.
  orv::test::gEntries = {argv + 1, argv + argc};
  return RUN_ALL_TESTS();
}
