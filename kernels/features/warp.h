// Affine and perspective warps. A matrix maps destination to source. Sampling is bilinear unless the kernel takes an
// `Interpolation`; a `uint8_t` after a `BorderType` is the constant border's value. A `3Channel` pixel is three bytes.
#pragma once

#include "kernels/library.h"

namespace orv {

inline constexpr uint32_t kAffineSize = 6, kPerspectiveSize = 9;

// Cuts out a patch. Its centre comes from `position` (2 floats), and the 2×2 `affine` maps offsets from that centre.
using PatchKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                 const float* position, const float* affine, uint8_t* patch, uint32_t patchWidth,
                                 uint32_t patchHeight, uint32_t patchStride);
using Patch8x8Kernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                    const float* position, const float* affine, uint8_t* patch, uint32_t patchStride);

// Warps by a 2×3 matrix. A row's span is the pixels that come from within the centres of the source's outermost ones.
// `dstBorder`, which may be null, gets two words for each row: the span's first x and the x after its last, or 0 0 if
// it is empty. Pixels outside the span are left alone, unless the kernel takes a `BorderType`.
template <class Result, class... Settings>
using ClippedAffineKernel = Result(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                   const float* affineMatrix, uint8_t* dst, uint32_t dstWidth, uint32_t dstHeight,
                                   uint32_t dstStride, uint32_t* dstBorder, Settings...);

// The sums of one Gauss-Newton step towards the shift and the turn about the image's centre that take the target to
// the warped image. Over each row's span in `warpedBorder` (as in `dstBorder`, and clipped to the row), with (x, y)
// counted from the centre, e = warped − target and J = (dx, dy, x·dy − y·dx): `sumJTJ` (3×3) is ΣJᵀJ, `sumJTE` (3) is
// ΣJᵀe and `sumError` (1) is Σe². `stride` counts pixels, in the two gradient images as well.
using JacobianSE2Kernel = void(const uint8_t* warpedImage, const uint16_t* warpedBorder, const uint8_t* targetImage,
                               const int16_t* targetDX, const int16_t* targetDY, uint32_t width, uint32_t height,
                               uint32_t stride, float* sumJTJ, float* sumJTE, float* sumError, uint32_t* numPixels);

// Warps by a 3×3 matrix. A pixel that it sends to infinity comes from the border.
template <class Result, class... Settings>
using PerspectiveKernel = Result(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                 uint8_t* dst, uint32_t dstWidth, uint32_t dstHeight, uint32_t dstStride,
                                 const float* matrix, Settings...);
using PackedPerspectiveKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint8_t* dst,
                                     uint32_t dstWidth, uint32_t dstHeight, const float* matrix);

// The same for two planes of one size.
using TwoPlanePerspectiveKernel = KernelStatus(const uint8_t* src1, const uint8_t* src2, uint32_t srcWidth,
                                               uint32_t srcHeight, uint32_t src1Stride, uint32_t src2Stride,
                                               uint8_t* dst1, uint8_t* dst2, uint32_t dstWidth, uint32_t dstHeight,
                                               uint32_t dst1Stride, uint32_t dst2Stride, const float* matrix);

ORV_KERNELS_BEGIN
PatchKernel orvTransformAffineu8_v2;
Patch8x8Kernel orvTransformAffine8x8u8_v2;

ClippedAffineKernel<void> orvTransformAffineClippedu8;
ClippedAffineKernel<KernelStatus, Interpolation> orvTransformAffineClippedu8_v2;
ClippedAffineKernel<KernelStatus, Interpolation, BorderType, uint8_t> orvTransformAffineClippedu8_v3;
ClippedAffineKernel<void> orv3ChannelTransformAffineClippedBCu8;

JacobianSE2Kernel orvJacobianSE2f32;

PackedPerspectiveKernel orvWarpPerspectiveu8, orv3ChannelWarpPerspectiveu8;
PerspectiveKernel<void> orvWarpPerspectiveu8_v2, orv3ChannelWarpPerspectiveu8_v2;
PerspectiveKernel<KernelStatus, Interpolation> orvWarpPerspectiveu8_v3;
PerspectiveKernel<KernelStatus, Interpolation, BorderType, uint8_t> orvWarpPerspectiveu8_v4;
TwoPlanePerspectiveKernel orv2PlaneWarpPerspectiveu8;
ORV_KERNELS_END

}  // namespace orv
