/*
 * Tests affine and perspective warps and a Jacobian sum. The expected images come from `warped`,
 * which evaluates a function of continuous coordinates under the same matrix as the call. The
 * source image is a clamped linear ramp, so bilinear sampling, nearest sampling and repeated edges
 * all have exact formulas to compare with. Related calls run in sequence on one destination, so
 * what an earlier call left there is part of some later expectations. The Jacobian test uses two
 * pixels, whose sums can be done by hand.
 */
#include "tests/support/testing.h"

namespace orv::test {
namespace {

const Floats kPosition = {3.25f, 2.5f}, kLinear = {0.75f, -0.25f, 0.5f, 0.625f};
const Floats kAffine = {1, 0.5f, -1.25f, 0.25f, 1.5f, -0.25f};
const Floats kProjection = {1.1f, 0.3f, -0.9f, -0.2f, 1.4f, 0.7f, 0.03f, 0.05f, 0.9f};

// Built by a function that is called once, so that rows can share their matrices. Lengths follow
// from the strides: 7·5 = 35, 13·3 = 39 for three channels, and 16·8 = 128 for the 8×8 patch. Span
// lists hold two numbers for each row.
const CallTable kCalls = [] {
  const Value position = exact(2).of(kPosition), linear = exact(4).of(kLinear), affine = exact(6).of(kAffine);
  const Value atLeast9 = room(9).of(kProjection), just9 = exact(9).of(kProjection);
  const Value spans = room(6).of<uint16_t>({0, 4, 1, 3, 2, 9});
  constexpr Status kBad = StatusBadArgument;
  return std::vector<Row>{
      {"orvTransformAffine8x8u8Z", "*_v2Z", kBad, {room(30), 6, 5, 0, position, linear, room(128), 16}},
      {"orvTransformAffineu8Z", "*_v2Z", kBad, {room(35), 6, 5, 7, position, linear, room(12), 4, 3, 0}},
      {"orvTransformAffineClippedu8Z", "*Z", kBad, {room(30), 6, 5, 0, affine, room(12), 4, 3, 0, exact(6)}},
      {"orvTransformAffineClippedu8_v2Z", "*C", kBad, {room(30), 6, 5, 0, affine, room(15), 4, 3, 5, absent(), 0x100}},
      {"orvTransformAffineClippedu8_v3Z",
       "*C",
       kBad,
       {room(35), 6, 5, 7, affine, room(12), 4, 3, 0, exact(6), 1, 0x102, 9}},
      {"orv3ChannelTransformAffineClippedBCu8Z", "*Z", kBad, {room(90), 6, 5, 0, affine, room(36), 4, 3, 0, exact(6)}},
      {"orvJacobianSE2f32Z",
       "*Z",
       kBad,
       {room(15), spans, room(15), room(15), room(15), 4, 3, 5, exact(9), exact(3), exact(1)}},
      // A stride shorter than a row: the last row reaches beyond stride·height.
      {"orvJacobianSE2f32Z",
       "*Z",
       kBad,
       {room(8), spans, room(8), room(8), room(8), 4, 3, 2, exact(9), exact(3), exact(1)}},
      {"orvWarpPerspectiveu8Z", "*Z", kBad, {room(30), 6, 5, room(12), 4, 3, atLeast9}},
      {"orvWarpPerspectiveu8_v2Z", "*Z", kBad, {room(35), 6, 5, 7, room(15), 4, 3, 5, atLeast9}},
      {"orvWarpPerspectiveu8_v3Z", "*Z", kBad, {room(30), 6, 5, 0, room(12), 4, 3, 0, atLeast9, 0x101}},
      {"orvWarpPerspectiveu8_v4Z", "*Z", kBad, {room(30), 6, 5, 0, room(12), 4, 3, 0, atLeast9, 0, 0x101, 9}},
      {"orv3ChannelWarpPerspectiveu8Z", "*Z", kBad, {room(90), 6, 5, room(36), 4, 3, just9}},
      {"orv3ChannelWarpPerspectiveu8_v2Z", "*Z", kBad, {room(90), 6, 5, 0, room(39), 4, 3, 13, just9}},
      {"orv2PlaneWarpPerspectiveu8Z",
       "*Z",
       kBad,
       {room(30), room(35), 6, 5, 0, 7, room(15), room(12), 4, 3, 5, 0, atLeast9}},
  };
}();

// The source is a 6×5 ramp, whose value between its pixels is known without interpolating.
double ramp(double x, double y) { return 10 + 8 * std::clamp(x, 0.0, 5.0) + 32 * std::clamp(y, 0.0, 4.0); }
// Halves go up, so 0.5 belongs to pixel 1.
double nearestOfRamp(double x, double y) { return ramp(std::floor(x + 0.5), std::floor(y + 0.5)); }
const Bytes kRamp = imageOf(6, 5, ramp);

// The image that `source` gives under a 3×3 or 2×3 matrix.
Bytes warped(int width, int height, const Floats& m, auto source) {
  return imageOf(width, height, [&](double x, double y) {
    const double depth = m.size() == 9 ? m[6] * x + m[7] * y + m[8] : 1;
    return std::round(source((m[0] * x + m[1] * y + m[2]) / depth, (m[3] * x + m[4] * y + m[5]) / depth));
  });
}

Bytes inThreeChannels(const Bytes& gray) {
  // The offsets survive interpolation unchanged, so a warped colour image equals the warped gray
  // one with the same offsets.
  return imageOf(3, gray.size(), [&](int channel, int i) { return gray[i] + 20 * channel; });
}

TEST(Warp, PatchesAreCentredOnTheirPosition) {
  Bytes square(64), patch(4 * 2);
  ASSERT_TRUE(runs("orvTransformAffine8x8u8Z", kRamp, 6, 5, 0, kPosition, kLinear, square, 0, nullptr));
  // The middle of 8×8 pixels is (3.5, 3.5), and it must fall on the position. The third column is
  // therefore 3.25 − (0.75 − 0.25)·3.5 = 1.5 and 2.5 − (0.5 + 0.625)·3.5 = −1.4375.
  EXPECT_EQ(square, warped(8, 8, {0.75f, -0.25f, 1.5f, 0.5f, 0.625f, -1.4375f}, ramp));
  ASSERT_TRUE(runs("orvTransformAffineu8Z", kRamp, 6, 5, 0, kPosition, kLinear, patch, 3, 2, 4, nullptr));
  // Here the middle is (1, 0.5), which gives 3.25 − 0.75 + 0.125 = 2.625. The fourth byte of each
  // row is padding and stays 0.
  EXPECT_EQ(patch, withPadding(warped(3, 2, {0.75f, -0.25f, 2.625f, 0.5f, 0.625f, 1.6875f}, ramp), 3, 4, 0));
}

TEST(Warp, ClippingReportsSpansAndLeavesTheRestUnlessABorderIsGiven) {
  const auto clipped = [](auto source) {
    return warped(8, 4, kAffine,
                  [=](double x, double y) { return x < 0 || x > 5 || y < 0 || y > 4 ? 1 : source(x, y); });
  };
  Bytes dst(8 * 4, 1);
  Words spans(8, 99);
  ASSERT_TRUE(runs("orvTransformAffineClippedu8Z", kRamp, 6, 5, 0, kAffine, dst, 8, 4, 0, spans));
  EXPECT_EQ(dst, clipped(ramp));
  // Each row has its first column and the one after its last. In row 0 the source x is x − 1.25,
  // which is within 0 to 5 for columns 2 to 6. In row 3 the source y starts at 4.25, past the last
  // row, so the span is empty.
  EXPECT_THAT(spans, ElementsAre(2, 7, 1, 6, 1, 6, 0, 0));
  ASSERT_TRUE(runs("orvTransformAffineClippedu8_v2Z", kRamp, 6, 5, 0, kAffine, dst, 8, 4, 0, nullptr, 0, nullptr));
  EXPECT_EQ(dst, clipped(nearestOfRamp));
  ASSERT_TRUE(runs("orvTransformAffineClippedu8_v3Z", kRamp, 6, 5, 0, kAffine, dst, 8, 4, 0, spans, 1, 0, 0, nullptr));
  // With a border the whole destination is written, but the spans still tell which part came from
  // inside.
  EXPECT_EQ(dst, warped(8, 4, kAffine, ramp));
  EXPECT_THAT(spans, ElementsAre(2, 7, 1, 6, 1, 6, 0, 0));

  const Floats nowhere(6, NAN);
  // NAN fails each comparison, so these coordinates must be taken as outside and not as inside by
  // default.
  ASSERT_TRUE(runs("orvTransformAffineClippedu8_v3Z", kRamp, 6, 5, 0, nowhere, dst, 8, 4, 0, spans, 1, 1, 7, nullptr));
  EXPECT_THAT(dst, Each(7));
  EXPECT_THAT(spans, Each(0));
}

TEST(Warp, ClipsThreeChannels) {
  // A shift by half a pixel averages neighbours, (40 + 200)/2 = 120. The last position, 4.5, is
  // outside and keeps what the destination held.
  const Bytes line = inThreeChannels({40, 40, 200, 40, 40}), expected = inThreeChannels({40, 120, 120, 40, 0});
  const char* method = "orv3ChannelTransformAffineClippedBCu8Z";
  Bytes row = inThreeChannels(Bytes(5)), column = row;
  Words span(2);
  ASSERT_TRUE(runs(method, line, 5, 1, 0, Floats{1, 0, 0.5f, 0, 1, 0}, row, 5, 1, 0, span));
  EXPECT_EQ(row, expected);
  EXPECT_THAT(span, ElementsAre(0, 4));
  // The same shift along y, on an image one pixel wide and without a span list.
  ASSERT_TRUE(runs(method, line, 1, 5, 0, Floats{1, 0, 0, 0, 1, 0.5f}, column, 1, 5, 0, nullptr));
  EXPECT_EQ(column, expected);
}

TEST(Warp, PerspectiveInEveryRevision) {
  const Bytes expected = warped(7, 4, kProjection, ramp);
  // The arguments come by reference and include `dst` itself, so the resizing in the first line
  // must come before the call, which then sees the new buffer.
  const auto expectWarp = [](const char* method, const Bytes& wanted, Bytes& dst, auto&&... arguments) {
    dst.assign(wanted.size(), 0);
    ASSERT_TRUE(runs(method, arguments...));
    EXPECT_EQ(dst, wanted) << method;
  };
  const Bytes padded = withPadding(kRamp, 6, 9, 0), colour = inThreeChannels(kRamp);
  const Bytes framed = warped(7, 4, kProjection, [](double x, double y) {
    // With nearest sampling a pixel reaches half a step to each side, so the border begins at −0.5
    // and at 5.5 or 4.5.
    return x < -0.5 || x >= 5.5 || y < -0.5 || y >= 4.5 ? 7 : nearestOfRamp(x, y);
  });
  Bytes dst, second(expected.size());
  expectWarp("orvWarpPerspectiveu8Z", expected, dst, kRamp, 6, 5, dst, 7, 4, kProjection);
  expectWarp("orvWarpPerspectiveu8_v2Z", withPadding(expected, 7, 8, 0), dst, padded, 6, 5, 9, dst, 7, 4, 8,
             kProjection);
  expectWarp("orvWarpPerspectiveu8_v3Z", warped(7, 4, kProjection, nearestOfRamp), dst, kRamp, 6, 5, 0, dst, 7, 4, 0,
             kProjection, 0, nullptr);
  expectWarp("orvWarpPerspectiveu8_v4Z", framed, dst, kRamp, 6, 5, 0, dst, 7, 4, 0, kProjection, 0, 1, 7, nullptr);
  // A matrix of zeros makes the coordinates 0/0, which must give the border value.
  expectWarp("orvWarpPerspectiveu8_v4Z", Bytes(4, 7), dst, kRamp, 6, 5, 0, dst, 2, 2, 0, Floats(9), 1, 1, 7, nullptr);
  expectWarp("orv3ChannelWarpPerspectiveu8Z", inThreeChannels(expected), dst, colour, 6, 5, dst, 7, 4, kProjection);
  expectWarp("orv3ChannelWarpPerspectiveu8_v2Z", inThreeChannels(expected), dst, colour, 6, 5, 0, dst, 7, 4, 0,
             kProjection);

  // The second plane runs the other way, so swapped planes would show.
  const auto negative = [](double x, double y) { return 255 - ramp(x, y); };
  expectWarp("orv2PlaneWarpPerspectiveu8Z", withPadding(expected, 7, 8, 0), dst, padded, imageOf(6, 5, negative), 6, 5,
             9, 0, dst, second, 7, 4, 8, 0, kProjection, nullptr);
  EXPECT_EQ(second, warped(7, 4, kProjection, negative));
}

// The spans hold (0, 0) and (2, 2), which are (−1, −1) and (1, 1) from the centre. There J is (1, 2, −1) and (−3, 4,
// 7), and e is 5 and −2.
TEST(Warp, JacobianSumsOverSpansClippedToTheImage) {
  const auto image = []<class T>(T first, int last) {
    // Pixels outside the spans differ from the chosen two, as does the fourth column, which is
    // padding. Reading one of them would change the sums.
    std::vector<T> pixels(4 * 3, T(first + 50));
    pixels[0] = first;
    pixels[4 * 2 + 2] = last;
    return pixels;
  };
  // One pair of first and end column for each row: row 0 has column 0, row 1 is empty because it
  // ends before it starts, and row 2 is cut from 65535 to the width of 3.
  const std::vector<uint16_t> spans = {0, 1, 2, 1, 2, 65535};
  // The 99s show that the sums replace the old contents and are not added to them.
  Floats jtj(9, 99), jte(3, 99), error(1, 99);
  uint32_t count = 0;
  ASSERT_TRUE(runs("orvJacobianSE2f32Z", image(uint8_t{15}, 8), spans, image(uint8_t{10}, 10), image(int16_t{1}, -3),
                   image(int16_t{2}, 4), 3, 3, 4, jtj, jte, error, &count));
  // The first entry is 1·1 + (−3)·(−3) = 10 and the last (−1)² + 7² = 50. Below, 1·5 + (−3)·(−2) =
  // 11, and the error is 5² + (−2)² = 29.
  EXPECT_THAT(jtj, ElementsAre(10, -10, -22, -10, 20, 26, -22, 26, 50));
  EXPECT_THAT(jte, ElementsAre(11, 2, -19));
  EXPECT_THAT(error, ElementsAre(29));
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace orv::test
