/*
 * Checks Gaussian and median smoothing. The Gaussians are fed a single impulse, whose response
 * reveals every tap, and the medians are compared with sorted windows built by medianBySorting.
 * Small images with hand-computed corners then tell the border modes apart. Pixels outside the
 * image repeat its edge unless a border type says otherwise.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Strides count bytes, room counts elements: 10 bytes are five int16_t, and three such rows need
// 15.
const CallTable kCalls({
    {"orvFilterGaussian3x3u8Z", "*_v2Z", StatusBadArgument, {room(12), 4, 3, 0, room(15), 5, 0}},
    {"orvFilterGaussian5x5u8Z", "*_v2Z", StatusBadArgument, {room(42), 6, 6, 7, room(36), 0, 0}},
    {"orvFilterGaussian5x5s16Z", "*_v2Z", StatusBadArgument, {room(15), 4, 3, 10, room(12), 0, 1}},
    {"orvFilterGaussian5x5s32Z", "*_v2Z", StatusBadArgument, {room(12), 4, 3, 0, room(15), 20, 1}},
    {"orvFilterGaussian11x11u8Z", "*_v2Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 1}},
    {"orvFilterGaussian3x3u8_v3Z", "*C", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0, 0x102, 0}},
    {"orvFilterMedian3x3u8Z", "*_v2Z", StatusBadArgument, {room(12), 4, 3, 0, room(12), 0}},
    {"orvFilterMedian3x3u8_v3Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, room(12), 0, 1, 9}},
    {"orvFilterMedianMxNs16Z", "*Z", StatusBadArgument, {room(15), 4, 3, 10, 3, 5, room(12), 0}},
});

// An impulse in the middle of a 13×13 image spreads into the products of the taps.
template <class T>
void expectImpulseResponse(const char* method, int impulse, const std::vector<double>& taps) {
  // Left of the taps the index is negative and wraps to a huge size_t, so one comparison covers
  // both ends. Dividing by 2^(n − 1), the sum of n binomial taps, makes the weights sum to 1.
  const auto weight = [&](int i) {
    const size_t tap = i - 6 + taps.size() / 2;
    return tap < taps.size() ? taps[tap] / (1 << (taps.size() - 1)) : 0;
  };
  const auto src = imageOf<T>(13, 13, [&](int x, int y) { return x == 6 && y == 6 ? impulse : 0; });
  // Starting from 1 shows that zeros are really written. The final argument 1 asks for a blurred
  // border; the 11×11 response reaches pixels within 5 of the edge, which would otherwise be
  // copied.
  std::vector<T> dst(src.size(), 1);
  ASSERT_TRUE(runs(method, src, 13, 13, 0, dst, 0, 1));
  EXPECT_EQ(dst, imageOf<T>(13, 13, [&](int x, int y) { return std::round(impulse * weight(x) * weight(y)); }))
      << method;
}

TEST(Gaussian, ImpulseResponsesAreBinomial) {
  expectImpulseResponse<uint8_t>("orvFilterGaussian3x3u8Z", 255, {1, 2, 1});
  expectImpulseResponse<uint8_t>("orvFilterGaussian5x5u8Z", 255, {1, 4, 6, 4, 1});
  expectImpulseResponse<int16_t>("orvFilterGaussian5x5s16Z", -32768, {1, 4, 6, 4, 1});
  expectImpulseResponse<int32_t>("orvFilterGaussian5x5s32Z", INT32_MAX, {1, 4, 6, 4, 1});
  expectImpulseResponse<uint8_t>("orvFilterGaussian11x11u8Z", 255, {1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1});
}

TEST(Gaussian, CopiesOrBlursTheBorder) {
  const Bytes src = {160, 0, 0, 0, 0, 0, 0, 0, 0};
  Bytes dst(9);
  // Only the centre has a full window, 160/16 = 10; the border is a copy. When the border is
  // blurred below, the corner's repeated edge gives it 9/16 of 160, which is 90, and its
  // neighbours 3/16, which is 30.
  ASSERT_TRUE(runs("orvFilterGaussian3x3u8Z", src, 3, 3, 0, dst, 0, 0));
  EXPECT_THAT(dst, ElementsAre(160, 0, 0, 0, 10, 0, 0, 0, 0));
  ASSERT_TRUE(runs("orvFilterGaussian3x3u8Z", src, 3, 3, 0, dst, 0, 1));
  EXPECT_THAT(dst, ElementsAre(90, 30, 0, 30, 10, 0, 0, 0, 0));
}

TEST(Smoothing, EachBorderType) {
  const Bytes src = {160, 32, 0, 0};
  // Type 0 repeats the edge: (160·3/4 + 32/4)·3/4 = 96. Type 1 puts 80 outside: 40 + 4 + 35 = 79,
  // and five of the nine values are 80. Type 2 wraps, so six of the nine are 0.
  const std::tuple<int, int, int> kCorners[] = {{0, 96, 32}, {1, 79, 80}, {2, 48, 0}};  // Type, Gaussian, median.
  for (const auto& [type, gaussian, median] : kCorners) {
    Bytes dst(4);
    ASSERT_TRUE(runs("orvFilterGaussian3x3u8_v3Z", src, 2, 2, 0, dst, 0, type, 80, nullptr));
    EXPECT_EQ(dst[0], gaussian) << type;
    ASSERT_TRUE(runs("orvFilterMedian3x3u8_v3Z", src, 2, 2, 0, dst, 0, type, 80, nullptr));
    EXPECT_EQ(dst[0], median) << type;
  }
  Bytes dst(4, 7);
  uint32_t result = 0;
  ASSERT_TRUE(runs("orvFilterGaussian3x3u8_v3Z", src, 2, 2, 0, dst, 0, 3, 0, &result));
  EXPECT_EQ(result, 1);
  EXPECT_THAT(dst, Each(7));
}

template <class T>
std::vector<T> medianBySorting(const std::vector<T>& src, int width, int height, int across, int down) {
  return imageOf<T>(width, height, [&](int x, int y) {
    auto window = imageOf<T>(across, down, [&](int i, int j) {
      return src[std::clamp(y + j - down / 2, 0, height - 1) * width + std::clamp(x + i - across / 2, 0, width - 1)];
    });
    std::sort(window.begin(), window.end());
    // An even window yields the upper of its two middle values: 5×2 sorts ten and takes the sixth.
    // Its two rows are y − 1 and y.
    return window[window.size() / 2];
  });
}

TEST(Median, AgreesWithSorting) {
  const Bytes bytes = noise(19 * 7);
  Bytes dst(bytes.size());
  ASSERT_TRUE(runs("orvFilterMedian3x3u8Z", bytes, 19, 7, 0, dst, 0));
  EXPECT_EQ(dst, medianBySorting(bytes, 19, 7, 3, 3));

  const auto shorts = noise<int16_t>(19 * 7, 2, -30000, 30000);
  std::vector<int16_t> wide(shorts.size());
  ASSERT_TRUE(runs("orvFilterMedianMxNs16Z", shorts, 19, 7, 0, 5, 2, wide, 0, nullptr));
  EXPECT_EQ(wide, medianBySorting(shorts, 19, 7, 5, 2));
}

TEST(Smoothing, RefusesAStrideThatSplitsAnElement) {
  std::vector<int16_t> image(64);
  // The stride of 9 is longer than the 8-byte row and the buffer is ample, so only the odd byte
  // count is left to refuse.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvFilterGaussian5x5s16Z", image, 4, 3, 9, image, 0, 1));
}

}  // namespace
}  // namespace orv::test
