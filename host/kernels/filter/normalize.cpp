/*
 * Measures each pixel against the mean of its patch and, if asked, divides by the patch's standard
 * deviation. boxSums gathers a Moments per patch, and normalized() turns each into an output
 * pixel.
 */
#include "kernels/filter/normalize.h"

#include "host/kernels/box.h"

namespace orv {
namespace {

// Mean and variance both follow from these two sums, so one run of boxSums serves either mode.
struct Moments {
  double sum = 0, squares = 0;

  Moments() = default;
  explicit Moments(double pixel) : sum(pixel), squares(pixel * pixel) {}

  friend Moments operator+(Moments a, Moments b) {
    a.sum += b.sum;
    a.squares += b.squares;
    return a;
  }
};

template <class T>
void normalize(const T* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t patchWidth,
               uint32_t patchHeight, uint32_t useStdDev, T* dst, uint32_t dstStride) {
  // Integers have no room for signs or fractions: two deviations above the mean becomes 128 + 2 *
  // 32 = 192.
  constexpr double kZero = std::floating_point<T> ? 0 : 128, kOneDeviation = std::floating_point<T> ? 1 : 32;
  const Image in(src, width, height, srcStride);
  const Image out(dst, width, height, dstStride);
  const double area = double(patchWidth) * patchHeight;
  const auto normalized = [=](T pixel, Moments patch) {
    const double mean = patch.sum / area;
    if (!useStdDev) return saturate<T>(kZero + (pixel - mean));
    const double variance = patch.squares / area - square(mean);
    // A flat patch has zero variance, or slightly less after rounding, and would break the root or
    // the division.
    return saturate<T>(variance <= 0 ? kZero : kZero + kOneDeviation * (pixel - mean) / std::sqrt(variance));
  };
  boxSums<Moments>(in, patchWidth, patchHeight, [&](int y, const Moments* patches) {
    std::transform(in.row(y), in.row(y) + width, patches, out.row(y), normalized);
  });
}

}  // namespace

ORV_KERNEL(orvNormalizeLocalBoxu8, normalize<uint8_t>);
ORV_KERNEL(orvNormalizeLocalBoxf32, normalize<float>);

}  // namespace orv
