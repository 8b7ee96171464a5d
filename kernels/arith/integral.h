// Integral images. That of an area of w × h pixels has h + 1 rows of w + 1 entries, and its entry (X, Y) is the sum of
// the pixels, or of their squares, with x < X and y < Y. Entries wrap, so that differences between them stay right.
#pragma once

#include "kernels/library.h"

namespace orv {

// The sum of `numPxls` pixels, or of 64, and the sum of their squares.
using LineSumsKernel = void(const uint8_t* imageIn, uint16_t numPxls, uint32_t* intgrl, uint32_t* intgrlSqrd);
using Line64SumsKernel = void(const uint8_t* imageIn, uint16_t* intgrl, uint32_t* intgrlSqrd);

// The integral of srcHeight rows of srcWidth pixels. In the tilted one, entry (X, Y) is instead the sum of the triangle
// that opens upward from the pixel (X − 1, Y − 1): the pixels with y < Y and |x − (X − 1)| ≤ (Y − 1) − y.
template <class Sum>
using IntegralKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, Sum* dst,
                            uint32_t dstStride);

// The integral and the squared integral of the whole image.
using WideIntegralKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                uint32_t* dstIntgrl, uint64_t* dstIntgrlSqrd, uint32_t dstIntgrlStride,
                                uint32_t dstIntgrlSqrdStride);

// The same of a patch whose first pixel is (patchX, patchY). These read only the patch, and refuse one that leaves the
// image. Where there is no `patchW` and `patchH`, the name gives the size.
using StridedPatchKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                        uint32_t patchX, uint32_t patchY, uint32_t patchW, uint32_t patchH,
                                        uint32_t* sums, uint32_t sumsStride, uint32_t* squares, uint32_t squaresStride);
using PackedPatchKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                               uint32_t patchX, uint32_t patchY, uint32_t patchW, uint32_t patchH, uint32_t* sums,
                               uint32_t* squares);
using SquarePatchKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                               uint32_t patchX, uint32_t patchY, uint32_t* sums, uint32_t* squares);

// The integral of each channel. Reads srcHeight/2 rows of srcWidth/2 CbCr pairs in `srcC`, whose packed rows are
// srcWidth bytes apart even if that is odd.
using YCbCrIntegralKernel = void(const uint8_t* srcY, const uint8_t* srcC, uint32_t srcWidth, uint32_t srcHeight,
                                 uint32_t srcYStride, uint32_t srcCStride, uint32_t* integralY, uint32_t* integralCb,
                                 uint32_t* integralCr, uint32_t integralYStride, uint32_t integralCbStride,
                                 uint32_t integralCrStride);

ORV_KERNELS_BEGIN
LineSumsKernel orvIntegrateImageLineu8;
Line64SumsKernel orvIntegrateImageLine64u8;
IntegralKernel<uint32_t> orvIntegrateImageu8_v2;
IntegralKernel<int32_t> orvTiltedIntegralu8s32;
WideIntegralKernel orvIntegrateImageu8u64;
StridedPatchKernel orvIntegratePatchu8_v3;
PackedPatchKernel orvIntegratePatchu8_v2;
SquarePatchKernel orvIntegratePatch12x12u8_v2, orvIntegratePatch18x18u8_v2;
YCbCrIntegralKernel orvIntegrateImageYCbCr420PseudoPlanaru8;
ORV_KERNELS_END

}  // namespace orv
