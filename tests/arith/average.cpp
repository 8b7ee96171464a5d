/*
 * Checks the mean of byte and 32-bit integer images, including padded rows, extreme values and an
 * empty image.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvAverageu8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5}},
    {"orvAverages32Z", "*Z", StatusBadArgument, {room(15), 4, 3, 20}},
});

TEST(Average, SkipsThePaddingAndDoesNotOverflow) {
  float average = 0;
  ASSERT_TRUE(runs("orvAverageu8Z", Bytes{255, 254, 9, 1, 3, 9}, 2, 2, 3, &average));
  EXPECT_EQ(average, 128.25);
  // The exact sum is -2, hence -0.5. Summing in float would round INT32_MAX up to 2^31 and give 0.
  const std::vector<int32_t> words = {INT32_MAX, INT32_MAX, 9, INT32_MIN, INT32_MIN, 9};
  ASSERT_TRUE(runs("orvAverages32Z", words, 2, 2, 12, &average));
  EXPECT_EQ(average, -0.5);
}

TEST(Average, OfAnEmptyImageIsZero) {
  // Starts at 1 to show that the kernel stores the zero.
  float average = 1;
  ASSERT_TRUE(runs("orvAverageu8Z", Bytes{5}, 0, 1, 0, &average));
  EXPECT_EQ(average, 0);
}

}  // namespace
}  // namespace orv::test
