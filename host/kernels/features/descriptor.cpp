/*
 * Prepares and summarises descriptors of small image patches. One kernel cuts a turned patch out
 * of a larger region, in the size that the next one reads, and that one sums the patch's gradients
 * by cell and direction into a vector of bytes. The last works on float descriptors instead, and
 * finds the mean and variance of each element over a chosen set of them.
 */
#include "kernels/features/descriptor.h"

#include <numbers>

#include "host/kernels/features/distance.h"
#include "host/kernels/sampler.h"
#include "host/kernels/sobel.h"

namespace orv {
namespace {

void copyRotated(const uint8_t* region, uint8_t* patch, int32_t degrees) {
  constexpr int kRegionMiddle = kRotatedRegionSide / 2, kReach = kDescribedSide / 2;
  const Sampler sample(Image(region, kRotatedRegionSide, kRotatedRegionSide));
  // The remainder keeps its sign, so -450 degrees turns the patch as -90 does. At 90 degrees, the
  // patch's pixel one to the right of its middle comes from one row below the region's middle.
  const double angle = degrees % 360 * std::numbers::pi / 180, cosine = std::cos(angle), sine = std::sin(angle);
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) {
      *patch++ =
          saturate<uint8_t>(sample(kRegionMiddle + cosine * x - sine * y, kRegionMiddle + sine * x + cosine * y));
    }
  }
}

void describePatch(const uint8_t* patch, int8_t* descriptor, uint32_t* normSq) {
  constexpr int kCellSide = 5, kCellsAcross = 3, kDirections = 4;
  *normSq = 0;
  const Gradients<int16_t> gradients(Image(patch, kDescribedSide, kDescribedSide));
  std::array<double, kDescriptorLength> sums{};
  for (int y = 0; y < kCellsAcross * kCellSide; ++y) {
    for (int x = 0; x < kCellsAcross * kCellSide; ++x) {
      // Nine cells of four sums each. Pixel (7, 12) falls in column 1 and row 2 of the cells, so
      // its sums start at (2 * 3 + 1) * 4 = 28.
      double* cell = &sums[(y / kCellSide * kCellsAcross + x / kCellSide) * kDirections];
      // The + 1 passes over the patch's first row and column, whose gradients would need pixels
      // from outside it.
      const int dx = gradients.dx.at(x + 1, y + 1), dy = gradients.dy.at(x + 1, y + 1);
      // Rises and falls are summed apart, so they do not cancel out. A difference of 0 adds
      // nothing to either sum.
      cell[dx > 0 ? 0 : 2] += std::abs(dx);
      cell[dy > 0 ? 1 : 3] += std::abs(dy);
    }
  }
  const double length = std::sqrt(dotProductOf(sums.data(), sums.data(), sums.size()));
  // A patch without gradients has no direction and would lead to a division by 0.
  require(length > 0, KernelNoSolution);
  for (const double sum : sums) {
    // The squared norm is summed from these bytes, not from the exact values, so it agrees with
    // what is stored.
    const int8_t value = saturate<int8_t>(INT8_MAX * sum / length);
    *descriptor++ = value;
    *normSq += square(value);
  }
}

void sampledMeanAndVar(const float* src, uint32_t first, uint32_t last, const int32_t* vind, float* means, float* vars,
                       float*) {
  require(first <= last);
  // The range includes `last`, so with first <= last there is at least one sample to divide by.
  const std::vector<int32_t> samples(vind + first, vind + last + 1);
  require(*std::min_element(samples.begin(), samples.end()) >= 0);
  for (uint32_t element = 0; element < kDescriptorLength; ++element) {
    const auto meanOf = [&](auto function) {
      double sum = 0;
      for (const size_t sample : samples) sum += function(src[sample * kDescriptorLength + element]);
      return sum / samples.size();
    };
    const double mean = meanOf([](double value) { return value; });
    // The divisor is the number of samples, not one less, so a single sample has a variance of 0.
    vars[element] = meanOf([mean](double value) { return square(value - mean); });
    means[element] = mean;
  }
}

}  // namespace

ORV_KERNEL(orvCopyRotated17x17u8, copyRotated);
ORV_KERNEL(orvDescriptor17x17u8To36s8, describePatch);
ORV_KERNEL(orvDescriptorSampledMeanAndVar36f32, sampledMeanAndVar);

}  // namespace orv
