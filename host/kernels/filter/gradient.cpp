/*
 * Takes horizontal and vertical gradients with one of three operators, picked at compile time.
 * derive() fills one plane for one axis. planar() points it straight at the caller's two planes,
 * while interleaved() runs it into scratch and then packs the interior as pairs of dx and dy.
 */
#include "kernels/filter/gradient.h"

#include <functional>

#include "host/kernels/sobel.h"

namespace orv {
namespace {

enum Operator { Difference, Sobel, Scharr };

template <Operator kOperator, class S, class D>
void derive(Image<S> src, Axis axis, Image<D> dst) {
  if constexpr (kOperator == Sobel) {
    sobel(src, axis, dst);
  } else {
    // The plain difference smooths with 0, 1, 0, which ignores the neighbouring lines, so it can
    // share the separable path with Scharr.
    constexpr auto kSmooth = kOperator == Scharr ? std::array{3, 10, 3} : std::array{0, 1, 0};
    constexpr auto kDerive = derivativeTaps<3>();
    // The taps along x come first and those along y second, so the two swap places with the axis.
    // std::identity leaves the sums unscaled.
    filterSeparable<int16_t>(src, axis == Axis::X ? kDerive : kSmooth, axis == Axis::X ? kSmooth : kDerive, {}, dst,
                             std::identity());
  }
}

template <Operator kOperator, class D, class S = uint8_t>
void planar(const S* src, uint32_t width, uint32_t height, uint32_t srcStride, D* dx, D* dy, uint32_t dxyStride) {
  const Image in(src, width, height, srcStride);
  derive<kOperator>(in, Axis::X, Image(dx, width, height, dxyStride));
  derive<kOperator>(in, Axis::Y, Image(dy, width, height, dxyStride));
}

template <Operator kOperator, class D>
void interleaved(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, D* gradients,
                 uint32_t gradientStride) {
  // The outer ring gets no output, so a 5×4 source yields 3×2 pairs. Without this check the
  // unsigned subtractions below could reach zero or wrap.
  require(width > 2 && height > 2);
  const Image in(src, width, height, srcStride);
  // The width counts values, two to a pair, not pixels.
  const Image out(gradients, 2 * (width - 2), height - 2, gradientStride);
  const ScratchImage<int16_t> dx(width, height), dy(width, height);
  derive<kOperator>(in, Axis::X, dx);
  derive<kOperator>(in, Axis::Y, dy);
  for (int y = 0; y < out.height(); ++y) {
    // Starting at column 1 of row y + 1 skips the ring: the first pair comes from source pixel (1,
    // 1).
    const int16_t *across = &dx.at(1, y + 1), *down = &dy.at(1, y + 1);
    D* pairs = out.row(y);
    for (int x = 0, count = width - 2; x < count; ++x) {
      pairs[2 * x] = across[x];
      pairs[2 * x + 1] = down[x];
    }
  }
}

}  // namespace

ORV_KERNEL(orvImageGradientPlanars16_v2, planar<Difference, int16_t>);
ORV_KERNEL(orvImageGradientPlanarf32_v2, planar<Difference, float>);
ORV_KERNEL(orvImageGradientSobelPlanars8_v2, planar<Sobel, int8_t>);
ORV_KERNEL(orvImageGradientSobelPlanars16_v2, planar<Sobel, int16_t>);
ORV_KERNEL(orvImageGradientSobelPlanars16_v3, planar<Sobel, int16_t>);
ORV_KERNEL(orvImageGradientSobelPlanarf32_v2, planar<Sobel, float>);
ORV_KERNEL(orvImageGradientSobelPlanarf32f32_v2, planar<Sobel, float, float>);

ORV_KERNEL(orvImageGradientInterleaveds16_v2, interleaved<Difference, int16_t>);
ORV_KERNEL(orvImageGradientInterleavedf32_v2, interleaved<Difference, float>);
ORV_KERNEL(orvImageGradientSobelInterleaveds16_v2, interleaved<Sobel, int16_t>);
ORV_KERNEL(orvImageGradientSobelInterleaveds16_v3, interleaved<Sobel, int16_t>);
ORV_KERNEL(orvImageGradientSobelInterleavedf32_v2, interleaved<Sobel, float>);
ORV_KERNEL(orvImageGradientScharrInterleaveds16, interleaved<Scharr, int16_t>);

}  // namespace orv
