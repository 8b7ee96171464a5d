/*
 * Checks conversions from the YCbCr layouts to packed RGB: the shared picture for each pair of
 * formats, then values that leave the byte range and pixels for which no chroma sample exists.
 */
#include "tests/color/ycbcr_formats.h"

namespace orv::test {
namespace {

const CallTable kCalls = [] {
  std::vector<Row> rows;
  forEachConversion(kYCbCrFormats, kRgbFormats, [&](auto method, auto& from, auto& to) {
    rows.push_back({method, "*C", StatusBadArgument, smallestCall(from, false, to, false)});
  });
  // A stride shorter than a row: the second row of pairs ends at 1 + 4 bytes.
  rows.push_back({"orvColorYCbCr420PseudoPlanarToRGB888u8Z",
                  "*C",
                  StatusBadArgument,
                  {room(15), room(5), 5, 3, 0, 1, room(45), 0}});
  return rows;
}();

TEST(YCbCrToRgb, ConvertsKnownColours) {
  forEachConversion(kYCbCrFormats, kRgbFormats, [](auto method, auto& from, auto& to) {
    // The rounded YCbCr of pure red comes back as 254 instead of 255. RGB565 has no such gap, as
    // both values become 31.
    expectPictureConverted(method, from, to, to.bytesPerPixel == 2 ? 0 : 1);
  });
}

TEST(YCbCrToRgb, SaturatesAndTakesAPixelWithoutChromaForGray) {
  Bytes rgb(6);
  ASSERT_TRUE(
      runs("orvColorYCbCr444PseudoPlanarToRGB888u8Z", Bytes{250, 5}, Bytes{255, 255, 0, 0}, 2, 1, 0, 0, rgb, 0));
  // The first pixel has green 250 − 0.344 · 127 − 0.714 · 127 ≈ 116, while red and blue exceed 255
  // and are cut off.
  EXPECT_THAT(rgb, ElementsAre(255, 116, 255, 0, 140, 0));
  // A width of 1 holds no whole pair, so the chroma byte is ignored and luma fills all three
  // channels.
  ASSERT_TRUE(runs("orvColorYCbCr420PseudoPlanarToRGB888u8Z", Bytes{9, 70}, Bytes{0}, 1, 2, 0, 0, rgb, 0));
  EXPECT_THAT(rgb, ElementsAre(9, 9, 9, 70, 70, 70));
}

}  // namespace
}  // namespace orv::test
