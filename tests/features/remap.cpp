/*
 * Samples a 2×2 image at six hand-picked points and compares the results with values worked out by
 * hand for two interpolations and three border types. The same points serve the one-channel and
 * four-channel calls. Further tests send coordinates that no integer can hold and a map stride
 * that cuts through a float.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

Value map(uint32_t length) { return room(length).of<float>({0.5f, 1.25f, -3, 2, 9.5f}); }

// Map strides are in bytes: 16 makes four floats a row and 8 for two rows. With a stride of 4 the
// second row starts at float 1 and needs three, so 4 floats are required.
const CallTable kCalls({
    {"orvRemapRGBA8888NNu8Z", "*Z", StatusBadArgument, {room(48), 4, 3, 0, room(24), 3, 2, 0, map(6), map(6), 0}},
    {"orvRemapRGBA8888BLu8Z", "*Z", StatusBadArgument, {room(51), 4, 3, 17, room(26), 3, 2, 13, map(8), map(8), 16}},
    {"orvRemapu8Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(6), 3, 2, 0, map(6), map(6), 0, 0x101}},
    // A stride shorter than a row: the maps' last row reaches beyond stride·height.
    {"orvRemapu8_v2Z", "*Z", StatusBadArgument, {room(12), 4, 3, 0, room(6), 3, 2, 0, map(4), map(4), 4, 0, 0x102, 9}},
});

// Two rows of three points, with one word of padding.
const Floats kXs = {0, 0.25f, 1, 99, 0.75f, -0.25f, 2, 99}, kYs = {0, 0, 0.75f, 99, 0.25f, 1, 0, 99};
const Bytes kSrc = {0, 80, 160, 48};
// The third point, (1, 0.75), is nearest to the 48 and blends to 80·¼ + 48·¾ = 56. The last two
// points lie outside and take the edge pixels, 160 and 80.
const Bytes kNearest = {0, 0, 48, 80, 160, 80}, kBilinear = {0, 20, 56, 64, 160, 80};

TEST(Remap, EachInterpolationAndBorderType) {
  Bytes dst(6);
  ASSERT_TRUE(runs("orvRemapu8Z", kSrc, 2, 2, 0, dst, 3, 2, 0, kXs, kYs, 16, 0, nullptr));
  EXPECT_EQ(dst, kNearest);
  ASSERT_TRUE(runs("orvRemapu8Z", kSrc, 2, 2, 0, dst, 3, 2, 0, kXs, kYs, 16, 1, nullptr));
  EXPECT_EQ(dst, kBilinear);
  ASSERT_TRUE(runs("orvRemapu8_v2Z", kSrc, 2, 2, 0, dst, 3, 2, 0, kXs, kYs, 16, 1, 1, 200, nullptr));
  // Border type 1 blends with the given 200: the point (−0.25, 1) gives 160·¾ + 200·¼ = 170, and
  // (2, 0) is wholly outside.
  EXPECT_THAT(dst, ElementsAre(0, 20, 56, 64, 170, 200));
  ASSERT_TRUE(runs("orvRemapu8_v2Z", kSrc, 2, 2, 0, dst, 3, 2, 0, kXs, kYs, 16, 1, 2, 200, nullptr));
  // Border type 2 wraps around: column −1 is column 1, so 160·¾ + 48·¼ = 132, and column 2 is
  // column 0.
  EXPECT_THAT(dst, ElementsAre(0, 20, 56, 64, 132, 0));

  uint32_t result = 0;
  ASSERT_TRUE(runs("orvRemapu8Z", kSrc, 2, 2, 0, dst, 3, 2, 0, kXs, kYs, 16, 2, &result));
  EXPECT_EQ(result, 1) << "area interpolation is for scaling only";
}

TEST(Remap, KeepsFourChannelsApart) {
  const auto rgba = [](const Bytes& gray) {
    // A constant offset passes through interpolation unchanged, so the expected image is the gray
    // one with the same offsets. The largest value, 160 + 60, still fits a byte.
    return imageOf(4, gray.size(), [&](int channel, int i) { return gray[i] + 20 * channel; });
  };
  Bytes dst(24);
  ASSERT_TRUE(runs("orvRemapRGBA8888NNu8Z", rgba(kSrc), 2, 2, 0, dst, 3, 2, 0, kXs, kYs, 16));
  EXPECT_EQ(dst, rgba(kNearest));
  ASSERT_TRUE(runs("orvRemapRGBA8888BLu8Z", rgba(kSrc), 2, 2, 0, dst, 3, 2, 0, kXs, kYs, 16));
  EXPECT_EQ(dst, rgba(kBilinear));
}

TEST(Remap, WildCoordinatesLieOutside) {
  // Converting these to a 32-bit int is undefined in C++, so they must be sorted out as floats.
  // The border value 7 occurs nowhere in the source.
  const Floats wild = {NAN, INFINITY, -INFINITY, 3e9f, -1e30f}, zeros(5);
  for (const int interpolation : {0, 1}) {
    Bytes dst(5);
    ASSERT_TRUE(runs("orvRemapu8_v2Z", kSrc, 2, 2, 0, dst, 5, 1, 0, wild, zeros, 0, interpolation, 1, 7, nullptr));
    EXPECT_THAT(dst, Each(7));
  }
}

TEST(Remap, RefusesAMapStrideThatSplitsAFloat) {
  Bytes dst(6);
  // A stride of 2 bytes would start the second row in the middle of a float.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvRemapu8Z", kSrc, 2, 2, 0, dst, 3, 2, 0, kXs, kYs, 2, 0, nullptr));
}

}  // namespace
}  // namespace orv::test
