// RGB and BGR repacking.
#pragma once

#include "kernels/library.h"

namespace orv {

// Converts between two packed formats. Channels lie in the order named; a 565 pixel is a little-endian word with the
// first-named channel highest. Channels are scaled to their new range; alpha is kept, or 255 if new.
// Touches srcHeight rows of srcWidth pixels in each image.
using RepackKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dst,
                          uint32_t dstStride);

ORV_KERNELS_BEGIN
RepackKernel orvColorRGB565ToRGB888u8, orvColorRGB565ToRGBA8888u8, orvColorRGB565ToBGR565u8, orvColorRGB565ToBGR888u8,
    orvColorRGB565ToBGRA8888u8;
RepackKernel orvColorRGB888ToRGB565u8, orvColorRGB888ToRGBA8888u8, orvColorRGB888ToBGR565u8, orvColorRGB888ToBGR888u8,
    orvColorRGB888ToBGRA8888u8;
RepackKernel orvColorRGBA8888ToRGB565u8, orvColorRGBA8888ToRGB888u8, orvColorRGBA8888ToBGR565u8,
    orvColorRGBA8888ToBGR888u8, orvColorRGBA8888ToBGRA8888u8;
ORV_KERNELS_END

}  // namespace orv
