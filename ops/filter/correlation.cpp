/*
 * Checks and runs correlation and convolution kernels, with separable taps or a full rectangle of
 * them. Taps, images and scratch space are measured against the sizes given, and run calls the
 * kernel only if they fit. The functions with a rectangle of taps share their checks: each
 * describes its two planes, gives a tap count and passes its kernel call to withTaps as a lambda.
 * Border, symmetry and region arguments arrive as plain integers and become enums in the call.
 */
#include "kernels/filter/correlation.h"

#include "frame/wrapper.h"
#include "ops/filter/zero_test.h"

namespace orv {
namespace {

// The taps are as many as `taps` holds, whatever `kernel_n` says.
Status separable(const Wrapper& w, SeparableKernel* kernel, In<int16_t> taps, uint32_t /*kernel_n*/, In<int16_t> src,
                 uint32_t width, uint32_t height, uint32_t srcStride, InOut<int16_t> tmp, InOut<int16_t> dst,
                 uint32_t dstStride) {
  const Plane source = plane(src, width, height, srcStride);
  if (anyNull(taps, src, tmp, dst)) return w.badArgument();
  if (!coversNonEmpty(source)) return w.badArgument();
  // The scratch buffer must match the source's padded size exactly, and must also hold width *
  // height elements. The second test adds something only where the padded size is the smaller of
  // the two.
  if (!holdsExactly(tmp, source.padded()) || !covers(plane(tmp, width, height))) return w.badArgument();
  if (!coversNonEmpty(plane(dst, width, height, dstStride))) return w.badArgument();
  // The tap count handed over is the sequence's own length, so the kernel's count and the buffer
  // can't disagree. tmp and dst have the same pointer type, so swapping them would still compile.
  return w.run(
      [&] { kernel(taps.data, taps.length, src.data, width, height, srcStride, tmp.data, dst.data, dstStride); });
}

Status fixedSeparable(const Wrapper& w, FixedSeparableKernel* kernel, uint32_t tapsLength, In<int16_t> taps,
                      In<int16_t> src, uint32_t width, uint32_t height, uint32_t srcStride, InOut<int16_t> tmp,
                      InOut<int16_t> dst, uint32_t dstStride) {
  if (anyNull(taps, src, tmp, dst)) return w.badArgument();
  // tapsLength is fixed by the binding, not by the caller, and includes the padding: the 11-tap
  // kernel needs exactly 12 elements.
  if (!holdsExactly(taps, tapsLength)) return w.badArgument();
  if (!coversNonEmpty(plane(src, width, height, srcStride))) return w.badArgument();
  // Here the scratch buffer needs only width * height elements and may be larger, unlike in
  // separable, where its length must equal the source's padded size.
  if (!covers(plane(tmp, width, height))) return w.badArgument();
  if (!coversNonEmpty(plane(dst, width, height, dstStride))) return w.badArgument();
  return w.run([&] { kernel(taps.data, src.data, width, height, srcStride, tmp.data, dst.data, dstStride); });
}

// The checks of the methods that take a rectangle of taps, and then the call.
template <class Tap, class D>
Status withTaps(const Wrapper& w, In<Tap> taps, Count tapCount, const Plane<const uint8_t>& src, const Plane<D>& dst,
                auto kernelCall) {
  // The callers build the planes before any null test, so this one looks at the buffer inside each
  // plane.
  if (anyNull(taps, src.buffer, dst.buffer)) return w.badArgument();
  if (!holdsExactly(taps, tapCount)) return w.badArgument();
  if (!coversNonEmpty(src)) return w.badArgument();
  if (!coversNonEmpty(dst)) return w.badArgument();
  return w.run(kernelCall);
}

Status correlate3x3(const Wrapper& w, Correlate3x3Kernel* kernel, In<int8_t> mask, In<uint8_t> src, uint32_t width,
                    uint32_t height, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstStride) {
  // Nine is the full 3x3 mask.
  return withTaps(w, mask, 9, plane(src, width, height, srcStride), plane(dst, width, height, dstStride),
                  [&] { kernel(mask.data, src.data, width, height, srcStride, dst.data, dstStride); });
}

template <class D>
Status correlateNxN(const Wrapper& w, CorrelateNxNKernel<D>* kernel, In<int8_t> taps, uint32_t N, int8_t shift,
                    In<uint8_t> src, uint32_t width, uint32_t height, uint32_t srcStride, InOut<D> dst,
                    uint32_t dstStride, uint32_t* funcResult) {
  // The taps form a square, so N = 5 needs exactly 25. D is the destination's element type, which
  // lets one function serve the kernels with 8-bit and 16-bit results.
  return withTaps(
      w, taps, Count(N) * N, plane(src, width, height, srcStride), plane(dst, width, height, dstStride),
      [&] { *funcResult = kernel(taps.data, N, shift, src.data, width, height, srcStride, dst.data, dstStride); });
}

Status correlateFloat(const Wrapper& w, CorrelateFloatKernel* kernel, In<float> taps, uint32_t N, In<uint8_t> src,
                      uint32_t width, uint32_t height, uint32_t srcStride, InOut<float> dst, uint32_t dstStride,
                      uint32_t* funcResult) {
  // The checks are those for integer taps, but this kernel takes no shift, and the destination's
  // width and stride count floats.
  return withTaps(w, taps, Count(N) * N, plane(src, width, height, srcStride), plane(dst, width, height, dstStride),
                  [&] { *funcResult = kernel(taps.data, N, src.data, width, height, srcStride, dst.data, dstStride); });
}

template <class D>
Status convolveMxN(const Wrapper& w, ConvolveMxNKernel<D>* kernel, In<int16_t> taps, uint32_t M, uint32_t N,
                   int8_t shift, In<uint8_t> src, uint32_t width, uint32_t height, uint32_t srcStride, InOut<D> dst,
                   uint32_t dstStride, uint32_t borderType, uint8_t borderValue, uint32_t* funcResult) {
  // Only captures the arguments; nothing runs until withTaps has accepted the sizes.
  const auto call = [&] {
    *funcResult = kernel(taps.data, M, N, shift, src.data, width, height, srcStride, dst.data, dstStride,
                         BorderType(borderType), borderValue);
  };
  // The count alone doesn't tell 3 by 5 from 5 by 3, since both need 15 taps, so the order of M
  // and N matters in the call above.
  return withTaps(w, taps, Count(M) * N, plane(src, width, height, srcStride), plane(dst, width, height, dstStride),
                  call);
}

Status correlateXY(const Wrapper& w, CorrelateXYKernel* kernel, In<int8_t> xTaps, uint32_t xSize, In<int8_t> yTaps,
                   uint32_t ySize, int8_t shift, In<uint8_t> src, uint32_t width, uint32_t height, uint32_t srcStride,
                   InOut<uint8_t> dst, uint32_t dstStride, uint32_t* funcResult) {
  if (anyNull(xTaps, yTaps, src, dst)) return w.badArgument();
  if (!coversNonEmpty(plane(src, width, height, srcStride))) return w.badArgument();
  if (!coversNonEmpty(plane(dst, width, height, dstStride))) return w.badArgument();
  // A size of 0 needs its own test, because any length satisfies a demand for at least 0 taps. The
  // sequence may be longer than xSize: 8 elements pass for 7 taps.
  if (xSize == 0 || !holds(xTaps, xSize)) return w.badArgument();
  if (ySize == 0 || !holds(yTaps, ySize)) return w.badArgument();
  return w.run([&] {
    *funcResult =
        kernel(xTaps.data, xSize, yTaps.data, ySize, shift, src.data, width, height, srcStride, dst.data, dstStride);
  });
}

Status convolveXY(const Wrapper& w, ConvolveXYKernel* kernel, In<uint8_t> src, uint32_t width, uint32_t height,
                  uint32_t srcStride, In<int16_t> xTaps, uint32_t xSize, uint32_t xSymmetry, In<int16_t> yTaps,
                  uint32_t ySize, uint32_t ySymmetry, InOut<int16_t> dst, uint32_t dstStride, uint32_t borderType,
                  uint8_t borderValue, uint32_t region, uint32_t* funcResult) {
  if (anyNull(src, xTaps, yTaps, dst)) return w.badArgument();
  if (!coversNonEmpty(plane(src, width, height, srcStride))) return w.badArgument();
  if (!coversNonEmpty(plane(dst, width, height, dstStride))) return w.badArgument();
  // These sizes are minimums too, and the two directions are independent: each has its own taps,
  // size and symmetry.
  if (!holds(xTaps, xSize) || !holds(yTaps, ySize)) return w.badArgument();
  return w.run([&] {
    *funcResult =
        kernel(src.data, width, height, srcStride, xTaps.data, xSize, Symmetry(xSymmetry), yTaps.data, ySize,
               Symmetry(ySymmetry), dst.data, dstStride, BorderType(borderType), borderValue, FilterRegion(region));
  });
}

Status convolveValid(const Wrapper& w, ConvolveValidKernel* kernel, In<int16_t> src1, uint32_t width1, uint32_t height1,
                     uint32_t stride1, In<int16_t> src2, uint32_t width2, uint32_t height2, uint32_t stride2,
                     InOut<int32_t> dst, uint32_t dstStride) {
  // Each input has its own size and stride. The output's size is not passed in but derived from
  // these two.
  if (!covers(plane(src1, width1, height1, stride1), plane(src2, width2, height2, stride2))) return w.badArgument();
  // The result has one element for each position where src2 lies wholly inside src1. Widths of 10
  // and 3 give 10 + 1 - 3 = 8, and equal widths give 1; heights work the same way.
  if (!covers(plane(dst, Count(width1) + 1 - width2, Count(height1) + 1 - height2, dstStride))) return w.badArgument();
  return w.run(
      [&] { kernel(src1.data, width1, height1, stride1, src2.data, width2, height2, stride2, dst.data, dstStride); });
}

}  // namespace

ORV_WRAP(orvFilterCorrSepNxNs16Z, KernelWithZ, separable, orvFilterCorrSepNxNs16);
// Callers pad 11 taps to 12, and 15 to 16.
ORV_WRAP(orvFilterCorrSep9x9s16Z, KernelWithZ, fixedSeparable, orvFilterCorrSep9x9s16_v2, 9);
ORV_WRAP(orvFilterCorrSep11x11s16Z, KernelWithZ, fixedSeparable, orvFilterCorrSep11x11s16_v2, 12);
// 13 taps are taken without padding, as are 17, so here the number equals the filter's size.
ORV_WRAP(orvFilterCorrSep13x13s16Z, KernelWithZ, fixedSeparable, orvFilterCorrSep13x13s16_v2, 13);
ORV_WRAP(orvFilterCorrSep15x15s16Z, KernelWithZ, fixedSeparable, orvFilterCorrSep15x15s16_v2, 16);
ORV_WRAP(orvFilterCorrSep17x17s16Z, KernelWithZ, fixedSeparable, orvFilterCorrSep17x17s16_v2, 17);

ORV_WRAP(orvFilterCorr3x3s8Z, KernelWithZ, correlate3x3, orvFilterCorr3x3s8_v2);
ORV_WRAP(orvFilterCorrNxNu8Z, Kernel, correlateNxN, orvFilterCorrNxNu8);
ORV_WRAP(orvFilterCorrNxNu8s16Z, Kernel, correlateNxN, orvFilterCorrNxNu8s16);
ORV_WRAP(orvFilterCorrNxNu8f32Z, Kernel, correlateFloat, orvFilterCorrNxNu8f32);
ORV_WRAP(orvFilterConvolveMxNu8Z, Kernel, convolveMxN, orvFilterConvolveMxNu8);
ORV_WRAP(orvFilterConvolveMxNu8s16Z, Kernel, convolveMxN, orvFilterConvolveMxNu8s16);

ORV_WRAP(orvFilterCorrSepMxNu8Z, KernelWithZ, correlateXY, orvFilterCorrSepMxNu8);
ORV_WRAP(orvFilterConvSepMxNs16Z, KernelWithZ, convolveXY, orvFilterConvSepMxNs16);
ORV_WRAP(orvConvValids16Z, KernelWithZ, convolveValid, orvConvValids16);

}  // namespace orv
