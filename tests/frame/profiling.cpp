/*
 * Exercises probeZnTime, which sets how often a kernel is repeated and reports the time summed up
 * so far. Command 0 clears the sum, while 1 and 7 just read it. Count and sum outlast the call, so
 * the tests that rely on them reset them first. The last test checks the estimated clock rate
 * against wide bounds and its log message.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

uint64_t probe(int command, int loops) {
  // Not 0, so that a sum of 0 can only come from the call.
  uint64_t microseconds = 1;
  EXPECT_TRUE(runs("probeZnTime", command, loops, &microseconds));
  return microseconds;
}

// Subtracts 1 from a pixel in place, and so counts the kernel's runs.
int kernelRuns() {
  Floats pixel = {0};
  // Each run computes pixel = pixel - 1, so 50000 runs leave -50000, which a float holds exactly.
  EXPECT_TRUE(runs("orvImageDifff32Z", pixel, Floats{1}, 1, 1, 0, pixel, 0));
  return -pixel[0];
}

TEST(Profiling, RepeatsTheKernelAndSumsItsTime) {
  probe(0, 50000);
  EXPECT_EQ(kernelRuns(), 50000);
  const uint64_t first = probe(1, 50000);
  EXPECT_GT(first, 0);

  const host::LogCapture log;
  session().call("orvGetVersionZ", Bytes(4));
  int microseconds = 0, total = 0;
  // Message 0 announces the entry; the times follow in message 1.
  ASSERT_EQ(std::sscanf(log.texts().at(1).c_str(), "orvGetVersionZ time: %d, gOrvTime: %d", &microseconds, &total), 2);
  EXPECT_EQ(total, first + microseconds);

  EXPECT_EQ(probe(7, -1), total);
  EXPECT_EQ(kernelRuns(), 1) << "a negative count turns profiling off";
  // The run with profiling off has added nothing to the sum.
  EXPECT_EQ(probe(1, 0), total);
}

TEST(Profiling, ResetsAndSaysSo) {
  const host::LogCapture log;
  EXPECT_EQ(session().call("probeZnTime", 0, 0, nullptr), StatusOk);
  EXPECT_THAT(log.messages, ElementsAre(testing::FieldsAre(
                                host::LogEntry::DebugRuntime, 2, "ruvuzidoz_imp", 219,
                                "dyn orvProbeZnTime Initializing vars;  gOrvCycles = 0 Cycles, timeTaken = 0 usec")));
  EXPECT_EQ(probe(1, 0), 0);
}

TEST(Profiling, EstimatesAPlausibleClock) {
  const host::LogCapture log;
  uint64_t hertz = 0;
  ASSERT_EQ(session().call("orvZnGetClk", &hertz), StatusOk);
  EXPECT_GT(hertz, 100'000'000);
  EXPECT_LT(hertz, 10'000'000'000);
  EXPECT_THAT(log.texts(),
              ElementsAre("PRM is not available for getting Zn clk, so Estimate using busy loop running on Zn",
                          "ruvuzidoz_orvZnGetClk ZnDSP-clk Estimated =" + std::to_string(hertz) + " Hz"));
}

}  // namespace
}  // namespace orv::test
