/*
 * Checks conversions among the YCbCr layouts, first on a picture whose chroma survives subsampling
 * exactly, then on a 3×3 image where the chroma samples have to be averaged.
 */
#include "tests/color/ycbcr_formats.h"

namespace orv::test {
namespace {

const CallTable kCalls = [] {
  std::vector<Row> rows;
  forEachConversion(kYCbCrFormats, kYCbCrFormats, [&](auto method, auto& from, auto& to) {
    const bool prefixed = from.pairs && to.name == "YCbCr444Planar";
    // This one conversion asks for no spare half row in its destination chroma.
    const bool spare = method != "orvColorYCbCr422PseudoPlanarToYCbCr420PseudoPlanaru8Z";
    rows.push_back({method, prefixed ? "ruvuzidoz_*C" : "*C", StatusBadArgument, smallestCall(from, true, to, spare)});
  });
  return rows;
}();

TEST(Resample, KeepsKnownColours) {
  forEachConversion(kYCbCrFormats, kYCbCrFormats,
                    [](auto method, auto& from, auto& to) { expectPictureConverted(method, from, to, 0); });
}

TEST(Resample, AveragesWhatPixelsEachSampleHas) {
  // Halves round up, and an odd last column or row averages only what it has. For 4:2:0, (10 + 20
  // + 30 + 42) / 4 = 25.5 gives 26 and (100 + 200) / 2 gives 150; for 4:2:2, each row is averaged
  // alone.
  const Bytes luma(9), chroma = {10, 20, 100, 30, 42, 200, 7, 8, 55};
  Bytes y(9), cb(4), cr(6);
  ASSERT_TRUE(
      runs("orvColorYCbCr444PlanarToYCbCr420Planaru8Z", luma, chroma, chroma, 3, 3, 0, 0, 0, y, cb, cr, 0, 0, 0));
  EXPECT_THAT(cb, ElementsAre(26, 150, 8, 55));
  ASSERT_TRUE(runs("orvColorYCbCr444PlanarToYCbCr422Planaru8Z", luma, luma, chroma, 3, 3, 0, 0, 0, y, y, cr, 0, 0, 0));
  EXPECT_THAT(cr, ElementsAre(15, 100, 36, 200, 8, 55));
}

}  // namespace
}  // namespace orv::test
