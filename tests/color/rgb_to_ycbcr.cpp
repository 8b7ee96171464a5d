/*
 * Checks conversions from packed RGB to the YCbCr layouts. The shared picture covers each pair of
 * formats with exact results, a small hand-computed image pins down how chroma is averaged, and a
 * round trip through 4:4:4 bounds the rounding error.
 */
#include "tests/color/ycbcr_formats.h"

namespace orv::test {
namespace {

const CallTable kCalls = [] {
  std::vector<Row> rows;
  forEachConversion(kRgbFormats, kYCbCrFormats, [&](auto method, auto& from, auto& to) {
    rows.push_back({method, "*C", StatusBadArgument, smallestCall(from, false, to, true)});
  });
  // Without any rows, the spare half row is still asked for.
  rows.push_back(
      {"orvColorRGB565ToYCbCr420PseudoPlanaru8Z", "*C", StatusBadArgument, {room(0), 8, 0, 0, room(0), room(4), 0, 0}});
  return rows;
}();

TEST(RgbToYCbCr, ConvertsKnownColours) {
  forEachConversion(kRgbFormats, kYCbCrFormats,
                    [](auto method, auto& from, auto& to) { expectPictureConverted(method, from, to, 0); });
}

// Red, green, blue; (66, 130, 206), white, black; red, green, white: the swatches, whose chroma means end in halves.
TEST(RgbToYCbCr, AveragesChromaIntoPairs) {
  const Bytes rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 66, 130, 206, 255, 255,
                     255, 0, 0, 0, 255, 0, 0, 0, 255, 0,  255, 255, 255};
  // Three pixels hold only one whole pair, so the third byte of each chroma row must keep its 1.
  Bytes y(9), pairs(9, 1);
  ASSERT_TRUE(runs("orvColorRGB888ToYCbCr420PseudoPlanaru8Z", rgb, 3, 3, 0, y, pairs, 0, 0));
  EXPECT_THAT(y, ElementsAre(76, 150, 29, 120, 255, 0, 76, 150, 255));
  // The first Cb is (85 + 44 + 177 + 128) / 4 = 108.5, rounded up to 109. The last row has no
  // partner below and averages two pixels: 64.5 gives 65.
  EXPECT_THAT(pairs, ElementsAre(109, 124, 1, 65, 138, 1, 1, 1, 1));
  ASSERT_TRUE(runs("orvColorRGB888ToYCbCr422PseudoPlanaru8Z", rgb, 3, 3, 0, y, pairs, 0, 0));
  // Now each row stands alone: the second has Cb (177 + 128) / 2 = 152.5, so 153.
  EXPECT_THAT(pairs, ElementsAre(65, 138, 1, 153, 109, 1, 65, 138, 1));
}

TEST(RgbToYCbCr, ComesBackWithinRounding) {
  const Bytes rgb = noise(3 * 33 * 7);
  Bytes y(33 * 7), pairs(2 * y.size()), back(rgb.size());
  ASSERT_TRUE(runs("orvColorRGB888ToYCbCr444PseudoPlanaru8Z", rgb, 33, 7, 0, y, pairs, 0, 0));
  ASSERT_TRUE(runs("orvColorYCbCr444PseudoPlanarToRGB888u8Z", y, pairs, 33, 7, 0, 0, back, 0));
  EXPECT_THAT(back, Pointwise(FloatNear(1), rgb));
}

}  // namespace
}  // namespace orv::test
