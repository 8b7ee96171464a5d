/*
 * Joins separate channels into interleaved pixels, splits them again, swaps pairs of bytes, and
 * extracts a single channel from several image formats. The first test passes results on from call
 * to call, so its order matters. Extraction is then run over a table of formats on planes whose
 * bytes tell their own position. The last test separates what is refused before running from what
 * only the kernel reports, and reads the log of a refusal.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

constexpr char kExtract[] = "orvChannelExtractu8Z";

const CallTable kCalls({
    {"orvDeinterleaveu8Z", "*C", StatusBadArgument, {exact(16), 4, 2, 0, exact(8), 0, exact(10), 5}},
    {"orvInterleaveu8Z", "*C", StatusBadArgument, {room(8), room(10), 4, 2, 0, 5, room(16), 0}},
    {"orvColorCbCrSwapu8Z", "*Z", StatusBadArgument, {room(16), 8, 2, 0, room(18), 9}},
    {"orvChannelCombine2Planesu8Z", "*", StatusBadParameter, {room(8), 4, 2, 0, room(10), 5, room(16), 0}},
    {"orvChannelCombine3Planesu8Z", "*", StatusBadParameter, {room(8), 4, 2, 0, room(8), 0, room(10), 5, room(24), 0}},
    {"orvChannelCombine4Planesu8Z",
     "*",
     StatusBadParameter,
     {room(8), 4, 2, 0, room(8), 0, room(8), 0, room(10), 5, room(32), 0}},
    {kExtract, "*", StatusBadParameter, {room(24), 4, 2, 12, absent(), 0, absent(), 0, 6, 0, room(8), 0}},
    {kExtract, "*", StatusBadParameter, {room(32), 8, 4, 0, room(16).orNull(), 0, absent(), 0, 1, 0x102, room(16), 0}},
    {kExtract,
     "*",
     StatusBadParameter,
     {room(32), 8, 4, 0, room(16).orNull(), 0, room(8).orNull(), 4, 10, 6, room(24), 6}},
});

TEST(Channels, JoinSplitAndSwap) {
  const Bytes a = {1, 2}, b = {3, 4}, c = {5, 6}, d = {7, 8};
  Bytes two(4), three(6), four(8), first(2), second(2);
  ASSERT_TRUE(runs("orvInterleaveu8Z", a, b, 2, 1, 0, 0, two, 0));
  EXPECT_THAT(two, ElementsAre(1, 3, 2, 4));
  // Read as one pair in each of two rows, the same bytes must give back a and b.
  ASSERT_TRUE(runs("orvDeinterleaveu8Z", two, 1, 2, 0, first, 0, second, 0));
  EXPECT_EQ(std::pair(first, second), std::pair(a, b));
  ASSERT_TRUE(runs("orvChannelCombine2Planesu8Z", c, 1, 2, 0, d, 0, two, 0, nullptr));
  EXPECT_THAT(two, ElementsAre(5, 7, 6, 8));
  ASSERT_TRUE(runs("orvChannelCombine3Planesu8Z", a, 2, 1, 0, b, 0, c, 0, three, 0, nullptr));
  EXPECT_THAT(three, ElementsAre(1, 3, 5, 2, 4, 6));
  ASSERT_TRUE(runs("orvChannelCombine4Planesu8Z", a, 2, 1, 0, b, 0, c, 0, d, 0, four, 0, nullptr));
  EXPECT_THAT(four, ElementsAre(1, 3, 5, 7, 2, 4, 6, 8));
  // Source and destination are the same buffer. The swap works in pairs within a row, so the odd
  // third byte of each row stays where it is.
  ASSERT_TRUE(runs("orvColorCbCrSwapu8Z", three, 3, 2, 0, three, 0));
  EXPECT_THAT(three, ElementsAre(3, 1, 5, 4, 2, 6));

  // A height of 0 is refused here, and below it a stride of 3 for rows of 4 bytes.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvInterleaveu8Z", a, b, 2, 0, 0, 0, two, 0));
  EXPECT_TRUE(refuses(StatusBadParameter, "orvChannelCombine2Planesu8Z", a, 2, 1, 0, b, 0, four, 3, nullptr));
}

// A 4×2 image whose bytes tell where they are: 16 to a row, and 100 more in each further plane.
TEST(Channels, ExtractsFromEveryFormat) {
  // The byte at column x of row y is 16y + x, plus 100 or 200 in the further planes. An expected
  // 18 is thus column 2 of the second row, and 101 is the second byte of the second plane.
  const auto counting = [](int from) { return imageOf(32, 1, [=](int i, int) { return from + i; }); };
  const struct {
    int format, channel;
    Bytes expected;
  } kCases[] = {
      {0, 1, {1, 4, 7, 10, 17, 20, 23, 26}},
      {0, 6, {2, 5, 8, 11, 18, 21, 24, 27}},
      {1, 7, {3, 7, 11, 15, 19, 23, 27, 31}},
      {2, 8, {0, 1, 2, 3, 16, 17, 18, 19}},
      {2, 9, {100, 102}},
      {3, 9, {101, 103}},
      {4, 0, {1, 3, 5, 7, 17, 19, 21, 23}},
      {4, 10, {2, 6, 18, 22}},
      {5, 1, {1, 5, 17, 21}},
      {6, 2, {200, 201}},
      {7, 9, {100, 101, 102, 103, 116, 117, 118, 119}},
  };
  for (auto [format, channel, expected] : kCases) {
    Bytes dst(8);
    // Starts at 1 so that success has to be written.
    uint32_t result = 1;
    ASSERT_TRUE(
        runs(kExtract, counting(0), 4, 2, 16, counting(100), 16, counting(200), 16, channel, format, dst, 0, &result));
    // Channels with fewer samples than the 4×2 image fill only part of the destination; the zeros
    // added here demand that the rest stays untouched.
    expected.resize(8);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dst, expected) << "format " << format << ", channel " << channel;
  }
}

TEST(Channels, ExtractionKeepsToWhatItsRulesPromise) {
  Bytes some(64), dst(8, 7);
  uint32_t result = 0;
  // Eight bytes pass the check before the call though the format needs 24, so the shortage shows
  // only in the kernel's result.
  ASSERT_TRUE(runs(kExtract, Bytes(8), 4, 2, 0, nullptr, 0, nullptr, 0, 0, 0, dst, 0, &result));
  EXPECT_EQ(result, 1) << "RGB in a third of its bytes";
  ASSERT_TRUE(runs(kExtract, some, 4, 2, 0, nullptr, 0, nullptr, 0, 9, 2, dst, 0, &result));
  EXPECT_EQ(result, 1) << "chroma without its plane";
  // Neither failed extraction may have written anything.
  EXPECT_THAT(dst, Each(7));
  // The second plane needs 8 bytes to a row, so a stride of 7 is refused. So is the stride of 3
  // below, for a row of four extracted samples.
  EXPECT_TRUE(refuses(StatusBadParameter, kExtract, some, 8, 2, 0, some, 7, nullptr, 0, 1, 2, dst, 0, nullptr));
  EXPECT_TRUE(refuses(StatusBadParameter, kExtract, some, 8, 2, 0, some, 0, nullptr, 0, 1, 2, dst, 3, nullptr));

  // Made directly through the session so that the log can be checked: the reason comes first, with
  // the format as the full 256, then a line that begins with the method's name.
  const host::LogCapture log;
  EXPECT_EQ(session().call(kExtract, some, 4, 2, 0, nullptr, 0, nullptr, 0, 3, 256, dst, 0, nullptr),
            StatusBadParameter);
  EXPECT_THAT(log.texts(), ElementsAre("Color Format = 256, srcChannel = 3 :: No such color format",
                                       testing::StartsWith("ruvuzidoz_orvChannelExtractu8Z")));
}

}  // namespace
}  // namespace orv::test
