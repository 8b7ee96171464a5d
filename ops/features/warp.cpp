/*
 * Warps 8-bit images by affine and perspective matrices, and sums up how a warped image differs
 * from a target. The functions check buffers against the widths, heights and strides given, then
 * call the kernel inside run. Where kernels differ in their sampling arguments, one function takes
 * these as a trailing pack and withSampling binds them first, so a single call fits all the
 * versions. The number at the end of some bindings arrives as `channels` and scales the row width
 * in the checks.
 */
#include "kernels/features/warp.h"

#include "ops/sampling.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status patch8x8(const Wrapper& w, Patch8x8Kernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                uint32_t srcStride, In<float> nPos, In<float> nAffine, InOut<uint8_t> patch, uint32_t patchStride,
                uint32_t* funcResult) {
  if (anyNull(src, nPos, nAffine, patch)) return w.badArgument();
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  // Width and height are fixed at 8, so the caller chooses only the stride, and the buffer must
  // hold 8 rows laid out at that stride.
  if (!holds(plane(patch, 8, 8, patchStride))) return w.badArgument();
  if (!holdsExactly(nPos, 2)) return w.badArgument();
  // Four floats are a 2x2 matrix; the position comes separately, as the two floats of nPos.
  if (!holdsExactly(nAffine, 4)) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, nPos.data, nAffine.data, patch.data, patchStride);
  });
}

Status patchOfSize(const Wrapper& w, PatchKernel* kernel, In<uint8_t> src, uint32_t srcWidth, uint32_t srcHeight,
                   uint32_t srcStride, In<float> position, In<float> affine, InOut<uint8_t> patch, uint32_t patchWidth,
                   uint32_t patchHeight, uint32_t patchStride, uint32_t* funcResult) {
  if (anyNull(src, position, affine, patch)) return w.badArgument();
  if (!holdsExactly(position, 2)) return w.badArgument();
  if (!holdsExactly(affine, 4)) return w.badArgument();
  if (!holds(plane(src, srcWidth, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(patch, patchWidth, patchHeight, patchStride))) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src.data, srcWidth, srcHeight, srcStride, position.data, affine.data, patch.data, patchWidth,
                         patchHeight, patchStride);
  });
}

Status clippedAffine(const Wrapper& w, auto kernel, uint32_t channels, In<uint8_t> src, uint32_t srcWidth,
                     uint32_t srcHeight, uint32_t srcStride, In<float> affineMatrix, InOut<uint8_t> dst,
                     uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride, InOut<uint32_t> dstBorder,
                     auto... sampling) {
  if (anyNull(src, affineMatrix, dst)) return w.badArgument();
  // A row has srcWidth * channels elements: with three channels, a width of 640 makes a row of
  // 1920. The stride is measured in the same elements, not in pixels.
  if (!holds(plane(src, Count(srcWidth) * channels, srcHeight, srcStride))) return w.badArgument();
  if (!holdsExactly(affineMatrix, kAffineSize)) return w.badArgument();
  if (!holds(plane(dst, Count(dstWidth) * channels, dstHeight, dstStride))) return w.badArgument();
  // dstBorder is optional, which is why the null test leaves it out. If given, it has exactly two
  // entries for each destination row, 960 for 480 rows; if null, its length must be 0, and the
  // kernel gets the null pointer.
  if (!holdsExactly(dstBorder, dstBorder.data ? Count(dstHeight) * 2 : 0)) return w.badArgument();
  const auto warp = withSampling(kernel, sampling...);
  return w.run([&] {
    warp(src.data, srcWidth, srcHeight, srcStride, affineMatrix.data, dst.data, dstWidth, dstHeight, dstStride,
         dstBorder.data);
  });
}

Status jacobianSE2(const Wrapper& w, JacobianSE2Kernel* kernel, In<uint8_t> warpedImage, In<uint16_t> warpedBorder,
                   In<uint8_t> targetImage, In<int16_t> targetDX, In<int16_t> targetDY, uint32_t width, uint32_t height,
                   uint32_t stride, InOut<float> sumJTJ, InOut<float> sumJTE, InOut<float> sumError,
                   uint32_t* numPixels) {
  if (anyNull(warpedImage, warpedBorder, targetImage, targetDX, targetDY, sumJTJ, sumJTE, sumError)) {
    return w.badArgument();
  }
  // All four images have this many elements, whatever an element's size.
  const Plane image = plane(warpedImage, width, height, stride);
  // The amount asked for depends on the stride: padded() if a row fits into the stride, otherwise
  // reach(). The figure is worked out on warpedImage but holds for the target and both gradient
  // images too, since one width, height and stride serve all four.
  const Count pixels = image.strideHoldsRow() ? image.padded() : image.reach();
  if (!holds(warpedImage, pixels)) return w.badArgument();
  // Two entries per row, as in the dstBorder of clippedAffine, but 16 bits wide, required, and
  // allowed to be longer.
  if (!holds(warpedBorder, Count(height) * 2)) return w.badArgument();
  if (!holds(targetImage, pixels)) return w.badArgument();
  if (!holds(targetDX, pixels)) return w.badArgument();
  if (!holds(targetDY, pixels)) return w.badArgument();
  // The sums are for three parameters: a 3x3 matrix, a vector of 3 and a single error value.
  if (!holdsExactly(sumJTJ, 9)) return w.badArgument();
  if (!holdsExactly(sumJTE, 3)) return w.badArgument();
  if (!holdsExactly(sumError, 1)) return w.badArgument();
  return w.run([&] {
    kernel(warpedImage.data, warpedBorder.data, targetImage.data, targetDX.data, targetDY.data, width, height, stride,
           sumJTJ.data, sumJTE.data, sumError.data, numPixels);
  });
}

Status perspective(const Wrapper& w, auto kernel, uint32_t channels, In<uint8_t> src, uint32_t srcWidth,
                   uint32_t srcHeight, uint32_t srcStride, InOut<uint8_t> dst, uint32_t dstWidth, uint32_t dstHeight,
                   uint32_t dstStride, In<float> matrix, auto... sampling) {
  if (anyNull(src, dst, matrix)) return w.badArgument();
  if (!holds(plane(src, Count(srcWidth) * channels, srcHeight, srcStride))) return w.badArgument();
  if (!holds(plane(dst, Count(dstWidth) * channels, dstHeight, dstStride))) return w.badArgument();
  // Only the methods for one channel take a longer matrix.
  if (channels == 1 ? !holds(matrix, kPerspectiveSize) : !holdsExactly(matrix, kPerspectiveSize))
    return w.badArgument();
  const auto warp = withSampling(kernel, sampling...);
  return w.run(
      [&] { warp(src.data, srcWidth, srcHeight, srcStride, dst.data, dstWidth, dstHeight, dstStride, matrix.data); });
}

Status packedPerspective(const Wrapper& w, PackedPerspectiveKernel* kernel, uint32_t channels, In<uint8_t> src,
                         uint32_t srcWidth, uint32_t srcHeight, InOut<uint8_t> dst, uint32_t dstWidth,
                         uint32_t dstHeight, In<float> matrix) {
  // This kernel takes no strides, so it doesn't fit the call that perspective makes. The lambda
  // accepts and drops whatever arguments it is given, and calls the kernel with the captured ones
  // instead.
  const auto packed = [&](auto...) {
    kernel(src.data, srcWidth, srcHeight, dst.data, dstWidth, dstHeight, matrix.data);
  };
  // The zeros fill the two stride parameters for the shared checks; the kernel doesn't get them.
  // `channels` serves only the checks as well.
  return perspective(w, packed, channels, src, srcWidth, srcHeight, 0, dst, dstWidth, dstHeight, 0, matrix);
}

Status twoPlanePerspective(const Wrapper& w, TwoPlanePerspectiveKernel* kernel, In<uint8_t> src1, In<uint8_t> src2,
                           uint32_t srcWidth, uint32_t srcHeight, uint32_t src1Stride, uint32_t src2Stride,
                           InOut<uint8_t> dst1, InOut<uint8_t> dst2, uint32_t dstWidth, uint32_t dstHeight,
                           uint32_t dst1Stride, uint32_t dst2Stride, In<float> warpmatrix, uint32_t* funcResult) {
  if (anyNull(src1, src2, dst1, dst2, warpmatrix)) return w.badArgument();
  // The source planes share one width and height, and so do the destination planes, but each plane
  // has its own stride.
  if (!holds(plane(src1, srcWidth, srcHeight, src1Stride))) return w.badArgument();
  if (!holds(plane(src2, srcWidth, srcHeight, src2Stride))) return w.badArgument();
  if (!holds(plane(dst1, dstWidth, dstHeight, dst1Stride))) return w.badArgument();
  if (!holds(plane(dst2, dstWidth, dstHeight, dst2Stride))) return w.badArgument();
  // A longer matrix passes here, as in the one-channel case of perspective.
  if (!holds(warpmatrix, kPerspectiveSize)) return w.badArgument();
  return w.run([&] {
    *funcResult = kernel(src1.data, src2.data, srcWidth, srcHeight, src1Stride, src2Stride, dst1.data, dst2.data,
                         dstWidth, dstHeight, dst1Stride, dst2Stride, warpmatrix.data);
  });
}

}  // namespace

// The method's name has no version, but the kernel behind it is the _v2 one.
ORV_WRAP(orvTransformAffine8x8u8Z, KernelWithZ, patch8x8, orvTransformAffine8x8u8_v2);
ORV_WRAP(orvTransformAffineu8Z, KernelWithZ, patchOfSize, orvTransformAffineu8_v2);

ORV_WRAP(orvTransformAffineClippedu8Z, Method, clippedAffine, orvTransformAffineClippedu8, 1);
ORV_WRAP(orvTransformAffineClippedu8_v2Z, MethodWithC, clippedAffine, orvTransformAffineClippedu8_v2, 1);
ORV_WRAP(orvTransformAffineClippedu8_v3Z, MethodWithC, clippedAffine, orvTransformAffineClippedu8_v3, 1);
ORV_WRAP(orv3ChannelTransformAffineClippedBCu8Z, Method, clippedAffine, orv3ChannelTransformAffineClippedBCu8, 3);

ORV_WRAP(orvJacobianSE2f32Z, Method, jacobianSE2, orvJacobianSE2f32);

// This kernel and orv3ChannelWarpPerspectiveu8 take no strides and so go through
// packedPerspective; the later versions bind perspective directly.
ORV_WRAP(orvWarpPerspectiveu8Z, Method, packedPerspective, orvWarpPerspectiveu8, 1);
ORV_WRAP(orvWarpPerspectiveu8_v2Z, Method, perspective, orvWarpPerspectiveu8_v2, 1);
ORV_WRAP(orvWarpPerspectiveu8_v3Z, Method, perspective, orvWarpPerspectiveu8_v3, 1);
ORV_WRAP(orvWarpPerspectiveu8_v4Z, Method, perspective, orvWarpPerspectiveu8_v4, 1);
ORV_WRAP(orv3ChannelWarpPerspectiveu8Z, Method, packedPerspective, orv3ChannelWarpPerspectiveu8, 3);
ORV_WRAP(orv3ChannelWarpPerspectiveu8_v2Z, Method, perspective, orv3ChannelWarpPerspectiveu8_v2, 3);
ORV_WRAP(orv2PlaneWarpPerspectiveu8Z, Method, twoPlanePerspective, orv2PlaneWarpPerspectiveu8);

}  // namespace orv
