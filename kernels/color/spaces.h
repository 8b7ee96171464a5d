// RGB to other colour spaces, pixel by pixel. Each kernel touches srcHeight rows of srcWidth pixels in both images.
#pragma once

#include "kernels/color/repack.h"

namespace orv {

using HsvKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                               uint8_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN

// To three bytes of full-range BT.601, and to its Y alone.
RepackKernel orvColorRGB888toYCrCbu8_v2, orvColorRGB888ToGrayu8;

// From sRGB to four bytes of CIE L*a*b* under D65: L·255/100, a + 128, b + 128, and the source's alpha.
RepackKernel orvColorRGBA8888ToLABu8;

// To three bytes that each span 0 to 255. Red has the hue 0, green 85 and blue 170.
HsvKernel orvColorRGB888ToHSV888u8;

ORV_KERNELS_END

}  // namespace orv
