/*
 * Checks the Sobel filters and the Canny edge detector. Sobel planes are compared with correlated,
 * using a derivative along one axis and smoothing along the other, and Canny has to return the
 * same planes beside its edges. The remaining tests draw ramps and steps whose gradients can be
 * worked out by hand, and place thresholds just above and below them to pin down comparison,
 * joining, peak search and norm.
 */
#include "tests/filter/windows.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const Value kScene = room(48).of(noise(48));

const CallTable kCalls({
    {"orvFilterCanny3x3u8Z", "*_v2Z", StatusBadArgument, {kScene, 7, 6, 8, room(42), 0, 100, 600}},
    {"orvFilterCanny3x3u8_v3Z",
     "*Z",
     StatusBadArgument,
     {kScene, 8, 6, 0, room(54), 9, room(48).orNull(), room(48).orNull(), 0, 100, 600}},
    {"orvFilterCannyu8Z",
     "*Z",
     StatusBadArgument,
     {kScene, 8, 6, 0, 5, 900, 4000, 0x101, room(48), 0, exact(54).orNull(), exact(54).orNull(), 18}},
    {"orvFilterCannyu8Z",
     "*Z",
     StatusBadArgument,
     {kScene, 8, 6, 0, 7, 900, 40000, 0, room(48), 0, absent(), exact(48).orNull(), 0}},
    {"orvFilterSobel3x3u8Z", "*_v2Z", StatusBadArgument, {room(15), 4, 3, 5, room(12), 0}},
    {"orvFilterSobel3x3u8s16Z",
     "*Z",
     StatusBadArgument,
     {room(12), 4, 3, 0, room(15).orNull(), room(15).orNull(), 10, 0x101, 9}},
    {"orvFilterSobel5x5u8s16Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, room(12).orNull(), absent(), 0, 2, 0}},
    {"orvFilterSobel7x7u8s16Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, absent(), room(12).orNull(), 0, 0, 0}},
    {"orvFilterSobel7x7u8s16Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, absent(), absent(), 0, 0, 0}},
});

TEST(Sobel, PlanesOfEachSize) {
  const std::pair<Doubles, Doubles> kTaps[] = {{{-1, 0, 1}, {1, 2, 1}},
                                               {{-1, -2, 0, 2, 1}, {1, 4, 6, 4, 1}},
                                               {{-1, -4, -5, 0, 5, 4, 1}, {1, 6, 15, 20, 15, 6, 1}}};
  const Bytes src = noise(9 * 8);
  for (const auto& [derive, smooth] : kTaps) {
    const int n = derive.size();
    const std::string size = std::to_string(n);
    SCOPED_TRACE(size);
    const Shorts across = correlated<int16_t>(src, 9, outerProduct(derive, smooth), n);
    const Shorts down = correlated<int16_t>(src, 9, outerProduct(smooth, derive), n);
    Shorts dx(src.size()), dy(src.size());
    ASSERT_TRUE(runs("orvFilterSobel" + size + "x" + size + "u8s16Z", src, 9, 8, 0, dx, dy, 0, 0, 0, nullptr));
    EXPECT_EQ(std::tie(dx, dy), std::tie(across, down));

    Bytes edges(src.size());
    // Cleared so that the planes left by the Sobel call cannot satisfy the check on Canny.
    dx = dy = Shorts(src.size());
    ASSERT_TRUE(runs("orvFilterCannyu8Z", src, 9, 8, 0, n, 1, 2, 0, edges, 0, dx, dy, 0, nullptr));
    EXPECT_EQ(std::tie(dx, dy), std::tie(across, down));
  }
}

TEST(Sobel, EachBorderType) {
  const Bytes src = {10, 30};
  // Type 0 repeats the row, so the smoothing weights add up to 4: 4 · (30 - 10) = 80. With the
  // constant 7 the rows above and below are flat, which leaves the middle weight 2. Mirroring puts
  // the same pixel on both sides, so the 1s in dx must be overwritten by 0.
  const Shorts kExpected[] = {{80, 80}, {2 * (30 - 7), 2 * (7 - 10)}, {0, 0}};
  for (const int type : {0, 1, 2}) {
    Shorts dx(2, 1);
    ASSERT_TRUE(runs("orvFilterSobel3x3u8s16Z", src, 2, 1, 0, dx, nullptr, 0, type, 7, nullptr));
    EXPECT_EQ(dx, kExpected[type]);
  }
}

TEST(Sobel, EdgeImageSumsBothGradients) {
  const Bytes src = {0, 0, 0, 0, 0, 0, 0, 0, 50};
  Bytes dst(9);
  ASSERT_TRUE(runs("orvFilterSobel3x3u8Z", src, 3, 3, 0, dst, 0));
  // At the centre both gradients are 50, giving 100. To its right dx is 50 and dy 150, giving 200.
  // In the corner both are 150, and 300 saturates.
  EXPECT_THAT(dst, ElementsAre(0, 0, 0, 0, 100, 200, 0, 200, 255));
}

// The step after column 2 fades from 60 levels to 32, and the one after column 7 is 30 levels all along.
TEST(Canny, KeepsWeakEdgesOnlyIfJoinedToStrongOnes) {
  const Bytes src = imageOf(11, 15, [](int x, int y) { return x <= 2 ? 2 * y : x <= 7 ? 60 : 90; });
  const auto columns = [](auto... marked) {
    return imageOf(11, 15, [=](int x, int) { return ((x == marked) || ...) ? 255 : 0; });
  };
  Bytes dst(src.size(), 1);
  ASSERT_TRUE(runs("orvFilterCanny3x3u8Z", src, 11, 15, 0, dst, 0, 100, 220));
  // A step of s levels has a gradient of 4 · s. Column 2 starts above 220 and falls below 150, yet
  // stays joined to its strong top; column 7 has 120 throughout and nothing strong to join.
  EXPECT_EQ(dst, columns(2));
  ASSERT_TRUE(runs("orvFilterCanny3x3u8Z", src, 11, 15, 0, dst, 0, 100, 119));
  // Now 120 exceeds the upper threshold. Columns 7 and 8 tie at 120, and the left one is kept.
  EXPECT_EQ(dst, columns(2, 7));

  Shorts dx(src.size()), dy(src.size());
  ASSERT_TRUE(runs("orvFilterCanny3x3u8_v3Z", src, 11, 15, 0, dst, 0, dx, dy, 0, 200, 220));
  // In row y the sum is 4 · (60 - 2y) + 12, which is 204 in row 6 and 196 in row 7, on either side
  // of the lower threshold 200.
  EXPECT_EQ(dst, imageOf(11, 15, [](int x, int y) { return x == 2 && y <= 6 ? 255 : 0; }));
  EXPECT_EQ(dx[5 * 11 + 2], 200);
  EXPECT_EQ(dy[5 * 11 + 2], 12);
}

// Across a slope of 0, 50, 100 at 45 degrees both gradients peak at 300: 600 by one norm and 424.3 by the other.
TEST(Canny, FindsDiagonalsByEitherNorm) {
  for (const bool mirrored : {false, true}) {
    const auto offset = [=](int x, int y) { return (mirrored ? 8 - x : x) - y; };
    const Bytes src = imageOf(9, 9, [&](int x, int y) { return 50 + 50 * std::clamp(offset(x, y), -1, 1); });
    // A gradient equal to the threshold does not count: 600 passes 599 but not 600. Pixels beside
    // the diagonal reach 200 + 200 = 400 and stay under the lower threshold 410.
    for (const auto& [norm, threshold, found] : {std::tuple{0, 599, 255}, {0, 600, 0}, {1, 424, 255}, {1, 425, 0}}) {
      Bytes dst(81);
      Shorts dx(81);
      ASSERT_TRUE(runs("orvFilterCannyu8Z", src, 9, 9, 0, 3, 410, threshold, norm, dst, 0, dx, nullptr, 0, nullptr));
      EXPECT_THAT(Bytes(&dst[4 * 9], &dst[5 * 9]), ElementsAre(0, 0, 0, 0, found, 0, 0, 0, 0)) << threshold;
    }
  }
}

TEST(Canny, FindsThePeakOfGradientsBeyond16Bits) {
  // Columns 2 to 6 all exceed 40000, with the peak of 64 · 10 · 255 = 163200 in column 4. Clipped
  // to 16 bits they would form a plateau below the threshold, so the search needs the full sums
  // although dx is stored saturated.
  const Bytes src = {0, 0, 0, 0, 128, 255, 255, 255, 255};
  Bytes dst(9);
  Shorts dx(9);
  ASSERT_TRUE(runs("orvFilterCannyu8Z", src, 9, 1, 0, 7, 10, 40000, 0, dst, 0, dx, nullptr, 0, nullptr));
  EXPECT_THAT(dst, ElementsAre(0, 0, 0, 0, 255, 0, 0, 0, 0));
  EXPECT_EQ(dx[3], INT16_MAX);
}

TEST(Canny, NeedsAKnownSizeAndAGradientPlane) {
  Bytes image(4);
  Shorts dx(4);
  for (const int size : {0, 4, 9}) {
    EXPECT_TRUE(
        refuses(StatusBadArgument, "orvFilterCannyu8Z", image, 2, 2, 0, size, 1, 2, 0, image, 0, dx, dx, 0, nullptr));
  }
  // At least one gradient plane must be given, and its absence is refused without a log entry.
  const host::LogCapture log;
  EXPECT_EQ(session().call("orvFilterCannyu8Z", image, 2, 2, 0, 3, 1, 2, 0, image, 0, nullptr, nullptr, 0, nullptr),
            StatusBadArgument);
  EXPECT_THAT(log.texts(), testing::IsEmpty());
}

}  // namespace
}  // namespace orv::test
