/*
 * Checks the wavelet and cosine transforms and the weighting of wavelet bands. Small inputs pin
 * down the coefficients and where they are stored, with low bands before high ones in both
 * directions. expectUndone then sends noise through a forward kernel and its inverse and demands
 * the same pixels back. The cosine transform is compared with its formula, and its inverse may be
 * off by one because coefficients are rounded.
 */
#include <numbers>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

using Shorts = std::vector<int16_t>;

// Strides are in bytes, room in elements. Transposing kernels take the source's size, so 6×4
// yields six rows of four: a 16-byte stride is eight int16_t, and 6·8 = 48.
const CallTable kCalls({
    {"orvDWTHaaru8Z", "*", StatusBadArgument, {room(28), 6, 4, 7, room(24), 0}},
    {"orvIDWTHaars16Z", "*", StatusBadArgument, {room(18), 5, 3, 12, room(15), 0}},
    {"orvDWT53Tabs16Z", "*", StatusBadArgument, {room(15), 5, 3, 0, room(18), 12}},
    {"orvIDWT53Tabs16Z", "*", StatusBadArgument, {room(24), 6, 4, 0, room(24), 0}},
    {"orvDCTu8Z", "*", StatusBadArgument, {room(90), 10, 9, 0, room(99), 22}},
    {"orvIDCTs16Z", "*", StatusBadArgument, {room(90), 10, 9, 0, room(99), 11}},
    {"orvDWTHaarTransposeu8Z", "*C", StatusBadArgument, {room(24), 6, 4, 0, room(48), 16}},
    {"orvIDWTHaarTransposes16Z", "*C", StatusBadArgument, {room(24), 6, 4, 0, room(30), 5}},
    {"orvDWT53TabTransposes16Z", "*C", StatusBadArgument, {room(28), 6, 4, 14, room(24), 0}},
    {"orvIDWT53TabTransposes16Z", "*C", StatusBadArgument, {room(15), 5, 3, 0, room(20), 8}},
    {"orvEdgeWeightings16Z", "*C", StatusBadArgument, {exact(28), 6, 4, 14, 128, 50, 10, 20, 64}},
});

TEST(Wavelets, HaarGivesSumsAndDifferences) {
  const Bytes src = {1, 2, 3, 5, 9, 4};
  Shorts dst(6), padded(9, -1);
  ASSERT_TRUE(runs("orvDWTHaaru8Z", src, 3, 2, 0, dst, 0));
  // The first block sums to 1 + 2 + 5 + 9 = 17. Its differences are 5 across, 11 down and 3 for
  // both. The odd column pairs with itself: 2·(3 + 4) = 14 and 2·(4 − 3) = 2.
  EXPECT_THAT(dst, ElementsAre(17, 14, 5, 11, 2, 3));
  ASSERT_TRUE(runs("orvDWTHaarTransposeu8Z", src, 3, 2, 0, padded, 6));
  EXPECT_THAT(padded, ElementsAre(17, 11, -1, 14, 2, -1, 5, 3, -1));
}

TEST(Wavelets, FiveThreeLiftsRowsAndColumns) {
  const Shorts twoRows = {10, 20, 50, 30, 7, 10, 20, 50, 30, 7};
  Shorts dst(10), column(4);
  ASSERT_TRUE(runs("orvDWT53Tabs16Z", twoRows, 5, 2, 0, dst, 0));
  // Highs come first: 20 − (10 + 50)/2 = −10 and 30 − (50 + 7)/2 = 2, rounding down. Lows add a
  // quarter of the neighbouring highs plus 2: 10 + (−18)/4 gives 5, again rounded down. Equal rows
  // leave zeros below.
  EXPECT_THAT(dst, ElementsAre(5, 48, 8, -10, 2, 0, 0, 0, 0, 0));
  ASSERT_TRUE(runs("orvDWT53TabTransposes16Z", twoRows, 5, 2, 0, dst, 0));
  EXPECT_THAT(dst, ElementsAre(5, 0, 48, 0, 8, 0, -10, 0, 2, 0));
  ASSERT_TRUE(runs("orvDWT53Tabs16Z", twoRows, 1, 4, 0, column, 0));
  EXPECT_THAT(column, ElementsAre(5, 43, -10, -20));
}

template <class T>
void expectUndone(const char* forward, const char* inverse, bool transposed, int low, int high) {
  // The sizes cover even and odd sides and sides of one pixel, which have no neighbour to pair
  // with.
  for (const auto& [width, height] : {std::pair(8, 6), {7, 5}, {1, 3}, {2, 1}}) {
    const auto src = noise<T>(width * height, 1, low, high);
    Shorts bands(src.size());
    std::vector<T> back(src.size());
    ASSERT_TRUE(runs(forward, src, width, height, 0, bands, 0));
    ASSERT_TRUE(runs(inverse, bands, transposed ? height : width, transposed ? width : height, 0, back, 0));
    EXPECT_EQ(back, src) << inverse << ", width " << width;
  }
}

TEST(Wavelets, InversesAreExact) {
  expectUndone<uint8_t>("orvDWTHaaru8Z", "orvIDWTHaars16Z", false, 0, 255);
  expectUndone<uint8_t>("orvDWTHaarTransposeu8Z", "orvIDWTHaarTransposes16Z", true, 0, 255);
  // Two high passes can quadruple a value, and 4·8000 = 32000 still fits int16_t.
  expectUndone<int16_t>("orvDWT53Tabs16Z", "orvIDWT53Tabs16Z", false, -8000, 8000);
  expectUndone<int16_t>("orvDWT53TabTransposes16Z", "orvIDWT53TabTransposes16Z", true, -8000, 8000);
}

TEST(CosineTransform, FollowsItsDefinitionInWholeAndCutBlocksAndIsUndone) {
  constexpr int kWidth = 11, kHeight = 10;
  // The share of pixel `i` in coefficient `k`, along a side of `size`.
  const auto basis = [](int k, int i, int size) {
    // A side of 11 is cut into blocks of 8 and 3, so k = 9 is coefficient 1 of a block with n = 3.
    // Pixels of another block contribute nothing.
    const int n = std::min(8, size - k / 8 * 8);
    if (k / 8 != i / 8) return 0.0;
    return std::sqrt((k % 8 ? 2.0 : 1.0) / n) * std::cos(std::numbers::pi * (2 * (i % 8) + 1) * (k % 8) / (2 * n));
  };
  const Bytes src = noise(kWidth * kHeight);
  const Floats expected = imageOf<float>(kWidth, kHeight, [&](int u, int v) {
    double sum = 0;
    for (size_t i = 0; i < src.size(); ++i)
      sum += src[i] * basis(u, i % kWidth, kWidth) * basis(v, i / kWidth, kHeight);
    return sum;
  });
  Shorts coefficients(src.size());
  Bytes back(src.size());
  ASSERT_TRUE(runs("orvDCTu8Z", src, kWidth, kHeight, 0, coefficients, 0));
  EXPECT_THAT(expected, Pointwise(FloatNear(0.501), coefficients));
  ASSERT_TRUE(runs("orvIDCTs16Z", coefficients, kWidth, kHeight, 0, back, 0));
  EXPECT_THAT(Floats(back.begin(), back.end()), Pointwise(FloatNear(1), src));
}

TEST(EdgeWeighting, GrowsEdgesAndShrinksNoiseInTheDetailsOnly) {
  Shorts bands = {100, -100, 40, -9, 77, -200, 10, 15, 32767, 77};
  // The first two values are the low band and stay. From 10 up, or 20 in the last band, a value
  // grows by 128/256 of itself but at most 50: 40 becomes 60, −200 becomes −250. Smaller ones lose
  // 64/256: −9 becomes −7. The 77s are padding.
  ASSERT_TRUE(runs("orvEdgeWeightings16Z", bands, 4, 2, 10, 128, 50, 10, 20, 64));
  EXPECT_THAT(bands, ElementsAre(100, -100, 60, -7, 77, -250, 15, 11, 32767, 77));
  // This works on the result above. 60 meets its threshold and saturates, while smaller values
  // stop at 0 and do not change sign.
  ASSERT_TRUE(runs("orvEdgeWeightings16Z", bands, 4, 2, 10, UINT32_MAX, UINT32_MAX, 60, 60, UINT32_MAX));
  EXPECT_THAT(bands, ElementsAre(100, -100, 32767, 0, 77, -32768, 0, 0, 32767, 77));
}

TEST(Transforms, RefuseALastRowThatAShortStrideLeavesOutside) {
  Shorts bands(8);
  // Stride times height is 16 bytes, just the size of bands, but the last row ends at 3·4 + 12 =
  // 24.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvEdgeWeightings16Z", bands, 6, 4, 4, 0, 0, 0, 0, 0));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvDWTHaarTransposeu8Z", Bytes(24), 4, 6, 0, bands, 4));
}

}  // namespace
}  // namespace orv::test
