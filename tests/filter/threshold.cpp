/*
 * Checks three ways to split an image into two levels: at fixed bounds, at a bound found from the
 * histogram, and at one that follows the local mean. The first two use tiny images with listed
 * results. The adaptive kernels are compared with means from windows.h, computed from each
 * kernel's own taps. Several settings have bits above the low byte, or lie at the end of their
 * range, to catch values cut short.
 */
#include "tests/filter/windows.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// The fixed and Otsu kernels take their settings after the destination, the adaptive ones between
// source and destination.
const CallTable kCalls({
    {"orvFilterThresholdu8Z", "*_v2Z", StatusBadArgument, {room(15), 4, 3, 5, room(12), 0, 100}},
    {"orvFilterThresholdu8_v3Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(15), 5, 100, 255, 3}},
    {"orvFilterThresholdRangeu8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 50, 150}},
    {"orvFilterThresholdRangeu8_v2Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 50, 150, 9, 3}},
    {"orvFilterThresholdOtsuu8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, room(12), 0, 0x101}},
    {"orvAdaptiveThresholdGaussian3x3u8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, 255, 0, 2, room(12), 0}},
    {"orvAdaptiveThresholdGaussian5x5u8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, 200, 1, 0, room(15), 5}},
    {"orvAdaptiveThresholdGaussian11x11u8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, 255, 0, -2, room(12), 0}},
    {"orvAdaptiveThresholdMean3x3u8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, 255, 1, 2, room(15), 5}},
    {"orvAdaptiveThresholdMean5x5u8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, 200, 0, 0, room(12), 0}},
    {"orvAdaptiveThresholdMean11x11u8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, 255, 0, -2, room(12), 0}},
});

TEST(Threshold, AtItsBounds) {
  const Bytes src = {0, 99, 100, 101, 102, 255};
  Bytes dst(6);
  // A pixel must exceed the threshold, so 100 itself gives 0. The next call's 256 lies above every
  // byte; cut to 8 bits it would be 0 and let five pixels through. Ranges, by contrast, include
  // both of their bounds.
  ASSERT_TRUE(runs("orvFilterThresholdu8Z", src, 3, 2, 0, dst, 0, 100));
  EXPECT_THAT(dst, ElementsAre(0, 0, 0, 255, 255, 255));
  ASSERT_TRUE(runs("orvFilterThresholdu8Z", src, 3, 2, 0, dst, 0, 256));
  EXPECT_THAT(dst, Each(0));
  ASSERT_TRUE(runs("orvFilterThresholdu8_v3Z", src, 3, 2, 0, dst, 0, 0, 7, 9, nullptr));
  EXPECT_THAT(dst, ElementsAre(9, 7, 7, 7, 7, 7));
  ASSERT_TRUE(runs("orvFilterThresholdRangeu8Z", src, 3, 2, 0, dst, 0, 100, 101, nullptr));
  EXPECT_THAT(dst, ElementsAre(0, 0, 255, 255, 0, 0));
  ASSERT_TRUE(runs("orvFilterThresholdRangeu8_v2Z", src, 3, 2, 0, dst, 0, 99, 102, 7, 9, nullptr));
  EXPECT_THAT(dst, ElementsAre(9, 7, 7, 7, 7, 9));
}

// The split after 100 has a variance of 7·1·(150 − 100/7)² = 128929 against 6·2·125² = 187500 for the one after 0,
// and with a last pixel of 255, of 405604 against 378075. The mean would part both images after 0.
TEST(Threshold, OtsuPartsTheClassesBest) {
  Bytes src = {0, 0, 0, 0, 0, 0, 100, 150}, dst(8);
  ASSERT_TRUE(runs("orvFilterThresholdOtsuu8Z", src, 4, 2, 0, dst, 0, 0));
  EXPECT_THAT(dst, ElementsAre(0, 0, 0, 0, 0, 0, 255, 255));
  src.back() = 255;
  // 0x101 acts as type 1, which gives 255 to the lower class. The call after this one must leave
  // dst alone, so its expectation is this result again and relies on the order.
  ASSERT_TRUE(runs("orvFilterThresholdOtsuu8Z", src, 4, 2, 0, dst, 0, 0x101));
  EXPECT_THAT(dst, ElementsAre(255, 255, 255, 255, 255, 255, 255, 0));
  ASSERT_TRUE(runs("orvFilterThresholdOtsuu8Z", src, 4, 2, 0, dst, 0, 2));
  EXPECT_THAT(dst, ElementsAre(255, 255, 255, 255, 255, 255, 255, 0)) << "an unknown type writes nothing";
}

TEST(Threshold, AdaptiveFollowsTheLocalMean) {
  const std::pair<std::string, Doubles> kWindows[] = {
      {"Gaussian3x3", {1, 2, 1}},
      {"Gaussian5x5", {1, 4, 6, 4, 1}},
      {"Gaussian11x11", {1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1}},
      {"Mean3x3", Doubles(3, 1)},
      {"Mean5x5", Doubles(5, 1)},
      {"Mean11x11", Doubles(11, 1)}};
  const Bytes src = noise(19 * 13, 1, 100, 130);
  for (const auto& [name, taps] : kWindows) {
    const Doubles weights = outerProduct(taps, taps);
    // The scale is one over the sum of the weights, 1/16 for Gaussian3x3. The means are rounded to
    // whole levels before the comparison, as the expected output depends on it.
    const Bytes means = correlated<uint8_t>(src, 19, weights, taps.size(), 1 / (meanOf(weights) * weights.size()));
    for (const std::pair<int, int>& setting : {std::pair{0, 3}, {0x101, -2}, {0, INT32_MIN}}) {
      const int type = setting.first, offset = setting.second;
      Bytes dst(src.size(), 1);
      ASSERT_TRUE(runs("orvAdaptiveThreshold" + name + "u8Z", src, 19, 13, 0, 200, type, offset, dst, 0));
      // With a mean of 115 and an offset of 3 the limit is 112, so 113 is above and 112 is not.
      // Subtracting INT32_MIN would overflow an int, hence int64_t; the limit then exceeds every
      // pixel.
      const auto isAbove = [&](int i) { return src[i] > means[i] - int64_t{offset}; };
      // The image is treated as one long row so that i indexes src and means directly. Type 0
      // marks pixels above the limit, the other type those that are not.
      EXPECT_EQ(dst, imageOf(src.size(), 1, [&](int i, int) { return isAbove(i) == (type == 0) ? 200 : 0; })) << name;
    }
  }
}

}  // namespace
}  // namespace orv::test
