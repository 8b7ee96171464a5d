// YCbCr to RGB. What is said here of the formats holds for all colour conversions.
//
// YCbCr is full-range BT.601, as in JPEG. Chroma is replicated on its way up and averaged on its way down.
// All planes are measured by srcWidth (w) and srcHeight (h), and a kernel touches of each:
// - a Y plane or a packed RGB image: h rows of w pixels;
// - a Cb or Cr plane: rows of w bytes for 4:4:4, else of (w + 1)/2;
// - the plane of a pseudo-planar image, which holds Cb, Cr pairs: rows of w pairs for 4:4:4, else of w/2 pairs, whose
//   packed pitch is w bytes. An odd last pixel shares the last whole pair, or is gray if there is none.
// Chroma planes have h rows, or (h + 1)/2 for 4:2:0.
#pragma once

#include "kernels/library.h"

namespace orv {

using PlanarToRgbKernel = void(const uint8_t* srcY, const uint8_t* srcCb, const uint8_t* srcCr, uint32_t srcWidth,
                               uint32_t srcHeight, uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride,
                               uint8_t* dst, uint32_t dstStride);

using PairsToRgbKernel = void(const uint8_t* srcY, const uint8_t* srcC, uint32_t srcWidth, uint32_t srcHeight,
                              uint32_t srcYStride, uint32_t srcCStride, uint8_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
PlanarToRgbKernel orvColorYCbCr444PlanarToRGB565u8, orvColorYCbCr444PlanarToRGB888u8,
    orvColorYCbCr444PlanarToRGBA8888u8, orvColorYCbCr422PlanarToRGB565u8, orvColorYCbCr422PlanarToRGB888u8,
    orvColorYCbCr422PlanarToRGBA8888u8, orvColorYCbCr420PlanarToRGB565u8, orvColorYCbCr420PlanarToRGB888u8,
    orvColorYCbCr420PlanarToRGBA8888u8;
PairsToRgbKernel orvColorYCbCr444PseudoPlanarToRGB565u8, orvColorYCbCr444PseudoPlanarToRGB888u8,
    orvColorYCbCr444PseudoPlanarToRGBA8888u8, orvColorYCbCr422PseudoPlanarToRGB565u8,
    orvColorYCbCr422PseudoPlanarToRGB888u8, orvColorYCbCr422PseudoPlanarToRGBA8888u8,
    orvColorYCbCr420PseudoPlanarToRGB565u8, orvColorYCbCr420PseudoPlanarToRGB888u8,
    orvColorYCbCr420PseudoPlanarToRGBA8888u8;
ORV_KERNELS_END

}  // namespace orv
