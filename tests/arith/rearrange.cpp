/*
 * Transposes, flips and rotates one 2-row image of numbered pixels and compares the result with
 * the expected order of those numbers. A shared helper pads source and destination differently, so
 * that a mixed-up stride or a write into the padding shows. The remaining cases deal with unknown
 * directions, flips that also change their source, and a rotation code above one byte.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// Transposing and quarter turns swap the sides: 5×3 pixels become rows of 3, and at a stride of 4
// the five rows take room(20). A half turn keeps three rows, hence room(18) at a stride of 6.
const CallTable kCalls({
    {"orvTransposeu8Z", "*C", StatusBadParameter, {room(15), 5, 3, 0, room(20), 4}},
    {"orvTransposeu16Z", "*C", StatusBadParameter, {room(18), 5, 3, 12, room(15), 6}},
    {"orvTransposef32Z", "*C", StatusBadParameter, {room(15), 5, 3, 0, room(15), 0}},
    {"orvTransposeRGB888u8Z", "*Z", StatusBadParameter, {room(24), 4, 2, 0, room(28), 7}},
    {"orvFlipu8Z", "*C", StatusBadParameter, {room(15), 5, 3, 0, room(18), 6, 0, 0}},
    {"orvFlipu16Z", "*C", StatusBadParameter, {room(18), 5, 3, 12, room(15), 0, 1, 1}},
    {"orvFlipRGB888u8Z", "*Z", StatusBadParameter, {room(26), 4, 2, 13, room(24), 0, 0x102, 0}},
    {"orvRotateImageu8Z", "*Z", StatusBadParameter, {room(15), 5, 3, 0, room(20), 4, 0}},
    {"orvRotateImageu8Z", "*Z", StatusBadParameter, {room(15), 5, 3, 0, room(18), 6, 1}},
    {"orvRotateImageInterleavedu8Z", "*Z", StatusBadParameter, {room(33), 5, 3, 11, room(35), 7, 2}},
});

// Pixel n has the channels n, n + 10 and n + 20.
template <class T>
std::vector<T> pixels(const std::vector<int>& numbers, int channels) {
  // The channels serve as the width and the pixels as the rows, which interleaves them: pixel 1
  // with three channels is 1, 11, 21.
  return imageOf<T>(channels, numbers.size(), [&](int channel, int i) { return numbers[i] + 10 * channel; });
}

// Rearranges the image 1 2 3 / 4 5 6 into padded rows of `width` pixels.
template <class T>
void expectOrder(const char* method, int channels, int width, const std::vector<int>& order, auto... more) {
  // Pitches count elements here and become bytes only in the call. One spare element in the source
  // and two in the destination keep the two apart.
  const int srcPitch = 3 * channels + 1, dstPitch = width * channels + 2;
  const auto src = withPadding(pixels<T>({1, 2, 3, 4, 5, 6}, channels), 3 * channels, srcPitch, 88);
  const auto expected = withPadding(pixels<T>(order, channels), width * channels, dstPitch, 99);
  // Filled with the padding value of the expected image, so comparing the buffers also proves the
  // padding untouched.
  std::vector<T> dst(expected.size(), 99);
  ASSERT_TRUE(runs(method, src, 3, 2, srcPitch * sizeof(T), dst, dstPitch * sizeof(T), more...));
  EXPECT_EQ(dst, expected) << method;
}

TEST(Rearrange, Transposes) {
  const std::vector order = {1, 4, 2, 5, 3, 6};
  expectOrder<uint8_t>("orvTransposeu8Z", 1, 2, order);
  expectOrder<uint16_t>("orvTransposeu16Z", 1, 2, order);
  expectOrder<float>("orvTransposef32Z", 1, 2, order);
  expectOrder<uint8_t>("orvTransposeRGB888u8Z", 3, 2, order, nullptr);
}

TEST(Rearrange, Flips) {
  // Direction 0 mirrors each row, 1 reverses the order of the rows, and 2 does both.
  const std::vector<int> kOrders[] = {{3, 2, 1, 6, 5, 4}, {4, 5, 6, 1, 2, 3}, {6, 5, 4, 3, 2, 1}};
  for (int dir = 0; dir < 3; ++dir) {
    expectOrder<uint8_t>("orvFlipu8Z", 1, 3, kOrders[dir], dir, 0);
    expectOrder<uint16_t>("orvFlipu16Z", 1, 3, kOrders[dir], dir, 2);
    expectOrder<uint8_t>("orvFlipRGB888u8Z", 3, 3, kOrders[dir], dir, 0, nullptr);
  }
}

TEST(Rearrange, RotatesClockwise) {
  // Codes 0, 1 and 2 stand for 90, 180 and 270 degrees. After the first, the left column 1, 4
  // becomes the top row 4, 1.
  const std::vector<int> kOrders[] = {{4, 1, 5, 2, 6, 3}, {6, 5, 4, 3, 2, 1}, {3, 6, 2, 5, 1, 4}};
  for (int degree = 0; degree < 3; ++degree) {
    // Only the half turn keeps rows of three pixels.
    const int width = degree == 1 ? 3 : 2;
    expectOrder<uint8_t>("orvRotateImageu8Z", 1, width, kOrders[degree], degree, nullptr);
    expectOrder<uint8_t>("orvRotateImageInterleavedu8Z", 2, width, kOrders[degree], degree, nullptr);
  }
}

// The calls go through, but the kernel reports 1 and writes nothing.
TEST(Rearrange, KernelsRefuseAnUnknownDirection) {
  const Bytes src(3, 1);
  Bytes dst(3);
  uint32_t flipped = 0, turnedTooFar = 0, notTurned = 0;
  ASSERT_TRUE(runs("orvFlipRGB888u8Z", src, 1, 1, 0, dst, 0, 3, 0, &flipped));
  ASSERT_TRUE(runs("orvRotateImageu8Z", src, 1, 1, 0, dst, 0, 3, &turnedTooFar));
  ASSERT_TRUE(runs("orvRotateImageu8Z", src, 1, 1, 0, dst, 0, 255, &notTurned));
  EXPECT_THAT((Words{flipped, turnedTooFar, notTurned}), Each(1));
  EXPECT_THAT(dst, Each(0));
}

TEST(Rearrange, AFlipInPlaceNeedsTheDestinationsLayoutInTheSource) {
  std::vector<uint16_t> src = {1, 2, 3, 4}, dst(6, 9);
  // Two rows three elements apart end at element 5, but the source holds four.
  EXPECT_TRUE(refuses(StatusBadParameter, "orvFlipu16Z", src, 2, 2, 0, dst, 6, 2, 1));
  src.push_back(7);
  ASSERT_TRUE(runs("orvFlipu16Z", src, 2, 2, 0, dst, 6, 2, 1));
  // The flipped pixels land at the destination's stride. Index 2 lies between the rows and keeps
  // the source's 3, which reaches the destination as well, while its sixth element stays 9.
  EXPECT_THAT(src, ElementsAre(4, 3, 3, 2, 1));
  EXPECT_THAT(dst, ElementsAre(4, 3, 3, 2, 1, 9));
}

TEST(Rearrange, Degree257MustFitBothShapes) {
  // The result is a half turn, three rows of one pixel, yet the stride must also hold a row of
  // three. A stride of 4 ends at byte 9 of 8 and 2 is too short for three pixels, so only 3
  // passes.
  const Bytes src = {1, 2, 3};
  Bytes dst(8);
  EXPECT_TRUE(refuses(StatusBadParameter, "orvRotateImageu8Z", src, 1, 3, 0, dst, 4, 257, nullptr));
  EXPECT_TRUE(refuses(StatusBadParameter, "orvRotateImageu8Z", src, 1, 3, 0, dst, 2, 257, nullptr));
  ASSERT_TRUE(runs("orvRotateImageu8Z", src, 1, 3, 0, dst, 3, 257, nullptr));
  EXPECT_THAT(dst, ElementsAre(3, 0, 0, 2, 0, 0, 1, 0));
}

}  // namespace
}  // namespace orv::test
