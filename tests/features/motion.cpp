/*
 * Checks two methods that tell movement from stillness: one keeps the time of the last motion for
 * each pixel, the other compares the cell means of a frame with those of a background. The history
 * is changed in place, so a second call goes on from what the first left. The means come from
 * integral images, which `integralOf` builds by plain summing so that the expected values stay
 * easy to follow.
 */
#include <numeric>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

constexpr char kHistory[] = "orvUpdateMotionHistoryu8s32Z";
constexpr char kForeground[] = "orvFindForegroundIntegrateImageYCbCr420u32Z";

// An integral image has one more row and column than its plane. For 5×4 pixels that is 6 × 5 = 30
// words of luma; chroma of 3×2 takes three rows of 4 or, with a stride of 20 bytes, of 5 words.
const CallTable kCalls({
    {kHistory, "*Z", StatusBadArgument, {room(14).of<uint8_t>({0, 1}), 4, 3, 5, room(16), 24, 200, 90}},
    {kForeground,
     "*Z",
     StatusBadArgument,
     {room(30), room(12), room(15), room(30), room(12), room(15), 5, 4, 0, 16, 20, room(8), 3, 2, 4, 10}},
});

TEST(MotionHistory, StampsMotionAndForgetsTheOld) {
  std::vector<int32_t> history = {10, 69, 70, 99};
  // A pixel that is not zero gets the time 100. Elsewhere, times before 100 - 30 = 70 are cleared,
  // so 69 goes and 70 stays.
  ASSERT_TRUE(runs(kHistory, Bytes{3, 0, 0, 0}, 2, 2, 0, history, 0, 100, 30));
  EXPECT_THAT(history, ElementsAre(100, 0, 70, 99));
  // The limit, -2 - INT32_MAX, lies below the 32-bit range. Wrapped round it would be INT32_MAX
  // and clear the whole history, so it has to be held at the lower end.
  ASSERT_TRUE(runs(kHistory, Bytes(4), 2, 2, 0, history, 0, -2, INT32_MAX));
  EXPECT_THAT(history, ElementsAre(100, 0, 70, 99));

  EXPECT_TRUE(refuses(StatusBadArgument, kHistory, Bytes(4), 0, 2, 0, history, 8, 100, 30));
  EXPECT_TRUE(refuses(StatusBadArgument, kHistory, Bytes(4), 0, 2, 2, history, 0, 100, 30));
}

// Each entry is the sum of the pixels above and to the left of it, so the first row and column are
// 0.
Words integralOf(int width, int height, auto pixel) {
  return imageOf<uint32_t>(width + 1, height + 1, [&](int right, int bottom) {
    const Words above = imageOf<uint32_t>(right, bottom, pixel);
    return std::accumulate(above.begin(), above.end(), 0u);
  });
}

TEST(Foreground, MarksTheCellsWhoseMeansDiffer) {
  // Six cells of 2×2. In the top row Y differs by 10, by 11 and by 6; Cb and Cr each differ in one cell below, and
  // together by 5 in the third.
  const auto flat = [](int, int) { return 100; };
  const Words luma = integralOf(6, 4, flat), chroma = integralOf(3, 2, flat);
  // Only the second row differs, so half of a cell's pixels carry the change: 120 gives a mean of
  // 110, 78 gives 89 and 112 gives 106.
  const Words y = integralOf(6, 4, [](int x, int y) { return y != 1 ? 100 : std::array{120, 78, 112}[x / 2]; });
  const Words cb = integralOf(3, 2, [](int x, int y) { return std::array{100, 100, 97, 111, 100, 100}[3 * y + x]; });
  const Words cr = integralOf(3, 2, [](int x, int y) { return std::array{100, 100, 102, 100, 100, 89}[3 * y + x]; });
  Bytes mask(6, 1);
  ASSERT_TRUE(runs(kForeground, luma, chroma, chroma, y, cb, cr, 6, 4, 0, 0, 0, mask, 3, 2, 0, 10));
  // A cell is marked when its three differences add up to more than 10. The first has exactly 10
  // and stays clear; the third has 6 + 3 + 2 = 11.
  EXPECT_THAT(mask, ElementsAre(0, 255, 255, 255, 0, 255));

  // A tiny stride does not shrink what is required.
  EXPECT_TRUE(
      refuses(StatusBadArgument, kForeground, luma, chroma, Words(3), y, cb, cr, 6, 4, 0, 0, 4, mask, 3, 2, 0, 10));
}

}  // namespace
}  // namespace orv::test
