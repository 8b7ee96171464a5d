/*
 * Runs gradient kernels that write either two planes, `dx` and `dy`, or one plane of pairs. The
 * planar body wants both outputs at the source's size. The interleaved bodies expect an output two
 * columns and two rows smaller, with two elements a pixel, and look at it twice: by the size rule
 * in `requiredFor` and by the real extent in `interiorPairs`.
 */
#include "kernels/filter/gradient.h"

#include "frame/wrapper.h"
#include "ops/filter/zero_test.h"

namespace orv {
namespace {

template <class S, class D>
Status planar(const Wrapper& w, PlanarGradientKernel<D, S>* kernel, In<S> src, uint32_t width, uint32_t height,
              uint32_t srcStride, InOut<D> dx, InOut<D> dy, uint32_t dxyStride) {
  // Neither gradient is optional here.
  if (anyNull(src, dx, dy)) return w.badArgument();
  if (!holds(plane(src, width, height, srcStride))) return w.badArgument();
  if (!holds(plane(dx, width, height, dxyStride))) return w.badArgument();
  if (!holds(plane(dy, width, height, dxyStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, width, height, srcStride, dx.data, dy.data, dxyStride); });
}

// A 10 by 8 source has 8 by 6 pairs, so 6 rows of 16 elements.
template <class D>
Plane<D> interiorPairs(InOut<D> gradients, Count width, Count height, uint32_t stride) {
  return plane(gradients, (width - 2) * 2, height - 2, stride);
}

// What the size rules ask for. To them a side below 2 has a vast interior, where to the kernel it has none.
template <class D>
Count requiredFor(InOut<D> gradients, uint32_t width, uint32_t height, uint32_t stride) {
  // The 2 comes off in 32 bits, before the widening to `Count`: a width of 1 wraps to 4294967295
  // and asks for 8589934590 elements in a packed row. With a stride given, the width drops out and
  // only the height's wrap counts.
  return plane(gradients, Count(width - 2) * 2, height - 2, stride).padded();
}

template <class D>
Status interleaved(const Wrapper& w, InterleavedGradientKernel<D>* kernel, In<uint8_t> src, uint32_t width,
                   uint32_t height, uint32_t srcStride, InOut<D> gradients, uint32_t stride) {
  const Count required = requiredFor(gradients, width, height, stride);
  if (anyNull(src, gradients)) return w.badArgument();
  if (!holds(plane(src, width, height, srcStride))) return w.badArgument();
  // Both measures must fit. For 10 by 8 in int16_t with a stride of 40 bytes, the rule asks for 20
  // * 6 = 120 elements, while the reach ends at 20 * 5 + 16 = 116.
  if (!holds(interiorPairs(gradients, width, height, stride), required)) return w.badArgument();
  return w.run([&] { kernel(src.data, width, height, srcStride, gradients.data, stride); });
}

// Takes no stride of 0 for packed rows.
Status interleavedWithStrides(const Wrapper& w, InterleavedGradientKernel<float>* kernel, In<uint8_t> src,
                              uint32_t width, uint32_t height, uint32_t srcStride, InOut<float> gradients,
                              uint32_t stride) {
  if (anyNull(src, gradients)) return w.badArgument();
  // Only the reach has to fit, so the last row needs no padding: 100 by 10 with a stride of 128
  // takes 1252 bytes, not 1280.
  if (srcStride == 0 || !coversNonEmpty(plane(src, width, height, srcStride))) return w.badArgument();
  // The rule's count is only tested for being a non-zero word and is not held against the buffer;
  // a height of 2 gives 0 and is refused here.
  if (stride == 0 || !isNonZeroWord(requiredFor(gradients, width, height, stride))) return w.badArgument();
  if (!covers(interiorPairs(gradients, width, height, stride))) return w.badArgument();
  return w.run([&] { kernel(src.data, width, height, srcStride, gradients.data, stride); });
}

}  // namespace

ORV_WRAP(orvImageGradientPlanars16Z, KernelWithZ, planar, orvImageGradientPlanars16_v2);
ORV_WRAP(orvImageGradientPlanarf32Z, Method, planar, orvImageGradientPlanarf32_v2);
ORV_WRAP(orvImageGradientSobelPlanars8Z, KernelWithZ, planar, orvImageGradientSobelPlanars8_v2);
ORV_WRAP(orvImageGradientSobelPlanars16Z, KernelWithZ, planar, orvImageGradientSobelPlanars16_v2);
ORV_WRAP(orvImageGradientSobelPlanars16_v3Z, KernelWithZ, planar, orvImageGradientSobelPlanars16_v3);
ORV_WRAP(orvImageGradientSobelPlanarf32Z, KernelWithZ, planar, orvImageGradientSobelPlanarf32_v2);
ORV_WRAP(orvImageGradientSobelPlanarf32f32Z, KernelWithZ, planar, orvImageGradientSobelPlanarf32f32_v2);

ORV_WRAP(orvImageGradientInterleaveds16Z, KernelWithZ, interleaved, orvImageGradientInterleaveds16_v2);
ORV_WRAP(orvImageGradientInterleavedf32Z, Method, interleavedWithStrides, orvImageGradientInterleavedf32_v2);
ORV_WRAP(orvImageGradientSobelInterleaveds16Z, KernelWithZ, interleaved, orvImageGradientSobelInterleaveds16_v2);
ORV_WRAP(orvImageGradientSobelInterleaveds16_v3Z, KernelWithZ, interleaved, orvImageGradientSobelInterleaveds16_v3);
ORV_WRAP(orvImageGradientSobelInterleavedf32Z, KernelWithZ, interleaved, orvImageGradientSobelInterleavedf32_v2);
ORV_WRAP(orvImageGradientScharrInterleaveds16Z, KernelWithZ, interleaved, orvImageGradientScharrInterleaveds16);

}  // namespace orv
