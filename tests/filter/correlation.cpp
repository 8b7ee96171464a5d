/*
 * Checks correlation and convolution, with full and separable taps, against the reference
 * correlated. Separable taps are first multiplied out by outerProduct, and convolution is
 * expressed as correlation with the taps reversed by backwards. Small images with hand-worked sums
 * then pin down border types, mirrored taps, the valid region and saturation. The last test covers
 * sizes that are zero or whose product wraps.
 */
#include "tests/filter/windows.h"
#include "tests/support/testing.h"

namespace orv::test {
namespace {

// The last row shows how the counts arise. A 5x4 image at a pitch of 6 shorts ends at 3 · 6 + 5 =
// 23, and 3x2 taps at a pitch of 4 end at 4 + 3 = 7. The taps fit at 3x3 positions, which at a
// pitch of 4 ints end at 2 · 4 + 3 = 11.
const CallTable kCalls({
    {"orvFilterCorrSepNxNs16Z", "*Z", StatusBadArgument, {any(3), 5, room(14), 4, 3, 10, exact(15), room(12), 0}},
    {"orvFilterCorrSep9x9s16Z", "*_v2Z", StatusBadArgument, {exact(9), room(14), 4, 3, 10, room(12), room(12), 0}},
    {"orvFilterCorrSep11x11s16Z", "*_v2Z", StatusBadArgument, {exact(12), room(12), 4, 3, 0, room(12), room(14), 10}},
    {"orvFilterCorrSep13x13s16Z", "*_v2Z", StatusBadArgument, {exact(13), room(12), 4, 3, 0, room(12), room(12), 0}},
    {"orvFilterCorrSep15x15s16Z", "*_v2Z", StatusBadArgument, {exact(16), room(12), 4, 3, 0, room(12), room(12), 0}},
    {"orvFilterCorrSep17x17s16Z", "*_v2Z", StatusBadArgument, {exact(17), room(12), 4, 3, 0, room(12), room(12), 0}},
    {"orvFilterCorr3x3s8Z", "*_v2Z", StatusBadArgument, {exact(9), room(14), 4, 3, 5, room(12), 0}},
    {"orvFilterCorrNxNu8Z", "*", StatusBadArgument, {exact(9), 3, 7, room(12), 4, 3, 0, room(14), 5}},
    {"orvFilterCorrNxNu8s16Z", "*", StatusBadArgument, {exact(4), 2, 255, room(12), 4, 3, 0, room(14), 10}},
    {"orvFilterCorrNxNu8f32Z", "*", StatusBadArgument, {exact(9), 3, room(12), 4, 3, 0, room(14), 20}},
    {"orvFilterConvolveMxNu8Z", "*", StatusBadArgument, {exact(6), 3, 2, 9, room(14), 4, 3, 5, room(12), 0, 0x101, 9}},
    {"orvFilterConvolveMxNu8s16Z", "*", StatusBadArgument, {exact(5), 1, 5, 2, room(12), 4, 3, 0, room(14), 10, 2, 0}},
    {"orvFilterCorrSepMxNu8Z", "*Z", StatusBadArgument, {room(3), 3, room(5), 5, 8, room(14), 4, 3, 5, room(12), 0}},
    {"orvFilterConvSepMxNs16Z",
     "*Z",
     StatusBadArgument,
     {room(12), 4, 3, 0, room(3), 3, 0x101, room(2), 2, 0x102, room(14), 10, 0x101, 9, 0x101}},
    {"orvConvValids16Z", "*Z", StatusBadArgument, {room(23), 5, 4, 12, room(7), 3, 2, 8, room(11), 16}},
});

// Reversing a row-major list flips it along both axes at once, which is what separates convolution
// from correlation.
template <class T>
std::vector<T> backwards(const std::vector<T>& taps) {
  return {taps.rbegin(), taps.rend()};
}

TEST(Correlation, SeparableUsesTheTapsNamed) {
  // One pass adds up to at most 17 · 9 · 90 = 13770, so the 16-bit tmp can hold it. With larger
  // ranges a clipped first pass could differ from the reference, which sums once.
  const Shorts src = noise<int16_t>(19 * 18, 1, -90, 90), all = noise<int16_t>(17, 2, -9, 9);
  const auto first = [&](int count) { return Shorts(all.begin(), all.begin() + count); };
  Shorts tmp(src.size()), dst(src.size());
  const auto expectTaps = [&](int count) {
    EXPECT_EQ(dst, correlated<int16_t>(src, 19, outerProduct(first(count), first(count)), count)) << count;
  };
  // The 11 and 15 tap filters are handed one tap more than they use, and the reference leaves that
  // tap out.
  for (const auto& [count, length] : {std::pair{9, 9}, {11, 12}, {13, 13}, {15, 16}, {17, 17}}) {
    const std::string size = std::to_string(count);
    ASSERT_TRUE(runs("orvFilterCorrSep" + size + "x" + size + "s16Z", first(length), src, 19, 18, 0, tmp, dst, 0));
    expectTaps(count);
  }
  // All seven taps count here, whatever the 5 passed beside them says.
  ASSERT_TRUE(runs("orvFilterCorrSepNxNs16Z", first(7), 5, src, 19, 18, 0, tmp, dst, 0));
  expectTaps(7);
}

TEST(Correlation, AgreesWithItsDefinitionAtAnyShift) {
  const Bytes src = noise(7 * 5);
  const auto taps = noise<int8_t>(16, 2, -6, 9);
  const std::vector<int8_t> mask = {0, -1, 0, -2, 3, 0, 0, 0, 1}, across = {1, -2, 5}, down = {3, 1};
  Bytes bytes(src.size());
  Shorts shorts(src.size());
  // The sum is scaled by 2^-shift, so 4 divides by 16 and -2 multiplies by 4. At 127 everything
  // rounds to 0, and at -128 any sum other than 0 saturates.
  for (const int shift : {0, 4, -2, 127, -128}) {
    SCOPED_TRACE(shift);
    const double scale = std::ldexp(1, -shift);
    ASSERT_TRUE(runs("orvFilterCorrNxNu8Z", taps, 4, shift, src, 7, 5, 0, bytes, 0, nullptr));
    EXPECT_EQ(bytes, correlated<uint8_t>(src, 7, taps, 4, scale));
    ASSERT_TRUE(runs("orvFilterCorrNxNu8s16Z", taps, 4, shift, src, 7, 5, 0, shorts, 0, nullptr));
    EXPECT_EQ(shorts, correlated<int16_t>(src, 7, taps, 4, scale));
    ASSERT_TRUE(runs("orvFilterCorrSepMxNu8Z", across, 3, down, 2, shift, src, 7, 5, 0, bytes, 0, nullptr));
    EXPECT_EQ(bytes, correlated<uint8_t>(src, 7, outerProduct(across, down), 3, scale));
  }
  ASSERT_TRUE(runs("orvFilterCorr3x3s8Z", mask, src, 7, 5, 0, bytes, 0));
  EXPECT_EQ(bytes, correlated<uint8_t>(src, 7, mask, 3));

  // These taps are multiples of 1/8 and the pixels are bytes, so float sums are exact in any order
  // and can be compared with EXPECT_EQ.
  const Floats reals = {0.5, -0.25, 0, 1, 2, 0.125, -3, 0, 0.75};
  Floats floats(src.size());
  ASSERT_TRUE(runs("orvFilterCorrNxNu8f32Z", reals, 3, src, 7, 5, 0, floats, 0, nullptr));
  EXPECT_EQ(floats, correlated<float>(src, 7, reals, 3));
}

TEST(Correlation, SeparableSumsMayOutgrowAWord) {
  const Bytes white(4, 255);
  // Side 22 sums to 2022113280, just under 2^31, and scales to 60.26. Side 23 reaches 2210119680,
  // which would turn negative in a signed 32-bit sum, and scales to 65.87.
  for (const auto& [side, expected] : {std::pair{22, 60}, {23, 66}}) {  // side² · 128² · 255 / 2^25
    const std::vector<int8_t> taps(side, INT8_MIN);
    Bytes dst(4);
    ASSERT_TRUE(runs("orvFilterCorrSepMxNu8Z", taps, side, taps, side, 25, white, 2, 2, 0, dst, 0, nullptr));
    EXPECT_THAT(dst, Each(expected));
  }
}

TEST(Convolution, ImpulseResponseIsTheTaps) {
  // The 4 cancels the shift by 2, so the taps come out unscaled and in their own order;
  // correlation would return them reversed.
  const Bytes impulse = imageOf(5, 3, [](int x, int y) { return x == 2 && y == 1 ? 4 : 0; });
  const Shorts taps = noise<int16_t>(15, 1, 0, 255);
  Bytes bytes(15);
  Shorts shorts(15);
  ASSERT_TRUE(runs("orvFilterConvolveMxNu8Z", taps, 5, 3, 2, impulse, 5, 3, 0, bytes, 0, 0, 0, nullptr));
  EXPECT_THAT(bytes, testing::ElementsAreArray(taps));
  ASSERT_TRUE(runs("orvFilterConvolveMxNu8s16Z", taps, 5, 3, 2, impulse, 5, 3, 0, shorts, 0, 0, 0, nullptr));
  EXPECT_EQ(shorts, taps);
}

TEST(Convolution, EachBorderType) {
  const Bytes src = {1, 2, 3};
  const Shorts taps = {1, 10, 100}, one = {1};
  // Decimal digits show which pixel met which tap. The first output is 1 · 2 + 10 · 1 + 100 ·
  // left, where left is 1 repeated, the constant 7, or 2 mirrored, giving 112, 712 and 212.
  const Shorts kExpected[] = {{112, 123, 233}, {712, 123, 237}, {212, 123, 232}};
  for (const int type : {0, 1, 2}) {
    Shorts whole(3), separate(3);
    ASSERT_TRUE(runs("orvFilterConvolveMxNu8s16Z", taps, 3, 1, 0, src, 3, 1, 0, whole, 0, type, 7, nullptr));
    ASSERT_TRUE(runs("orvFilterConvSepMxNs16Z", src, 1, 3, 0, one, 1, 0, taps, 3, 0, separate, 0, type, 7, 0, nullptr));
    EXPECT_EQ(whole, kExpected[type]);
    EXPECT_EQ(separate, kExpected[type]);
  }
}

TEST(Convolution, MirrorsTapsAndKeepsToTheRegion) {
  const Bytes src = noise(8 * 5);
  const Shorts across = {1, 2, 3, 9, 9}, down = {4, 0, 9};
  // Mode 1 mirrors the leading taps and mode 2 mirrors them negated, so the trailing 9s must have
  // no effect. With region 1, pixels whose 5x3 window leaves the image keep 77.
  const Shorts whole = correlated<int16_t>(src, 8, backwards(outerProduct<int>({1, 2, 3, 2, 1}, {4, 0, -4})), 5);
  for (const int region : {0, 1}) {
    Shorts dst(src.size(), 77);
    ASSERT_TRUE(runs("orvFilterConvSepMxNs16Z", src, 8, 5, 0, across, 5, 1, down, 3, 2, dst, 0, 0, 0, region, nullptr));
    EXPECT_EQ(dst, imageOf<int16_t>(8, 5, [&](int x, int y) {
                return region == 0 || (x >= 2 && x < 6 && y >= 1 && y < 4) ? whole[y * 8 + x] : 77;
              }));
  }
}

TEST(Convolution, OfTheValidRegion) {
  std::vector<int32_t> dst(2, 7);
  const Shorts image = {1, 2, 3, 4, 5, 6}, taps = {1, 10, 100, -1000}, lowest(6, INT16_MIN);
  ASSERT_TRUE(runs("orvConvValids16Z", taps, 2, 2, 0, image, 3, 2, 0, dst, 0));
  EXPECT_THAT(dst, Each(7)) << "taps larger than the image";
  ASSERT_TRUE(runs("orvConvValids16Z", image, 3, 2, 0, taps, 2, 2, 0, dst, 0));
  EXPECT_THAT(dst, ElementsAre(5 + 40 + 200 - 1000, 6 + 50 + 300 - 2000));
  // A single product is 2^30, so four of them make 2^32 and have to saturate.
  ASSERT_TRUE(runs("orvConvValids16Z", lowest, 3, 2, 0, lowest, 2, 2, 0, dst, 0));
  EXPECT_THAT(dst, Each(INT32_MAX));
}

TEST(Correlation, RefusesEmptyAndWrappingSizes) {
  Bytes image(12), taps(9), none;
  EXPECT_TRUE(refuses(StatusBadArgument, "orvFilterCorr3x3s8Z", taps, image, 4, 0, 0, image, 0));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvFilterCorr3x3s8Z", taps, image, 4, 1, 0, none, 0));
  // Here (65537 - 1) · 65536 is 2^32, which wraps to 0 in 32 bits and would seem to fit any
  // buffer. The 65536 x 65536 taps below wrap in the same way and would match an empty list.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvFilterCorr3x3s8Z", taps, image, 0, 65537, 65536, image, 1));
  EXPECT_TRUE(refuses(StatusBadArgument, "orvFilterCorrNxNu8Z", none, 65536, 0, image, 4, 3, 0, image, 0, nullptr));
  EXPECT_TRUE(
      refuses(StatusBadArgument, "orvFilterCorrSepMxNu8Z", taps, 3, taps, 0, 0, image, 4, 3, 0, image, 0, nullptr));
}

}  // namespace
}  // namespace orv::test
