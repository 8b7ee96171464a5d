/*
 * Measures images: histograms, mean and variance of a rectangle, moments, histogram equalization
 * and histograms over a grid of cells. Expected values are small enough to work out by hand, and
 * buffers often start with other contents to show what gets written. Two kinds of failure are kept
 * apart: a call may be refused with a status, or it may run and have the kernel report a result
 * code through its last argument.
 */
#include <array>

#include "tests/support/testing.h"

namespace orv::test {
namespace {

// 27 bytes are three strides of 7 and a last row of 6, without its padding. They also make 9×3
// packed pixels.
const Value kCodes = room(27).of<uint8_t>({0, 1, 2, 3, 4});

const CallTable kCalls({
    {"orvImageIntensityHistogramZ", "*Z", StatusBadArgument, {room(30), 6, 1, 2, 4, 3, exact(256)}},
    {"orvImageIntensityHistogramZ", "*Z", StatusBadArgument, {room(1), 6, 0, 0, 4, 0, exact(256)}},
    {"orvImageIntensityStatsZ", "*Z", StatusBadArgument, {room(30), 6, 1, 2, 4, 3}},
    {"orvImageIntensityStatsZ", "*Z", StatusBadArgument, {room(0), 6, 9, 0, 4, 0}},
    {"orvImageIntensityStats_v2Z", "*C", StatusBadArgument, {room(30), 6, 1, 2, 4, 3, 0x101}},
    {"orvImageMomentsu8Z", "*Z", StatusBadArgument, {room(24), 7, 3, 8, 1}},
    {"orvImageMomentss32Z", "*Z", StatusBadArgument, {room(30), 7, 3, 40, 0}},
    {"orvImageMomentsf32Z", "*Z", StatusBadArgument, {room(21), 7, 3, 0, 0}},
    {"orvImageHistogramEqualizeu8Z", "*Z", StatusBadArgument, {room(15), 4, 3, 5, room(18), 6}},
    {"orvImageSpatialHistogramu8Z", "*Z", StatusBadArgument, {kCodes, 6, 4, 7, 4, 3, 2, room(24)}},
    {"orvImageSpatialHistogramu8_v2Z", "*Z", StatusBadArgument, {kCodes, 9, 3, 0, 300, 2, 1, room(600), 100.0f}},
});

// Its 3×2 rectangle at (1, 1) holds 2 4 4 / 255 4 1.
const Bytes kScene = {9, 9, 9, 9, 9, 2, 4, 4, 9, 255, 4, 1};

TEST(Statistics, HistogramOfARectangle) {
  // Starting from 7 shows that counts replace the old contents instead of adding to them.
  Words histogram(256, 7), expected(256);
  expected[1] = expected[2] = expected[255] = 1;
  expected[4] = 3;
  ASSERT_TRUE(runs("orvImageIntensityHistogramZ", kScene, 4, 1, 1, 3, 2, histogram));
  EXPECT_EQ(histogram, expected);
}

TEST(Statistics, MeanAndVarianceOfARectangle) {
  // The six pixels sum to 270, so the mean is 45 and the deviations are 43, three times 41, 210
  // and 44.
  constexpr float kDeviations = 43 * 43 + 3 * 41 * 41 + 210 * 210 + 44 * 44;
  float mean = 0, variance = 0;
  ASSERT_TRUE(runs("orvImageIntensityStatsZ", kScene, 4, 1, 1, 3, 2, &mean, &variance));
  EXPECT_FLOAT_EQ(mean, 45);
  EXPECT_FLOAT_EQ(variance, kDeviations / 6);
  // Estimator 0 divides by the 6 pixels, estimator 1 by 5.
  for (const int estimator : {0, 1}) {
    ASSERT_TRUE(runs("orvImageIntensityStats_v2Z", kScene, 4, 1, 1, 3, 2, &mean, &variance, estimator, nullptr));
    EXPECT_FLOAT_EQ(variance, kDeviations / (6 - estimator));
  }
  uint32_t result = 0;
  ASSERT_TRUE(runs("orvImageIntensityStats_v2Z", kScene, 4, 1, 1, 1, 1, &mean, &variance, 1, &result));
  EXPECT_EQ(result, 3) << "one pixel has no sample variance";
}

TEST(Statistics, RefusesARectangleThatLeavesTheBuffer) {
  Words histogram(256);
  // The first place ends at byte 13 of 12. In the others a 32-bit sum would wrap to something
  // small, such as UINT32_MAX + 3 to 2.
  const std::array<uint32_t, 3> kPlaces[] = {{2, 1, 3}, {UINT32_MAX, 1, 3}, {1, UINT32_MAX, 3}, {1, 1, UINT32_MAX}};
  for (const auto& [x, y, width] : kPlaces) {
    EXPECT_TRUE(refuses(StatusBadArgument, "orvImageIntensityHistogramZ", kScene, 4, x, y, width, 2, histogram));
    EXPECT_TRUE(refuses(StatusBadArgument, "orvImageIntensityStatsZ", kScene, 4, x, y, width, 2, nullptr, nullptr));
  }
  uint32_t result = 0;
  // This rectangle runs past column 4 but ends at byte 9, inside the buffer, so the call is let
  // through.
  ASSERT_TRUE(runs("orvImageIntensityStats_v2Z", kScene, 4, 2, 0, 3, 2, nullptr, nullptr, 0, &result));
  EXPECT_EQ(result, 1) << "one that only leaves its rows is the kernel's to refuse";
}

// An image with `first` at (1, 2) and `second` at (5, 10).
template <class T>
std::array<float, 18> momentsOfTwo(const char* method, T first, T second, int binary) {
  std::vector<T> image(6 * 11);
  image[2 * 6 + 1] = first;
  image[10 * 6 + 5] = second;
  std::array<float, 18> moments{};
  // The padding of nines would add mass if the stride were ignored.
  EXPECT_TRUE(runs(method, withPadding(image, 6, 7, 9), 6, 11, 7 * sizeof(T), &moments, binary));
  return moments;
}

TEST(Statistics, MomentsOfTwoMasses) {
  // The centroid of the masses 3 and 1 is (2, 4), from which they lie at (−1, −2) and (3, 6).
  const std::array<float, 18> expected = {4, 8, 16, 28, 56, 112, 128, 256, 512, 1024, 12, 24, 48, 24, 48, 96, 192, 0.5};
  EXPECT_EQ(momentsOfTwo<uint8_t>("orvImageMomentsu8Z", 3, 1, 0), expected);
  EXPECT_EQ(momentsOfTwo<float>("orvImageMomentsf32Z", 3, 1, 0), expected);

  auto negated = expected;
  // Negative masses keep the centroid and turn the sign of each sum. The last value stays 0.5, so
  // its root is of the mass's magnitude.
  for (int i = 0; i < 17; ++i) negated[i] *= -1;
  EXPECT_EQ(momentsOfTwo<int32_t>("orvImageMomentss32Z", -3, -1, 0), negated);
  // With a nonzero binary argument both pixels weigh 1, whatever their value or sign.
  EXPECT_EQ(momentsOfTwo<float>("orvImageMomentsf32Z", -0.25, 70, 2),
            momentsOfTwo<uint8_t>("orvImageMomentsu8Z", 1, 1, 0));
  // With no mass there is no centroid to divide for, and zeros come out.
  EXPECT_THAT(momentsOfTwo<uint8_t>("orvImageMomentsu8Z", 0, 0, 0), Each(0));
}

TEST(Statistics, OverlappingRowsAreRefusedOnlyWhereTheyLeaveTheBuffer) {
  // The third row starts at byte 4 and needs 4 more, so 8 bytes suffice and 7 do not.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvImageMomentsu8Z", Bytes(7), 4, 3, 2, nullptr, 0));
  EXPECT_TRUE(runs("orvImageMomentsu8Z", Bytes(8), 4, 3, 2, nullptr, 0));
}

TEST(Statistics, EqualizationSpreadsTheCumulativeHistogram) {
  Bytes dst(6);
  ASSERT_TRUE(runs("orvImageHistogramEqualizeu8Z", Bytes{50, 51, 50, 0, 60, 60, 90, 0}, 3, 2, 4, dst, 0));
  // The running counts for 50, 51, 60 and 90 are 2, 3, 5 and 6. Less the first count, over 6 − 2
  // and times 255, they give 0, 64, 191 and 255.
  EXPECT_THAT(dst, ElementsAre(0, 64, 0, 191, 191, 255));
  // A single level would make that divisor zero; the image comes out unchanged.
  ASSERT_TRUE(runs("orvImageHistogramEqualizeu8Z", Bytes(6, 40), 3, 2, 0, dst, 0));
  EXPECT_THAT(dst, Each(40));
}

TEST(Statistics, SpatialHistogramsOfUnevenCells) {
  const Bytes codes = {0, 1, 0,  //
                       1, 1, 1,  //
                       1, 7, 0};
  Floats bins(8, 9);
  ASSERT_TRUE(runs("orvImageSpatialHistogramu8Z", codes, 3, 3, 0, 2, 2, 2, bins));
  // Three pixels split into cells of 1 and 2. The last cell holds 1, 1, 7 and 0: the 7 has no bin
  // but still counts in the area, giving 0.25 and 0.5.
  EXPECT_THAT(bins, ElementsAre(1, 0, 0.5, 0.5, 0, 1, 0.25, 0.5));
  ASSERT_TRUE(runs("orvImageSpatialHistogramu8_v2Z", codes, 3, 3, 0, 2, 1, 3, bins, 6.0f, nullptr));
  // One column of three rows, each scaled to 6: the first row has two zeros and a one, hence 4 and
  // 2. The last two bins are left from the call before.
  EXPECT_THAT(bins, ElementsAre(4, 2, 0, 6, 2, 2, 0.25, 0.5));

  uint32_t result = 0;
  ASSERT_TRUE(runs("orvImageSpatialHistogramu8_v2Z", codes, 3, 3, 0, 2, 4, 1, bins, 1.0f, &result));
  EXPECT_EQ(result, 1) << "the grid is finer than the pixels";
  // 2³¹ bins times 2 cells would wrap to 0 in 32 bits.
  EXPECT_TRUE(refuses(StatusBadArgument, "orvImageSpatialHistogramu8Z", codes, 3, 3, 0, 1u << 31, 2, 1, bins));
}

}  // namespace
}  // namespace orv::test
