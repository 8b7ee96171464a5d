/*
 * Measures the intensities of an image through histograms, mean and variance, and moments, and
 * equalizes its contrast. All but the moments first reduce the pixels to a Histogram and then work
 * from its counts, so the later steps do not depend on the number of pixels. Moments also need
 * positions, so momentsAbout walks the pixels itself.
 */
#include "kernels/arith/statistics.h"

#include <array>

#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

using Histogram = std::array<uint32_t, kIntensityBins>;

Histogram histogramOf(Image<const uint8_t> image) {
  Histogram counts{};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.at(x, y)];
  }
  return counts;
}

Image<const uint8_t> rectangleOf(const uint8_t* src, uint32_t srcWidth, uint32_t x, uint32_t y, uint32_t width,
                                 uint32_t height) {
  // The source's height is not passed in, so the image is taken to end with the rectangle's last
  // row. The sum is 64-bit because y + height could wrap in 32 bits.
  return Image(src, srcWidth, uint64_t{y} + height).part(x, y, width, height);
}

void intensityHistogram(const uint8_t* src, uint32_t srcWidth, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
                        uint32_t* histogram) {
  std::fill_n(histogram, kIntensityBins, 0);  // What a refusal leaves.
  const Histogram counts = histogramOf(rectangleOf(src, srcWidth, x, y, width, height));
  std::copy(counts.begin(), counts.end(), histogram);
}

void intensityStats(const uint8_t* src, uint32_t srcWidth, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
                    float* mean, float* variance, VarianceEstimator estimator = VarianceEstimator::Population) {
  require(estimator <= VarianceEstimator::Sample);
  const Image rectangle = rectangleOf(src, srcWidth, x, y, width, height);
  // The comparison subtracts 1 for a sample and 0 for a population. Pixels 1 and 3 have squared
  // deviations adding up to 2, so the variance is 2 as a sample and 1 as a population. A single
  // pixel leaves a sample divisor of 0, which is refused.
  const size_t divisor = rectangle.area() - (estimator == VarianceEstimator::Sample);
  require(divisor > 0, KernelNoSolution);
  const Histogram counts = histogramOf(rectangle);
  double sum = 0, deviations = 0;
  for (uint32_t value = 0; value < kIntensityBins; ++value) sum += double(value) * counts[value];
  const double average = sum / rectangle.area();
  for (uint32_t value = 0; value < kIntensityBins; ++value) deviations += square(value - average) * counts[value];
  *mean = average;
  *variance = deviations / divisor;
}

// Element [p][q] is the moment of order p in x and q in y.
template <class T>
auto momentsAbout(double originX, double originY, Image<const T> image, bool binary) {
  constexpr int kOrders = 4;
  std::array<std::array<double, kOrders>, kOrders> moments{};
  const auto addPowers = [](std::array<double, kOrders>& sums, double weight, double base) {
    // Adds the weight times the powers 0 to 3 of the base, as the exchange yields the old weight
    // while multiplying it for the next sum. Weight 2 and base 3 add 2, 6, 18 and 54.
    for (double& sum : sums) sum += std::exchange(weight, weight * base);
  };
  for (int y = 0; y < image.height(); ++y) {
    std::array<double, kOrders> ofRow{};
    for (int x = 0; x < image.width(); ++x) {
      const double pixel = image.at(x, y);
      // In binary mode every nonzero pixel weighs 1, a negative one too.
      addPowers(ofRow, binary ? pixel != 0 : pixel, x - originX);
    }
    // All pixels of a row share y, so the powers of y are applied once to the row's four sums
    // instead of to each pixel.
    for (int p = 0; p < kOrders; ++p) addPowers(moments[p], ofRow[p], y - originY);
  }
  return moments;
}

// The central moments take a second pass: deriving them from the others would cancel most of their digits.
template <class T>
void imageMoments(const T* src, uint32_t width, uint32_t height, uint32_t stride, Moments* moments, uint8_t binary) {
  const Image image(src, width, height, stride);
  const auto m = momentsAbout(0, 0, image, binary);
  const double mass = m[0][0];
  // Without mass there is no centroid to divide out, so the plain moments serve as the central
  // ones. Signed pixels can cancel to zero mass even when the image is not blank.
  const auto mu = mass == 0 ? m : momentsAbout(m[1][0] / mass, m[0][1] / mass, image, binary);
  *moments = {.m00 = float(mass),
              .m10 = float(m[1][0]),
              .m01 = float(m[0][1]),
              .m20 = float(m[2][0]),
              .m11 = float(m[1][1]),
              .m02 = float(m[0][2]),
              .m30 = float(m[3][0]),
              .m21 = float(m[2][1]),
              .m12 = float(m[1][2]),
              .m03 = float(m[0][3]),
              .mu20 = float(mu[2][0]),
              .mu11 = float(mu[1][1]),
              .mu02 = float(mu[0][2]),
              .mu30 = float(mu[3][0]),
              .mu21 = float(mu[2][1]),
              .mu12 = float(mu[1][2]),
              .mu03 = float(mu[0][3]),
              .inv_sqrt_m00 = mass == 0 ? 0 : float(1 / std::sqrt(std::abs(mass)))};
}

void equalize(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
              uint32_t dstStride) {
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  const Histogram counts = histogramOf(in);
  uint32_t darkest = 0;
  while (darkest + 1 < kIntensityBins && counts[darkest] == 0) ++darkest;
  const size_t brighter = in.area() - counts[darkest];
  // With a single intensity there is nothing to spread out, and the division below would be by
  // zero.
  if (brighter == 0) return copyImage(in, out);

  std::array<uint8_t, kIntensityBins> levels{};
  double passed = 0;
  for (uint32_t value = darkest + 1; value < kIntensityBins; ++value) {
    passed += counts[value];
    // The level is the share of the brighter pixels passed so far, so the darkest intensity maps
    // to 0 and the brightest to 255. With 2 pixels at 10, 1 at 20 and 3 at 30, `brighter` is 4,
    // and 20 gets 255 * 1 / 4 = 63.75 before conversion.
    levels[value] = saturate<uint8_t>(255 * passed / brighter);
  }
  const auto levelOf = [&](uint8_t value) { return levels[value]; };
  mapPixels(out, levelOf, in);
}

void spatialHistogram(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t numPatterns,
                      uint32_t columns, uint32_t rows, float* histogram, float factor = 1) {
  const Image image(src, width, height, stride);
  // No more cells than pixels along either side means that each cell holds at least one pixel, so
  // its area can be divided by.
  require(numPatterns > 0 && columns > 0 && rows > 0 && columns <= width && rows <= height);
  for (int64_t row = 0; row < rows; ++row) {
    // Neighbouring cells share a bound, so they cover the image without gap or overlap. A height
    // of 10 in 3 rows is cut at 0, 3, 6 and 10.
    const int64_t top = row * height / rows, bottom = (row + 1) * height / rows;
    for (int64_t column = 0; column < columns; ++column) {
      const int64_t left = column * width / columns, right = (column + 1) * width / columns;
      const Image cell = image.part(left, top, right - left, bottom - top);
      const Histogram counts = histogramOf(cell);
      // Cells follow one another row by row, each with numPatterns entries. Entries past the last
      // intensity are 0, while pixels of numPatterns or above still count in the area.
      for (uint32_t bin = 0; bin < numPatterns; ++bin) {
        *histogram++ = bin < kIntensityBins ? double(factor) * counts[bin] / cell.area() : 0;
      }
    }
  }
}

}  // namespace

ORV_KERNEL(orvImageIntensityHistogram, intensityHistogram);
ORV_KERNEL(orvImageIntensityStats, intensityStats);
ORV_KERNEL(orvImageIntensityStats_v2, intensityStats);

ORV_KERNEL(orvImageMomentsu8, imageMoments);
ORV_KERNEL(orvImageMomentss32, imageMoments);
ORV_KERNEL(orvImageMomentsf32, imageMoments);

ORV_KERNEL(orvImageHistogramEqualizeu8, equalize);
ORV_KERNEL(orvImageSpatialHistogramu8, spatialHistogram);
ORV_KERNEL(orvImageSpatialHistogramu8_v2, spatialHistogram);

}  // namespace orv
