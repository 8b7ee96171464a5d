/*
 * Checks dot and cross products against sums worked out on the host or by hand. Byte vectors of
 * 36, 64 and 128 elements go through the pairwise, four-at-a-time and normalized kernels as well
 * as the one that takes a length. An 8×8 patch is multiplied with an image at runs and grids of
 * positions, some beyond its edges. Strided blocks, saturation, area limits and wrapping counts
 * follow.
 */
#include <numeric>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

Row pairRow(const char* method, int length) {
  return {method, "*Z", StatusBadArgument, {exact(length), exact(length)}};
}

// One vector is multiplied with four others of the same length, giving four products.
Row fourRow(const char* method, int length) {
  const Value vector = exact(length);
  return {method, "*Z", StatusBadArgument, {vector, vector, vector, vector, vector, exact(4)}};
}

// The scale after the first vector applies to the four products alike; the inverses hold one
// factor for each of them.
Row normalizedRow(const char* method, int length) {
  const Value vector = exact(length), inverses = exact(4).of<float>({0.25f});
  return {method, "*Z", StatusBadArgument, {vector, 0.5f, vector, vector, vector, vector, inverses, exact(4)}};
}

// Sizes follow from the arguments: an 8×8 patch is exact(64), a 10×9 image exact(90), and the
// 11×12 grid of results exact(132).
const CallTable kCalls({
    {"orvDotProducts8Z", "*Z", StatusBadArgument, {exact(5), exact(5), 5}},
    {"orvDotProductu8Z", "*Z", StatusBadArgument, {exact(5), exact(5), 5}},
    {"orvDotProductf32Z", "*Z", StatusBadArgument, {room(5), room(5), 5}},
    pairRow("orvDotProduct36x1s8Z", 36),
    pairRow("orvDotProduct36x1u8Z", 36),
    pairRow("orvDotProduct64x1s8Z", 64),
    pairRow("orvDotProduct64x1u8Z", 64),
    pairRow("orvDotProduct128x1s8Z", 128),
    pairRow("orvDotProduct128x1u8Z", 128),
    fourRow("orvDotProduct36x4s8Z", 36),
    fourRow("orvDotProduct36x4u8Z", 36),
    fourRow("orvDotProduct64x4s8Z", 64),
    fourRow("orvDotProduct64x4u8Z", 64),
    fourRow("orvDotProduct128x4s8Z", 128),
    fourRow("orvDotProduct128x4u8Z", 128),
    normalizedRow("orvDotProductNorm36x4s8Z", 36),
    normalizedRow("orvDotProductNorm36x4u8Z", 36),
    normalizedRow("orvDotProductNorm64x4s8Z", 64),
    normalizedRow("orvDotProductNorm64x4u8Z", 64),
    normalizedRow("orvDotProductNorm128x4s8Z", 128),
    normalizedRow("orvDotProductNorm128x4u8Z", 128),
    {"orvDotProduct8x8u8Z", "*Z", StatusBadArgument, {exact(64), exact(90), 10, 9, 1, 1, 3, exact(3)}},
    {"orvDotProduct11x12u8Z", "*Z", StatusBadArgument, {exact(64), exact(90), 10, 9, -2, 1, exact(132)}},
    {"orvCrossProduct3x1f32Z", "*C", StatusBadArgument, {exact(6), exact(6), exact(6), 2}},
    {"orvBlockDotProductu8Z", "*C", StatusBadParameter, {room(15), 4, 3, 5, room(12), 0}},
    {"orvBlockDotProductf32Z", "*C", StatusBadParameter, {room(12), 4, 3, 0, room(15), 20}},
});

// Tries the three kernels for one length and type of byte, and the one for any length.
template <class T>
void expectProducts(int length, const std::string& type) {
  SCOPED_TRACE(std::to_string(length) + type);
  const auto vector = [&](int seed) { return noise<T>(length, seed); };
  const auto a = vector(9);
  std::vector<int32_t> expected;
  // The initial 0 makes the sum an int, which is wide enough: 128 · 255 · 255 is 8323200.
  for (int seed : {1, 2, 3, 4}) expected.push_back(std::inner_product(a.begin(), a.end(), vector(seed).begin(), 0));
  // Length 36, count x4 and type s8 give orvDotProduct36x4s8Z.
  const auto named = [&](std::string stem, const char* count) {
    return stem + std::to_string(length) + count + type + "Z";
  };

  int32_t ofAny = 0, ofPair = 0;
  ASSERT_TRUE(runs("orvDotProduct" + type + "Z", a, vector(1), length, &ofAny));
  EXPECT_EQ(ofAny, expected[0]);
  ASSERT_TRUE(runs(named("orvDotProduct", "x1"), a, vector(1), &ofPair));
  EXPECT_EQ(ofPair, expected[0]);

  std::vector<int32_t> four(4);
  ASSERT_TRUE(runs(named("orvDotProduct", "x4"), a, vector(1), vector(2), vector(3), vector(4), four));
  EXPECT_EQ(four, expected);

  Floats scaled(4);
  ASSERT_TRUE(runs(named("orvDotProductNorm", "x4"), a, 0.5f, vector(1), vector(2), vector(3), vector(4),
                   Floats{1, 2, 4, -8}, scaled));
  // The scale 0.5 times the inverses 1, 2, 4 and −8 leaves factors of 0.5, 1, 2 and −4. Being
  // powers of two, they keep the floats exact, so plain equality will do.
  EXPECT_THAT(scaled, ElementsAre(expected[0] / 2.f, expected[1], expected[2] * 2, expected[3] * -4));
}

TEST(DotProduct, OfByteVectors) {
  for (int length : {36, 64, 128}) {
    expectProducts<int8_t>(length, "s8");
    expectProducts<uint8_t>(length, "u8");
  }
}

TEST(DotProduct, OfLongVectorsSaturates) {
  // 66052 · 255² is 4295031300, just over UINT32_MAX; one element fewer would still fit.
  const Bytes bright(66052, 255);
  uint32_t product = 0;
  ASSERT_TRUE(runs("orvDotProductu8Z", bright, bright, bright.size(), &product));
  EXPECT_EQ(product, UINT32_MAX);
}

TEST(DotProduct, OfTheFirstNFloats) {
  float product = 0;
  // 3 − 8 + 0.75 is −4.25. The length of 3 leaves out the closing pair of nines.
  ASSERT_TRUE(runs("orvDotProductf32Z", Floats{1.5, -2, 3, 9}, Floats{2, 4, 0.25, 9}, 3, &product));
  EXPECT_EQ(product, -4.25);
}

TEST(DotProduct, OfAPatchAtPositionsInsideAndOutsideTheImage) {
  // Only two patch pixels are set, so each product needs just two image pixels.
  const Bytes patch = imageOf(8, 8, [](int x, int y) { return x == 2 && y == 1 ? 3 : x == 7 && y == 7 ? 200 : 0; });
  const Bytes image = noise(16 * 14);
  // Positions outside the image take the nearest edge pixel.
  const auto pixel = [&](int x, int y) { return image[std::clamp(y, 0, 13) * 16 + std::clamp(x, 0, 15)]; };
  const auto product = [&](int x, int y) { return 3 * pixel(x + 2, y + 1) + 200 * pixel(x + 7, y + 7); };

  Words row(3), grid(132);
  // Three results step right from (7, 2). The last of them reaches column 16, one past the edge.
  ASSERT_TRUE(runs("orvDotProduct8x8u8Z", patch, image, 16, 14, 7, 2, 3, row));
  EXPECT_THAT(row, ElementsAre(product(7, 2), product(8, 2), product(9, 2)));
  // The grid runs along x first, from (1, −3) to (11, 8), and so crosses the top, right and bottom
  // edges.
  ASSERT_TRUE(runs("orvDotProduct11x12u8Z", patch, image, 16, 14, 1, -3, grid));
  EXPECT_EQ(grid, imageOf<uint32_t>(11, 12, [&](int x, int y) { return product(x + 1, y - 3); }));
  // Adding the patch offset to this start must not wrap to a negative position, which would pick
  // the first pixel instead of the last.
  ASSERT_TRUE(runs("orvDotProduct11x12u8Z", patch, image, 16, 14, INT32_MAX, INT32_MAX, grid));
  EXPECT_THAT(grid, Each(203 * image.back()));
}

TEST(DotProduct, OfBlocksSkipsThePadding) {
  uint32_t ofBytes = 0;
  // 5 + 12 + 21 + 800 is 838. The 200 also has to be read as unsigned.
  ASSERT_TRUE(runs("orvBlockDotProductu8Z", Bytes{1, 2, 99, 3, 4, 99}, 2, 2, 3, Bytes{5, 6, 7, 200}, 0, &ofBytes));
  EXPECT_EQ(ofBytes, 838);
  float ofFloats = 0;
  // The second stride is 12 bytes, or three floats, so the nines are skipped: 0.5 + 12 + 21 − 32
  // is 1.5.
  ASSERT_TRUE(runs("orvBlockDotProductf32Z", Floats{1, 2, 3, -4}, 2, 2, 0, Floats{0.5, 6, 9, 7, 8, 9}, 12, &ofFloats));
  EXPECT_EQ(ofFloats, 1.5);
}

// 256 × 256 bytes are accepted and their product of 4261478400 still fits 32 bits, while 257 × 256
// are refused. Floats may have that larger area, but not a stride of 12 bytes for a row of 16.
TEST(DotProduct, LimitsTheAreaOfByteBlocksOnly) {
  const Bytes bytes(257 * 256, 255);
  const Floats floats(257 * 256, 1);
  uint32_t product = 0;
  ASSERT_TRUE(runs("orvBlockDotProductu8Z", bytes, 256, 256, 0, bytes, 0, &product));
  EXPECT_EQ(product, 65536u * 255 * 255);
  EXPECT_TRUE(refuses(StatusBadParameter, "orvBlockDotProductu8Z", bytes, 257, 256, 0, bytes, 0, nullptr));
  EXPECT_TRUE(runs("orvBlockDotProductf32Z", floats, 257, 256, 0, floats, 0, nullptr));
  EXPECT_TRUE(refuses(StatusBadParameter, "orvBlockDotProductf32Z", floats, 4, 2, 0, floats, 12, nullptr));
}

TEST(CrossProduct, OfEachPairEvenInPlace) {
  Floats a = {1, 0, 0, 1, 2, 3};
  // The first operand is also the destination, so a triple must be read whole before its first
  // component is written.
  ASSERT_TRUE(runs("orvCrossProduct3x1f32Z", a, Floats{0, 1, 0, 4, 5, 7}, a, 2, nullptr));
  EXPECT_THAT(a, ElementsAre(0, 0, 1, -1, 5, -3));
}

TEST(CrossProduct, RefusesACountWhoseTripleWraps) {
  // Three times 0x55555556 wraps to 2 in 32 bits, exactly the size of these buffers.
  Floats two(2);
  EXPECT_TRUE(refuses(StatusBadArgument, "orvCrossProduct3x1f32Z", two, two, two, 0x55555556, nullptr));
}

}  // namespace
}  // namespace orv::test
