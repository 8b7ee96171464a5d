// YCbCr images that are held in one buffer, to RGB. ycbcr_to_rgb.h tells the colour model.
#pragma once

#include "kernels/library.h"

namespace orv {

// The source covers the image with units of H×V blocks of 8×8 pixels, row after row. A unit is its Y blocks, row after
// row, then one block of Cr and one of Cb. Touches every unit that has a pixel in the image, and packed RGB888 rows.
using BlockKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint8_t* dst);

// The source is a packed Y plane, then Cb and Cr planes of (width/2)·(height/2) bytes. The destination is packed, two
// pixels to a word: it has (width·height)/2 words, and so no room for the last pixel of an odd count.
using Yuv420Kernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t* dst);

// The source is srcHeight rows of Y, each at its full pitch, and then srcHeight/2 rows of srcWidth/2 Cr, Cb pairs,
// whose packed pitch is srcWidth. The destination has a word for each pixel, with the bytes R, G, B, 255.
using YCrCb420Kernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride,
                            uint32_t srcCStride, uint32_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
BlockKernel orvColorYCrCbH1V1toRGB888u8, orvColorYCrCbH1V2toRGB888u8, orvColorYCrCbH2V1toRGB888u8,
    orvColorYCrCbH2V2toRGB888u8;
Yuv420Kernel orvColorYUV420toRGB565u8;
YCrCb420Kernel orvColorYCrCb420PseudoPlanarToRGB8888u8;
ORV_KERNELS_END

}  // namespace orv
