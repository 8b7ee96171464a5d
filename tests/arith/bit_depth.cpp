/*
 * Checks the conversions between 8 and 16 bits and the lookup of bytes in a table of 256. The
 * conversions shift left when widening and right when narrowing. Sources have a padding byte or
 * element in each row whose value must not reach the result.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// In the last row the destination stride of 2 is shorter than the row of 4, and the buffer is
// sized as if the rows were packed.
const CallTable kCalls({
    {"orvConvertDepthu8s16Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, 2, room(15), 10}},
    {"orvConvertDepths16u8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 10, 2, 1, room(12), 0}},
    {"orvTableLookupu8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, exact(256), room(12), 0}},
    {"orvTableLookupu8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 3, exact(256), room(12), 2}},
});

TEST(ConvertDepth, WidensAndSaturates) {
  const auto widened = [](int shift) {
    std::vector<int16_t> dst(4);
    EXPECT_TRUE(runs("orvConvertDepthu8s16Z", Bytes{0, 1, 9, 127, 255, 9}, 2, 2, 3, shift, dst, 0, nullptr));
    return dst;
  };
  EXPECT_THAT(widened(0), ElementsAre(0, 1, 127, 255));
  // 127 * 256 is 32512 and still fits; 255 * 256 is 65280 and saturates. A shift of 200 saturates
  // whatever is not 0.
  EXPECT_THAT(widened(8), ElementsAre(0, 256, 32512, 32767));
  EXPECT_THAT(widened(200), ElementsAre(0, 32767, 32767, 32767));
}

TEST(ConvertDepth, NarrowsByThePolicy) {
  const auto narrowed = [](int shift, int policy, uint32_t expectedResult = 0) {
    const std::vector<int16_t> src = {-8, 5, 9, 6, 32767, 9};
    Bytes dst(4, 7);
    // Starts at 9, so that a success also has to store its 0.
    uint32_t result = 9;
    EXPECT_TRUE(runs("orvConvertDepths16u8Z", src, 2, 2, 6, shift, policy, dst, 0, &result));
    EXPECT_EQ(result, expectedResult);
    return dst;
  };
  EXPECT_THAT(narrowed(0, 0), ElementsAre(248, 5, 6, 255));
  // Shifting rounds to nearest: 6 / 4 is 1.5 and gives 2, 32767 / 4 gives 8192. Policy 0 keeps the
  // low byte, so -2 becomes 254 and 8192 becomes 0.
  EXPECT_THAT(narrowed(2, 0), ElementsAre(254, 1, 2, 0));
  // Only the low byte of the policy counts: 0x101 saturates as 1 does.
  EXPECT_THAT(narrowed(2, 0x101), ElementsAre(0, 1, 2, 255));
  EXPECT_THAT(narrowed(200, 0), Each(0));
  // The kernel itself rejects policy 2: the call runs, reports 1 and leaves the destination as it
  // was.
  EXPECT_THAT(narrowed(2, 2, 1), Each(7));
}

TEST(TableLookup, MapsEveryPixel) {
  const Bytes lut = noise(256);
  Bytes dst(8, 7);
  ASSERT_TRUE(runs("orvTableLookupu8Z", Bytes{0, 255, 9, 128, 3, 9}, 2, 2, 3, lut, dst, 4, nullptr));
  EXPECT_THAT(dst, ElementsAre(lut[0], lut[255], 7, 7, lut[128], lut[3], 7, 7));
}

}  // namespace
}  // namespace orv::test
