/*
 * Covers the methods that do no image work: power, profiling, cache, message flag, leak check and
 * version. The table gives each a smallest valid call for the generated row tests, and the tests
 * below it check results that those cannot see, such as copied bytes, cut text and the treatment
 * of null buffers.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Constructing the table adds its rows to the shared list before main runs. The four numbers for
// initZn_with_attributes are two attributes, each an id and a value: 0 with 500 and 3 with 1.
const CallTable kCalls({
    {"initZn_with_attributes", "", StatusBadArgument, {any(2).of<int32_t>({0, 500, 3, 1})}},
    {"deinitZn", "", StatusBadArgument, {}},
    {"orvZnGetClk", "", StatusBadArgument, {}},
    {"probeZnTime", "", StatusBadArgument, {0, 0}},
    {"orvInvalidateOutputBufferZ", "", StatusBadArgument, {any(1)}},
    {"orvInvalidateOutputBuffer2Z", "", StatusBadArgument, {any(1), any(2)}},
    {"orvInvalidateOutputBuffer3Z", "", StatusBadArgument, {any(1), any(2), any(3)}},
    {"orvInvalidateOutputBuffer4Z", "", StatusBadArgument, {any(1), any(2), any(3), any(4)}},
    {"orvInvalidateOutputBuffer5Z", "", StatusBadArgument, {any(1), any(2), any(3), any(4), any(5)}},
    {"orvInvalidateOutputBuffer6Z", "", StatusBadArgument, {any(1), any(2), any(3), any(4), any(5), any(6)}},
    {"cache_flush_invalidateZ", "", StatusBadArgument, {any(10), any(20)}},
    {"orvUpdateDSPMsgFlagZ", "", StatusBadArgument, {1}},
    {"orvCheckMemoryLeaksZ", "", StatusBadArgument, {}},
    {"orvGetVersionZ", "*Z", StatusBadArgument, {any(8)}},
});

TEST(Service, CopiesWhatBothBuffersHoldEvenIfTheyOverlap) {
  Bytes memory = {1, 2, 3, 4, 5, 6};
  const std::span all(memory);
  // Copies 3 bytes, the shorter length, from offset 0 to offset 1. A plain forward loop would read
  // bytes it had just overwritten and leave 1, 1, 1, 1.
  ASSERT_TRUE(runs("cache_flush_invalidateZ", all.first(3), all.subspan(1)));
  EXPECT_THAT(memory, ElementsAre(1, 1, 2, 3, 5, 6));
  ASSERT_TRUE(runs("cache_flush_invalidateZ", all.subspan(2), all.first(2)));
  EXPECT_THAT(memory, ElementsAre(2, 3, 2, 3, 5, 6));
}

TEST(Service, HandsBuffersBackAsTheyAre) {
  Bytes first = {1}, second = {2};
  // Not 0, so that the 0 expected below must have been written.
  uint32_t result = 9;
  ASSERT_TRUE(runs("orvInvalidateOutputBuffer2Z", first, second));
  ASSERT_TRUE(runs("orvUpdateDSPMsgFlagZ", 1, &result));
  EXPECT_EQ(std::tuple(first[0], second[0], result), std::tuple(1, 2, 0));
}

TEST(Service, CutsTheVersionToItsBuffer) {
  // Text and terminator take 27 bytes, so the last of the 40 dots has to survive.
  std::string version(40, '.');
  ASSERT_TRUE(runs("orvGetVersionZ", version));
  EXPECT_STREQ(version.c_str(), "rizurororazuzez 1.0 (host)");
  EXPECT_EQ(version.back(), '.');
  // Five bytes hold four characters and the terminator.
  ASSERT_TRUE(runs("orvGetVersionZ", std::span(version).first(5)));
  EXPECT_STREQ(version.c_str(), "rizu");
}

TEST(Service, RefusesNullBuffersThatItWouldTouch) {
  Value null = any(4);
  null.null = true;
  const auto status = [](const char* method, std::vector<Value> values) {
    return Player().play({&session().module().method(method), values}).status;
  };
  EXPECT_EQ(status("cache_flush_invalidateZ", {null, any(4)}), StatusBadArgument);
  EXPECT_EQ(status("cache_flush_invalidateZ", {any(4), null}), StatusBadArgument);
  // With nothing to copy, the null address is not touched, so the call succeeds.
  EXPECT_EQ(status("cache_flush_invalidateZ", {any(0), null}), StatusOk);
  EXPECT_EQ(status("orvGetVersionZ", {null}), StatusBadArgument);
}

}  // namespace
}  // namespace orv::test
