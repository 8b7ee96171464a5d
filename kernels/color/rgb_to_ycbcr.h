// RGB to YCbCr. ycbcr_to_rgb.h tells the formats and how much of each plane is touched.
#pragma once

#include "kernels/library.h"

namespace orv {

using RgbToPlanarKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                               uint8_t* dstY, uint8_t* dstCb, uint8_t* dstCr, uint32_t dstYStride, uint32_t dstCbStride,
                               uint32_t dstCrStride);

using RgbToPairsKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                              uint8_t* dstY, uint8_t* dstC, uint32_t dstYStride, uint32_t dstCStride);

// The source's alpha has no plane to go to, so RGBA8888 gives the same result as RGB888 with equal
// colours. White, 255 in each channel, becomes Y 255 with Cb and Cr 128.
ORV_KERNELS_BEGIN
RgbToPlanarKernel orvColorRGB565ToYCbCr444Planaru8, orvColorRGB565ToYCbCr422Planaru8, orvColorRGB565ToYCbCr420Planaru8,
    orvColorRGB888ToYCbCr444Planaru8, orvColorRGB888ToYCbCr422Planaru8, orvColorRGB888ToYCbCr420Planaru8,
    orvColorRGBA8888ToYCbCr444Planaru8, orvColorRGBA8888ToYCbCr422Planaru8, orvColorRGBA8888ToYCbCr420Planaru8;
// `dstCStride` must cover 2·w bytes for 4:4:4, twice what `dstYStride` needs. With w = 5, the
// 4:2:2 and 4:2:0 kernels write 5 bytes of Y a row but just 2 pairs, so no third pair may be
// expected in the buffer.
RgbToPairsKernel orvColorRGB565ToYCbCr444PseudoPlanaru8, orvColorRGB565ToYCbCr422PseudoPlanaru8,
    orvColorRGB565ToYCbCr420PseudoPlanaru8, orvColorRGB888ToYCbCr444PseudoPlanaru8,
    orvColorRGB888ToYCbCr422PseudoPlanaru8, orvColorRGB888ToYCbCr420PseudoPlanaru8,
    orvColorRGBA8888ToYCbCr444PseudoPlanaru8, orvColorRGBA8888ToYCbCr422PseudoPlanaru8,
    orvColorRGBA8888ToYCbCr420PseudoPlanaru8;
ORV_KERNELS_END

}  // namespace orv
