/*
 * Runs edge and derivative kernels after checking the source, the destination and the optional
 * gradient planes. The three bodies here differ in which outputs may be missing and in how
 * strictly the gradient buffers are measured; kernels that give a single image use `filterImage`
 * instead. A null gradient address skips that plane's test and reaches the kernel as null.
 */
#include "kernels/filter/edges.h"

#include "ops/filter/plain.h"

namespace orv {
namespace {

Status canny(const Wrapper& w, CannyKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
             uint32_t srcStride, uint8_t kernelSize, uint32_t low, uint32_t high, uint32_t normType, InOut<uint8_t> dst,
             uint32_t dstStride, InOut<int16_t> dx, InOut<int16_t> dy, uint32_t gradStride, uint32_t* funcResult) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(plane(src, width, height, srcStride))) return w.badArgument();
  if (!holds(plane(dst, width, height, dstStride))) return w.badArgument();
  if (kernelSize != 3 && kernelSize != 5 && kernelSize != 7) return w.badArgument();
  // The length must equal pitch times height, not merely reach it: 640 by 480 with a `gradStride`
  // of 1280 bytes is a pitch of 640, so 307200 elements pass and 307201 do not.
  if (dx.data && !holdsExactly(plane(dx, width, height, gradStride))) return w.badArgument();
  if (dy.data && !holdsExactly(plane(dy, width, height, gradStride))) return w.badArgument();
  // Tested last, so a call that also breaks an earlier rule is refused through `badArgument`
  // instead. Past this line at least one gradient is present.
  if (!dx.data && !dy.data) return StatusBadArgument;  // The one refusal that is not reported.
  return w.run([&] {
    *funcResult = kernel(src.data, width, height, srcStride, kernelSize, low, high, NormType(normType), dst.data,
                         dstStride, dx.data, dy.data, gradStride);
  });
}

Status canny3x3(const Wrapper& w, Canny3x3GradientsKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride, InOut<int16_t> dx, InOut<int16_t> dy,
                uint32_t dxyStride, uint32_t low, uint32_t high) {
  if (anyNull(src, dst)) return w.badArgument();
  if (!holds(plane(src, width, height, srcStride))) return w.badArgument();
  if (!holds(plane(dst, width, height, dstStride))) return w.badArgument();
  // Unlike in `canny`, a longer gradient buffer passes, and both gradients may be null.
  if (dx.data && !holds(plane(dx, width, height, dxyStride))) return w.badArgument();
  if (dy.data && !holds(plane(dy, width, height, dxyStride))) return w.badArgument();
  return w.run(
      [&] { kernel(src.data, width, height, srcStride, dst.data, dstStride, dx.data, dy.data, dxyStride, low, high); });
}

Status sobel(const Wrapper& w, SobelKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
             uint32_t srcStride, InOut<int16_t> dx, InOut<int16_t> dy, uint32_t dxyStride, uint32_t borderType,
             uint8_t borderValue, uint32_t* funcResult) {
  // Only the source is required. With both gradients null the call still goes on to the kernel.
  if (anyNull(src)) return w.badArgument();
  if (!holds(plane(src, width, height, srcStride))) return w.badArgument();
  if (dx.data && !holds(plane(dx, width, height, dxyStride))) return w.badArgument();
  if (dy.data && !holds(plane(dy, width, height, dxyStride))) return w.badArgument();
  return w.run([&] {
    *funcResult =
        kernel(src.data, width, height, srcStride, dx.data, dy.data, dxyStride, BorderType(borderType), borderValue);
  });
}

}  // namespace

ORV_WRAP(orvFilterCannyu8Z, KernelWithZ, canny, orvFilterCannyu8);
// `filterImage` hands on whatever follows `dstStride` unchanged, so this kernel needs no body of
// its own.
ORV_WRAP(orvFilterCanny3x3u8Z, KernelWithZ, filterImage, orvFilterCanny3x3u8_v2);
ORV_WRAP(orvFilterCanny3x3u8_v3Z, KernelWithZ, canny3x3, orvFilterCanny3x3u8_v3);

ORV_WRAP(orvFilterSobel3x3u8Z, KernelWithZ, filterImage, orvFilterSobel3x3u8_v2);
ORV_WRAP(orvFilterSobel3x3u8s16Z, KernelWithZ, sobel, orvFilterSobel3x3u8s16);
ORV_WRAP(orvFilterSobel5x5u8s16Z, KernelWithZ, sobel, orvFilterSobel5x5u8s16);
ORV_WRAP(orvFilterSobel7x7u8s16Z, KernelWithZ, sobel, orvFilterSobel7x7u8s16);

}  // namespace orv
