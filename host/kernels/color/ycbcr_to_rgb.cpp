/*
 * Turns YCbCr, with its chroma in planes or in pairs, into packed RGB. The source view spreads
 * chroma to one sample a pixel, and the RGB view converts the row in place in scratch before
 * packing it. RGB is written one row at a time, so the second scratch row of convert stays unused.
 */
#include "kernels/color/ycbcr_to_rgb.h"

#include "host/kernels/color/ycbcr.h"

namespace orv {
namespace {

// Chroma is repeated, not interpolated: with Chroma420, pixel (5, 3) takes sample (2, 1), and rows
// 2 and 3 each read that chroma row anew.
template <class From, class To>
void planarToRgb(const uint8_t* srcY, const uint8_t* srcCb, const uint8_t* srcCr, uint32_t srcWidth, uint32_t srcHeight,
                 uint32_t srcYStride, uint32_t srcCbStride, uint32_t srcCrStride, uint8_t* dst, uint32_t dstStride) {
  convert(planarImage<From>(srcY, srcCb, srcCr, srcWidth, srcHeight, srcYStride, srcCbStride, srcCrStride),
          rgbImage<To>(dst, srcWidth, srcHeight, dstStride));
}

// `srcC` holds Cb first in each pair. An odd last pixel that has no pair borrows its left
// neighbour's chroma.
template <class From, class To>
void pairsToRgb(const uint8_t* srcY, const uint8_t* srcC, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcYStride,
                uint32_t srcCStride, uint8_t* dst, uint32_t dstStride) {
  convert(pairsImage<From>(srcY, srcC, srcWidth, srcHeight, srcYStride, srcCStride),
          rgbImage<To>(dst, srcWidth, srcHeight, dstStride));
}

}  // namespace

// Y 100, Cb 128 and Cr 200 make (201, 49, 100), which is then narrowed to 24, 12 and 12.
ORV_KERNEL(orvColorYCbCr444PlanarToRGB565u8, planarToRgb<Chroma444, Rgb565>);
ORV_KERNEL(orvColorYCbCr444PlanarToRGB888u8, planarToRgb<Chroma444, Rgb888>);
// YCbCr carries no alpha, so the fourth byte is 255.
ORV_KERNEL(orvColorYCbCr444PlanarToRGBA8888u8, planarToRgb<Chroma444, Rgba8888>);
ORV_KERNEL(orvColorYCbCr422PlanarToRGB565u8, planarToRgb<Chroma422, Rgb565>);
ORV_KERNEL(orvColorYCbCr422PlanarToRGB888u8, planarToRgb<Chroma422, Rgb888>);
ORV_KERNEL(orvColorYCbCr422PlanarToRGBA8888u8, planarToRgb<Chroma422, Rgba8888>);
ORV_KERNEL(orvColorYCbCr420PlanarToRGB565u8, planarToRgb<Chroma420, Rgb565>);
ORV_KERNEL(orvColorYCbCr420PlanarToRGB888u8, planarToRgb<Chroma420, Rgb888>);
ORV_KERNEL(orvColorYCbCr420PlanarToRGBA8888u8, planarToRgb<Chroma420, Rgba8888>);

ORV_KERNEL(orvColorYCbCr444PseudoPlanarToRGB565u8, pairsToRgb<Chroma444, Rgb565>);
ORV_KERNEL(orvColorYCbCr444PseudoPlanarToRGB888u8, pairsToRgb<Chroma444, Rgb888>);
ORV_KERNEL(orvColorYCbCr444PseudoPlanarToRGBA8888u8, pairsToRgb<Chroma444, Rgba8888>);
ORV_KERNEL(orvColorYCbCr422PseudoPlanarToRGB565u8, pairsToRgb<Chroma422, Rgb565>);
ORV_KERNEL(orvColorYCbCr422PseudoPlanarToRGB888u8, pairsToRgb<Chroma422, Rgb888>);
ORV_KERNEL(orvColorYCbCr422PseudoPlanarToRGBA8888u8, pairsToRgb<Chroma422, Rgba8888>);
ORV_KERNEL(orvColorYCbCr420PseudoPlanarToRGB565u8, pairsToRgb<Chroma420, Rgb565>);
ORV_KERNEL(orvColorYCbCr420PseudoPlanarToRGB888u8, pairsToRgb<Chroma420, Rgb888>);
ORV_KERNEL(orvColorYCbCr420PseudoPlanarToRGBA8888u8, pairsToRgb<Chroma420, Rgba8888>);

}  // namespace orv
