/*
 * Checks the buffers of kernels that build running sums of byte images, then calls the kernel
 * through `w.run`. Whole images, two-plane colour images and rectangular patches all measure their
 * destinations with `integralOf`, and the patch variants also share `runOnPatch`. In each function
 * the checks come first and return at the first failure, so the kernel sees pointers and sizes
 * only after all of them have passed. The registrations at the end bind each exported name to a
 * checking function and its kernel.
 */
#include "kernels/arith/integral.h"

#include "frame/wrapper.h"
#include "ops/arith/image_rules.h"

namespace orv {
namespace {

// A sum image has one more column and one more row than its source, so 640 by 480 pixels need 641
// by 481 sums. Widening to `Count` before adding 1 keeps a width of 4294967295 from wrapping to 0,
// which would make the check pass for a tiny buffer.
template <class Sum>
Plane<Sum> integralOf(InOut<Sum> buffer, uint32_t width, uint32_t height, uint32_t stride) {
  return plane(buffer, Count(width) + 1, Count(height) + 1, stride);
}

// The image has to hold exactly `numPxls` elements, so a longer buffer is refused as well as a
// shorter one.
Status lineSums(const Wrapper& w, LineSumsKernel* kernel, In<uint8_t> imageIn, uint16_t numPxls, uint32_t* intgrl,
                uint32_t* intgrlSqrd) {
  if (anyNull(imageIn)) return w.badArgument();
  if (!holdsExactly(imageIn, numPxls)) return w.badArgument();
  return w.run([&] { kernel(imageIn.data, numPxls, intgrl, intgrlSqrd); });
}

// The kernel receives no count, so the length of 64 is enforced here alone.
Status line64Sums(const Wrapper& w, Line64SumsKernel* kernel, In<uint8_t> imageIn, uint16_t* intgrl,
                  uint32_t* intgrlSqrd) {
  if (!holdsExactly(imageIn, 64)) return w.badArgument();
  return w.run([&] { kernel(imageIn.data, intgrl, intgrlSqrd); });
}

// The source and the larger destination are measured with separate strides, each counted in
// elements of its own image.
Status integral(const Wrapper& w, IntegralKernel<uint32_t>* kernel, In<uint8_t> imageIn, uint32_t imageWidth,
                uint32_t imageHeight, uint32_t srcStride, InOut<uint32_t> integralImageOut, uint32_t dstStride) {
  if (anyNull(imageIn, integralImageOut)) return w.badArgument();
  if (!holds(plane(imageIn, imageWidth, imageHeight, srcStride))) return w.badArgument();
  if (!holds(integralOf(integralImageOut, imageWidth, imageHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(imageIn.data, imageWidth, imageHeight, srcStride, integralImageOut.data, dstStride); });
}

// The sums are signed here, but the destination has the same extra row and column as in
// `integral`.
Status tiltedIntegral(const Wrapper& w, IntegralKernel<int32_t>* kernel, In<uint8_t> src, uint32_t srcWidth,
                      uint32_t srcHeight, uint32_t srcStride, InOut<int32_t> dst, uint32_t dstStride) {
  if (!covers(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!covers(integralOf(dst, srcWidth, srcHeight, dstStride))) return w.badArgument();
  return w.run([&] { kernel(src.data, srcWidth, srcHeight, srcStride, dst.data, dstStride); });
}

// The two destinations have separate strides and element types, so each gets its own check. The
// squares need 64 bits: a pixel of 255 adds 65025, and a 32-bit sum would overflow after 66051
// such pixels.
Status wideIntegral(const Wrapper& w, WideIntegralKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                    uint32_t srcHeight, uint32_t srcStride, InOut<uint32_t> dstIntgrl, InOut<uint64_t> dstIntgrlSqrd,
                    uint32_t dstIntgrlStride, uint32_t dstIntgrlSqrdStride) {
  if (!covers(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!covers(integralOf(dstIntgrl, srcWidth, srcHeight, dstIntgrlStride))) return w.badArgument();
  if (!covers(integralOf(dstIntgrlSqrd, srcWidth, srcHeight, dstIntgrlSqrdStride))) return w.badArgument();
  return w.run([&] {
    kernel(src.data, srcWidth, srcHeight, srcStride, dstIntgrl.data, dstIntgrlSqrd.data, dstIntgrlStride,
           dstIntgrlSqrdStride);
  });
}

// Callers fill this by position, so the order of the fields matters: swapping two of them would
// still compile and would check the wrong rectangle.
struct Patch {
  uint32_t x, y, width, height;
};

// Shared checks for the patch kernels. The sum images are sized by the patch and not by the
// source, so a 12 by 12 patch needs 13 by 13 sums in each destination.
Status runOnPatch(const Wrapper& w, const Plane<const uint8_t>& image, Patch patch, InOut<uint32_t> sums,
                  uint32_t sumsStride, InOut<uint32_t> squares, uint32_t squaresStride, auto kernelCall) {
  if (anyNull(image.buffer, sums, squares)) return w.badArgument();
  // The source is measured with its padding and in full, even when the patch covers only a corner
  // of it.
  if (!holds(image.buffer, image.padded())) return w.badArgument();
  if (!holds(integralOf(sums, patch.width, patch.height, sumsStride))) return w.badArgument();
  if (!holds(integralOf(squares, patch.width, patch.height, squaresStride))) return w.badArgument();
  // With a pitch of 100, a 12 by 12 patch at x 10, y 5 ends at element 100 * 16 + 10 + 12 = 1622,
  // which the buffer must reach. An empty patch passes wherever it is placed.
  if (!coversRectangle(image, patch.x, patch.y, patch.width, patch.height)) return w.badArgument();
  return w.run(kernelCall);
}

// `side` serves only the checks, because the kernel is not told it. The kernel takes no strides
// for its sums either, so both are given as 0.
Status squarePatch(const Wrapper& w, SquarePatchKernel* kernel, uint32_t side, In<uint8_t> src, uint32_t srcWidth,
                   uint32_t srcHeight, uint32_t srcStride, uint32_t patchX, uint32_t patchY, InOut<uint32_t> dst,
                   InOut<uint32_t> dst2) {
  return runOnPatch(w, plane(src, srcWidth, srcHeight, srcStride), {patchX, patchY, side, side}, dst, 0, dst2, 0,
                    [&] { kernel(src.data, srcWidth, srcHeight, srcStride, patchX, patchY, dst.data, dst2.data); });
}

// Here the kernel does receive the patch size, and the same values feed the checks. The sums again
// have no stride of their own.
Status packedPatch(const Wrapper& w, PackedPatchKernel* kernel, In<uint8_t> imageIn, uint32_t srcWidth,
                   uint32_t srcHeight, uint32_t srcStride, uint32_t patchX, uint32_t patchY, uint32_t patchW,
                   uint32_t patchH, InOut<uint32_t> intgrlImgOut, InOut<uint32_t> intgrlSqrdImgOut) {
  const Plane image = plane(imageIn, srcWidth, srcHeight, srcStride);
  return runOnPatch(w, image, {patchX, patchY, patchW, patchH}, intgrlImgOut, 0, intgrlSqrdImgOut, 0, [&] {
    kernel(imageIn.data, srcWidth, srcHeight, srcStride, patchX, patchY, patchW, patchH, intgrlImgOut.data,
           intgrlSqrdImgOut.data);
  });
}

// The only patch variant whose sums have strides, and whose kernel returns a result. `funcResult`
// is written inside the callback, so a refused call does not set it here.
Status stridedPatch(const Wrapper& w, StridedPatchKernel* kernel, In<uint8_t> src, uint32_t srcWidth,
                    uint32_t srcHeight, uint32_t srcStride, uint32_t patchX, uint32_t patchY, uint32_t patchW,
                    uint32_t patchH, InOut<uint32_t> intgrlImg, uint32_t dstStride1, InOut<uint32_t> intgrlSqrdImg,
                    uint32_t dstStride2, uint32_t* funcResult) {
  const Plane image = plane(src, srcWidth, srcHeight, srcStride);
  return runOnPatch(w, image, {patchX, patchY, patchW, patchH}, intgrlImg, dstStride1, intgrlSqrdImg, dstStride2, [&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, patchX, patchY, patchW, patchH, intgrlImg.data,
                         dstStride1, intgrlSqrdImg.data, dstStride2);
  });
}

Status channelIntegrals(const Wrapper& w, YCbCrIntegralKernel* kernel, In<uint8_t> srcY, In<uint8_t> srcC,
                        uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCStride,
                        InOut<uint32_t> integralY, InOut<uint32_t> integralCb, InOut<uint32_t> integralCr,
                        uint32_t integralYStride, uint32_t integralCbStride, uint32_t integralCrStride) {
  // Halving rounds down: a source 641 wide has 320 chroma pairs per row, and its Cb and Cr sums
  // are 321 wide.
  const uint32_t halfWidth = srcWidth / 2, halfHeight = srcHeight / 2;
  // Cb and Cr share one plane, hence two elements per pair. A stride of 0 is replaced by the full
  // `srcWidth`, which for an odd width is one more than the row length.
  const Plane chroma = plane(srcC, 2 * halfWidth, halfHeight, srcCStride ? srcCStride : srcWidth);
  if (anyNull(srcY, srcC, integralY, integralCb, integralCr)) return w.badArgument();
  if (!holds(plane(srcY, srcWidth, srcHeight, srcYStride))) return w.badArgument();
  // The product is halved after multiplying, so an odd height asks for half a row more: a pitch of
  // 640 and a height of 5 need 1600 elements, not 1280.
  if (!holds(chroma, chroma.pitch() * srcHeight / 2)) return w.badArgument();
  if (!holds(integralOf(integralY, srcWidth, srcHeight, integralYStride))) return w.badArgument();
  if (!holds(integralOf(integralCb, halfWidth, halfHeight, integralCbStride))) return w.badArgument();
  if (!holds(integralOf(integralCr, halfWidth, halfHeight, integralCrStride))) return w.badArgument();
  return w.run([&] {
    kernel(srcY.data, srcC.data, srcWidth, srcHeight, srcYStride, srcCStride, integralY.data, integralCb.data,
           integralCr.data, integralYStride, integralCbStride, integralCrStride);
  });
}

}  // namespace

ORV_WRAP(orvIntegrateImageLineu8Z, Method, lineSums, orvIntegrateImageLineu8);
ORV_WRAP(orvIntegrateImageLine64u8Z, Method, line64Sums, orvIntegrateImageLine64u8);

ORV_WRAP(orvIntegrateImageu8Z, KernelWithZ, integral, orvIntegrateImageu8_v2);
ORV_WRAP(orvIntegrateImageu8u64Z, Method, wideIntegral, orvIntegrateImageu8u64);
ORV_WRAP(orvTiltedIntegralsu8s32Z, KernelWithZ, tiltedIntegral, orvTiltedIntegralu8s32);
ORV_WRAP(orvIntegrateImageYCbCr420PseudoPlanaru8Z, Method, channelIntegrals, orvIntegrateImageYCbCr420PseudoPlanaru8);

// The trailing number arrives as `side` and must match the patch size built into the kernel, since
// nothing else ties the two together.
ORV_WRAP(orvIntegratePatch12x12u8Z, KernelWithZ, squarePatch, orvIntegratePatch12x12u8_v2, 12);
ORV_WRAP(orvIntegratePatch18x18u8Z, KernelWithZ, squarePatch, orvIntegratePatch18x18u8_v2, 18);
ORV_WRAP(orvIntegratePatchu8Z, KernelWithZ, packedPatch, orvIntegratePatchu8_v2);
ORV_WRAP(orvIntegratePatchu8_v3Z, Method, stridedPatch, orvIntegratePatchu8_v3);

}  // namespace orv
