/*
 * Checks conversions from RGB to gray, YCrCb, HSV and Lab against values worked out for a few
 * colours, since each has its own scaling into bytes. Rows with padding appear in the call table.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const CallTable kCalls({
    {"orvColorRGB888toYCrCbu8Z", "*_v2Z", StatusBadArgument, {room(20), 3, 2, 10, room(18), 0}},
    {"orvColorRGB888ToGrayu8Z", "*Z", StatusBadArgument, {room(18), 3, 2, 0, room(6), 0}},
    {"orvColorRGBA8888ToLABu8Z", "*C", StatusBadArgument, {room(24), 3, 2, 0, room(24), 0}},
    {"orvColorRGB888ToHSV888u8Z", "*C", StatusBadArgument, {room(18), 3, 2, 0, room(22), 11}},
});

const Bytes kColors = {255, 0, 0, 0, 255, 0, 0, 0, 255, 200, 100, 150, 90, 90, 90};

TEST(Spaces, GrayAndYCrCb) {
  Bytes gray(5), ycrcb(15);
  ASSERT_TRUE(runs("orvColorRGB888ToGrayu8Z", kColors, 5, 1, 0, gray, 0));
  EXPECT_THAT(gray, ElementsAre(76, 150, 29, 136, 90));
  ASSERT_TRUE(runs("orvColorRGB888toYCrCbu8Z", kColors, 1, 5, 0, ycrcb, 0));
  // Cr is stored before Cb: red gives 76, 255, 85.
  EXPECT_THAT(ycrcb, ElementsAre(76, 255, 85, 150, 21, 44, 29, 107, 255, 136, 174, 136, 90, 128, 128));
  // Two pixels take 6 bytes, so a stride of 5 is too short on either side.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvColorRGB888toYCrCbu8Z", kColors, 2, 1, 5, ycrcb, 0));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvColorRGB888toYCrCbu8Z", kColors, 2, 1, 0, ycrcb, 5));
}

TEST(Spaces, Hsv) {
  Bytes hsv(15);
  ASSERT_TRUE(runs("orvColorRGB888ToHSV888u8Z", kColors, 5, 1, 0, hsv, 0, nullptr));
  // Hue maps 360° to 255: the fourth colour has 330°, so 233.75 rounds to 234. Its saturation is
  // 100 / 200 · 255 = 127.5, rounded up. Gray has no hue and gets 0.
  EXPECT_THAT(hsv, ElementsAre(0, 255, 255, 85, 255, 255, 170, 255, 255, 234, 128, 200, 0, 0, 90));
}

// sRGB red is (53.24, 80.09, 67.20), blue (32.30, 79.19, -107.86), and the gray 119 has a lightness of 50.03.
TEST(Spaces, Lab) {
  Bytes lab(12);
  ASSERT_TRUE(runs("orvColorRGBA8888ToLABu8Z", Bytes{255, 0, 0, 1, 0, 0, 255, 2, 119, 119, 119, 3}, 3, 1, 0, lab, 0));
  // Lightness is scaled by 2.55, and a and b are shifted by 128: red gives 135.8, 208.1 and 195.2.
  // Alpha passes through.
  EXPECT_THAT(lab, ElementsAre(136, 208, 195, 1, 82, 207, 20, 2, 128, 128, 128, 3));
}

}  // namespace
}  // namespace orv::test
