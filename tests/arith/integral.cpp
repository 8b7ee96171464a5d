/*
 * Checks sums of pixels and of their squares: over a line, and as integral images of a whole
 * image, a patch or separate channels. An integral has one row and one column more than its image,
 * and entry (X, Y) covers the pixels left of X and above Y. Expected integrals are summed anew for
 * each entry by the helpers, so they share no running totals with the kernels. Most tests read one
 * noise image with padded rows.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

constexpr char kYCbCr[] = "orvIntegrateImageYCbCr420PseudoPlanaru8Z";

// Integrals of a 10x4 image are 11x5, so a stride of 64 bytes takes 16 * 5 = 80 words. Some
// buffers end with the last row's own elements: 3x2 pixels at a stride of 4 need 4 + 3 = 7 bytes.
const CallTable kCalls({
    {"orvIntegrateImageLineu8Z", "*Z", StatusBadArgument, {exact(9), 9}},
    {"orvIntegrateImageLine64u8Z", "*Z", StatusBadArgument, {exact(64)}},
    {"orvIntegrateImageu8Z", "*_v2Z", StatusBadArgument, {room(44), 10, 4, 11, room(80), 64}},
    {"orvIntegrateImageu8u64Z", "*Z", StatusBadArgument, {room(7), 3, 2, 4, room(14), room(16), 20, 48}},
    {"orvTiltedIntegralsu8s32Z", "orvTiltedIntegralu8s32Z", StatusBadArgument, {room(7), 3, 2, 4, room(14), 20}},
    {kYCbCr, "*Z", StatusBadArgument, {room(45), room(22), 9, 5, 0, 0, room(60), room(15), room(15), 0, 0, 0}},
    {kYCbCr, "*Z", StatusBadArgument, {room(10), room(6), 4, 2, 5, 6, room(18), room(8), room(10), 24, 16, 20}},
    {"orvIntegratePatch12x12u8Z", "*_v2Z", StatusBadArgument, {room(210), 14, 14, 15, 1, 1, room(169), room(169)}},
    {"orvIntegratePatch18x18u8Z", "*_v2Z", StatusBadArgument, {room(380), 20, 19, 0, 1, 0, room(361), room(361)}},
    {"orvIntegratePatchu8Z", "*_v2Z", StatusBadArgument, {room(20), 5, 4, 0, 1, 1, 3, 2, room(12), room(12)}},
    {"orvIntegratePatchu8_v3Z", "*Z", StatusBadArgument, {room(24), 5, 4, 6, 1, 1, 3, 2, room(15), 20, room(18), 24}},
});

constexpr int kWidth = 23, kHeight = 21, kStride = 25;
// The padding holds noise too, so a kernel that reads it gets different sums.
const Bytes kImage = noise(kStride * kHeight);

int pixel(int x, int y) { return kImage[y * kStride + x]; }

// The integral whose entry (X, Y) sums term(x, y, X, Y) over all x < width and y < Y.
template <class Sum = uint32_t>
std::vector<Sum> sumsOf(int width, int height, auto term) {
  return imageOf<Sum>(width + 1, height + 1, [&](int X, int Y) {
    uint64_t sum = 0;
    // Walks the rows above Y only, so row 0 of the result is 0. The total is kept in 64 bits and
    // converted to Sum at the end.
    for (int i = 0; i < width * Y; ++i) sum += term(i % width, i / width, X, Y);
    return sum;
  });
}

template <class Sum = uint32_t>
std::vector<Sum> integralOf(int width, int height, auto value) {
  // For one row of pixels {1, 5} this gives the rows {0, 0, 0} and {0, 1, 6}.
  return sumsOf<Sum>(width, height, [&](int x, int y, int X, int) { return x < X ? value(x, y) : 0; });
}

TEST(Integral, LineSumsReachTheirLimits) {
  uint32_t sum = 0, squares = 0;
  ASSERT_TRUE(runs("orvIntegrateImageLineu8Z", Bytes(65535, 255), 65535, &sum, &squares));
  EXPECT_EQ(sum, 65535u * 255);
  // 4261413375 fits in 32 bits only if they are unsigned.
  EXPECT_EQ(squares, 65535u * 255 * 255);
  uint16_t shortSum = 0;
  ASSERT_TRUE(
      runs("orvIntegrateImageLine64u8Z", imageOf(64, 1, [](int x, int) { return x + 1; }), &shortSum, &squares));
  // The pixels are 1 to 64, so the closed formulas give 2080 and 89440.
  EXPECT_EQ(shortSum, 64 * 65 / 2);
  EXPECT_EQ(squares, 64 * 65 * 129 / 6);
}

TEST(Integral, UprightAndTiltedFollowTheirDefinitions) {
  constexpr int kPitch = kWidth + 3;
  // Each row holds 24 sums and two spare words, which must keep their 7 through both runs.
  Words dst(kPitch * (kHeight + 1), 7);
  ASSERT_TRUE(runs("orvIntegrateImageu8Z", kImage, kWidth, kHeight, kStride, dst, 4 * kPitch));
  EXPECT_EQ(dst, withPadding(integralOf(kWidth, kHeight, pixel), kWidth + 1, kPitch, 7));

  // The triangle has its tip at pixel (X - 1, Y - 1) and widens by one pixel on each side per row
  // upwards. Column 0 is therefore not all zeros: for X = 0 and Y = 2 the tip is outside the
  // image, but pixel (0, 0) counts.
  const auto inTriangle = [](int x, int y, int X, int Y) { return std::abs(x - X + 1) < Y - y ? pixel(x, y) : 0; };
  ASSERT_TRUE(runs("orvTiltedIntegralsu8s32Z", kImage, kWidth, kHeight, kStride, dst, 4 * kPitch));
  EXPECT_EQ(dst, withPadding(sumsOf(kWidth, kHeight, inTriangle), kWidth + 1, kPitch, 7));
}

TEST(Integral, WideSquaresPass32Bits) {
  Words sums(301 * 301);
  std::vector<uint64_t> squares(sums.size());
  ASSERT_TRUE(runs("orvIntegrateImageu8u64Z", Bytes(300 * 300, 255), 300, 300, 0, sums, squares, 0, 0));
  EXPECT_EQ(sums, imageOf<uint32_t>(301, 301, [](int x, int y) { return 255 * x * y; }));
  // The last entry is 65025 * 90000 = 5852250000, more than 32 bits hold. The factor is widened
  // first so that the expected product does not overflow either.
  EXPECT_EQ(squares, imageOf<uint64_t>(301, 301, [](int x, int y) { return uint64_t{255 * 255} * x * y; }));
}

// `integrate` fills the two integrals of the patch at (3, 2).
void expectPatch(int width, int height, auto integrate) {
  // The 7s must all go, including those in the first row and column, which become 0.
  Words sums((width + 1) * (height + 1), 7), squares = sums;
  ASSERT_TRUE(integrate(sums, squares));
  EXPECT_EQ(sums, integralOf(width, height, [](int x, int y) { return pixel(x + 3, y + 2); }));
  EXPECT_EQ(squares, integralOf(width, height, [](int x, int y) { return pixel(x + 3, y + 2) * pixel(x + 3, y + 2); }));
}

TEST(Integral, OfPatches) {
  const auto at = [](const char* method, auto&&... more) {
    return runs(method, kImage, kWidth, kHeight, kStride, 3, 2, more...);
  };
  expectPatch(12, 12, [&](Words& a, Words& b) { return at("orvIntegratePatch12x12u8Z", a, b); });
  expectPatch(18, 18, [&](Words& a, Words& b) { return at("orvIntegratePatch18x18u8Z", a, b); });
  // This patch covers columns 3 to 22 and so touches the image's right edge.
  expectPatch(20, 4, [&](Words& a, Words& b) { return at("orvIntegratePatchu8Z", 20, 4, a, b); });

  Words sums(6, 7), squares(8, 7);
  ASSERT_TRUE(runs("orvIntegratePatchu8_v3Z", Bytes{1, 5}, 2, 1, 0, 1, 0, 1, 1, sums, 12, squares, 16, nullptr));
  // Only the second pixel is in the patch. Three words per row leave one spare 7 for the sums, and
  // four leave two for the squares.
  EXPECT_THAT(sums, ElementsAre(0, 0, 7, 0, 5, 7));
  EXPECT_THAT(squares, ElementsAre(0, 0, 7, 7, 0, 25, 7, 7));
}

TEST(Integral, RefusesAPatchThatLeavesTheBuffer) {
  const Bytes src(13 * 13);
  Words dst(169);
  // From (2, 1) the last row ends at 12 * 13 + 14 = 170, one byte past the 169 of the buffer.
  // UINT32_MAX + 12 is 11 in 32 bits, so a check that lets the sum wrap would accept the last two
  // corners.
  const std::pair<uint32_t, uint32_t> kCorners[] = {{2, 1}, {0, 2}, {UINT32_MAX, 0}, {0, UINT32_MAX}};
  for (const auto& [x, y] : kCorners) {
    EXPECT_TRUE(refuses(StatusBadArgument, "orvIntegratePatch12x12u8Z", src, 13, 13, 0, x, y, dst, dst));
    EXPECT_TRUE(refuses(StatusBadArgument, "orvIntegratePatchu8Z", src, 13, 13, 0, x, y, 12, 12, dst, dst));
  }
  uint32_t result = 0;
  // From (2, 0) the patch passes the right edge, but its last row ends at 11 * 13 + 14 = 157,
  // still inside the buffer.
  ASSERT_TRUE(runs("orvIntegratePatchu8_v3Z", src, 13, 13, 0, 2, 0, 12, 12, dst, 0, dst, 0, &result));
  EXPECT_EQ(result, 1) << "one that only leaves the image is the kernel's to refuse";
}

TEST(Integral, OfEachChannelAtOddSizes) {
  // Both chroma channels share rows, Cb first. A 9x5 image has 4x2 chroma pixels, since halves are
  // rounded down, while a packed chroma row still takes 9 bytes.
  const Bytes chroma = noise(9 * 5 / 2, 2);
  Words y(10 * 6, 7), cb(5 * 3, 7), cr(5 * 3, 7);
  ASSERT_TRUE(runs(kYCbCr, kImage, chroma, 9, 5, kStride, 0, y, cb, cr, 0, 0, 0));
  EXPECT_EQ(y, integralOf(9, 5, pixel));
  EXPECT_EQ(cb, integralOf(4, 2, [&](int i, int j) { return chroma[9 * j + 2 * i]; }));
  EXPECT_EQ(cr, integralOf(4, 2, [&](int i, int j) { return chroma[9 * j + 2 * i + 1]; }));

  // A single row of pixels has no chroma row at all, so each chroma integral is just its top row
  // of two zeros.
  Words ofRow(6), noCb(2, 7), noCr(2, 7);
  ASSERT_TRUE(runs(kYCbCr, Bytes{3, 4}, chroma, 2, 1, 0, 0, ofRow, noCb, noCr, 0, 0, 0));
  EXPECT_THAT((std::vector{ofRow, noCb, noCr}), ElementsAre(Words{0, 0, 0, 0, 3, 7}, Words{0, 0}, Words{0, 0}));
}

}  // namespace
}  // namespace orv::test
