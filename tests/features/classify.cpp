/*
 * Checks two ways of describing and classifying data: local binary patterns, which compare a pixel
 * with neighbours on a circle, and a two-class support vector machine. Expected codes and sums are
 * worked out from small inputs. Separate tests cover sizes at which 32-bit arithmetic or a check
 * of stride times rows would accept too much.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

Value floats(uint32_t length) { return exact(length).of<float>({0.5f, -1, 2, 0.25f, 3}); }

// The pattern image loses the radius on each side: 6×5 with radius 1 leaves 4 · 3 = 12 codes, and
// 7×6 with radius 2 leaves two rows at stride 4.
const CallTable kCalls({
    {"orvGLBPu8Z", "*C", StatusBadParameter, {room(35), 6, 5, 7, 1, 8, room(12), 0}},
    {"orvGLBPu8Z", "*C", StatusBadParameter, {room(42), 7, 6, 0, 2, 5, room(8), 4}},
    {"orvSVMPredict2Classf32Z",
     "*C",
     StatusBadArgument,
     {0x102, 2.f, 0.5f, 1.f, floats(8), 3, 2, 16, floats(2), 1.f, floats(15), 5, 0, exact(5)}},
});

TEST(BinaryPatterns, ComparesNeighboursOnACircle) {
  // The top right corner is brighter than the middle, but the circle passes inside it, where the image is darker.
  const Bytes corner = {0, 0, 110, 100, 100, 0, 255, 101, 255};
  Bytes code(1);
  ASSERT_TRUE(runs("orvGLBPu8Z", corner, 3, 3, 0, 1, 8, code, 0, nullptr));
  // The diagonal neighbour is interpolated to about 64, not 110. The left neighbour equals the
  // middle, 100, and still sets its bit.
  EXPECT_EQ(code[0], 0b11110000);

  // Only what lies two pixels to the right of and above (3, 2) is darker than it.
  const Bytes spots = imageOf(6, 5, [](int x, int y) { return (x == 5 && y == 2) || (x == 3 && y == 0) ? 0 : 9; });
  Bytes codes(2);
  ASSERT_TRUE(runs("orvGLBPu8Z", spots, 6, 5, 0, 2, 4, codes, 0, nullptr));
  EXPECT_THAT(codes, ElementsAre(0b1111, 0b1100));
}

TEST(BinaryPatterns, RefusesACircleWiderThanTheImage) {
  Bytes image(64);
  EXPECT_TRUE(refuses(StatusBadParameter, "orvGLBPu8Z", image, 3, 8, 0, 2, 8, image, 4, nullptr));
  EXPECT_TRUE(refuses(StatusBadParameter, "orvGLBPu8Z", image, 8, 3, 0, 2, 8, image, 0, nullptr));
  // Twice this radius is 2 in 32 bits, which would seem to fit into 8 pixels.
  EXPECT_TRUE(refuses(StatusBadParameter, "orvGLBPu8Z", image, 8, 8, 0, 0x80000001, 8, image, 0, nullptr));
}

TEST(Svm, EachKernelType) {
  // The supports are (1, 2) and (0, −1), with 99 as padding that the stride of 12 bytes skips.
  const Floats supports = {1, 2, 99, 0, -1, 99}, weights = {2, -3}, vectors = {3, 1, 0, 0};
  // The dot products are 5, −1 and 0, 0; the squared distances 5, 13 and 5, 1.
  const std::pair<double, double> kSums[] = {
      {13, 0},
      {2 * 3.5 * 3.5 * 3.5 - 3 * 0.125, -1},
      {2 * std::exp(-2.5) - 3 * std::exp(-6.5), 2 * std::exp(-2.5) - 3 * std::exp(-0.5)},
      {2 * std::tanh(3.5) - 3 * std::tanh(0.5), -std::tanh(1)}};
  for (int type = 0; type <= 4; ++type) {
    Floats confidence(2);
    uint32_t result = 9;
    // After the type come the degree 3, the factor 0.5 and the constant 1. The polynomial for the
    // first vector thus uses 0.5 · 5 + 1 = 3.5 and 0.5 · −1 + 1 = 0.5.
    ASSERT_TRUE(runs("orvSVMPredict2Classf32Z", type, 3.f, 0.5f, 1.f, supports, 2, 2, 12, weights, 0.25f, vectors, 2, 0,
                     confidence, &result));
    // Types 0 to 3 are known; 4 makes the kernel report 1.
    ASSERT_EQ(result, type == 4);
    if (result != 0) continue;
    EXPECT_NEAR(confidence[0], kSums[type].first - 0.25, 1e-5) << type;
    EXPECT_NEAR(confidence[1], kSums[type].second - 0.25, 1e-5) << type;
  }
}

TEST(Svm, RefusesALastRowThatLeavesItsBuffer) {
  Floats two(2), four(4);
  // Stride times rows is 8 bytes, just the buffer, but the second row of two floats ends at byte
  // 12.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvSVMPredict2Classf32Z", 0, 0.f, 0.f, 0.f, two, 2, 2, 4, two, 0.f, four, 2,
                      0, two, nullptr));
}

}  // namespace
}  // namespace orv::test
