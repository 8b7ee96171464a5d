/*
 * Turns packed RGB into YCbCr with its chroma in separate planes or in pairs. The source converts
 * every pixel at full resolution first, and the destination then averages chroma over the pixels
 * that share a sample. Alpha plays no part, as the rows between them hold just three channels.
 */
#include "kernels/color/rgb_to_ycbcr.h"

#include "host/kernels/color/ycbcr.h"

namespace orv {
namespace {

// The average is taken after each pixel has been rounded: red beside white has Cb 85 and 128,
// which Chroma422 stores as (85 + 128 + 1) >> 1 = 107.
template <class From, class To>
void rgbToPlanar(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dstY,
                 uint8_t* dstCb, uint8_t* dstCr, uint32_t dstYStride, uint32_t dstCbStride, uint32_t dstCrStride) {
  convert(rgbImage<From>(src, srcWidth, srcHeight, srcStride),
          planarImage<To>(dstY, dstCb, dstCr, srcWidth, srcHeight, dstYStride, dstCbStride, dstCrStride));
}

// Where two pixels share a pair, the last pixel of an odd width keeps its luma but its chroma is
// left out; rgbToPlanar gives it a sample.
template <class From, class To>
void rgbToPairs(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, uint8_t* dstY,
                uint8_t* dstC, uint32_t dstYStride, uint32_t dstCStride) {
  convert(rgbImage<From>(src, srcWidth, srcHeight, srcStride),
          pairsImage<To>(dstY, dstC, srcWidth, srcHeight, dstYStride, dstCStride));
}

}  // namespace

// Channels are widened to 8 bits before they are weighed, so a full word of 31, 63 and 31 counts
// as 255 throughout and gives Y 255 with both chromas at 128.
ORV_KERNEL(orvColorRGB565ToYCbCr444Planaru8, rgbToPlanar<Rgb565, Chroma444>);
ORV_KERNEL(orvColorRGB565ToYCbCr422Planaru8, rgbToPlanar<Rgb565, Chroma422>);
ORV_KERNEL(orvColorRGB565ToYCbCr420Planaru8, rgbToPlanar<Rgb565, Chroma420>);
ORV_KERNEL(orvColorRGB888ToYCbCr444Planaru8, rgbToPlanar<Rgb888, Chroma444>);
ORV_KERNEL(orvColorRGB888ToYCbCr422Planaru8, rgbToPlanar<Rgb888, Chroma422>);
ORV_KERNEL(orvColorRGB888ToYCbCr420Planaru8, rgbToPlanar<Rgb888, Chroma420>);
ORV_KERNEL(orvColorRGBA8888ToYCbCr444Planaru8, rgbToPlanar<Rgba8888, Chroma444>);
ORV_KERNEL(orvColorRGBA8888ToYCbCr422Planaru8, rgbToPlanar<Rgba8888, Chroma422>);
ORV_KERNEL(orvColorRGBA8888ToYCbCr420Planaru8, rgbToPlanar<Rgba8888, Chroma420>);

ORV_KERNEL(orvColorRGB565ToYCbCr444PseudoPlanaru8, rgbToPairs<Rgb565, Chroma444>);
ORV_KERNEL(orvColorRGB565ToYCbCr422PseudoPlanaru8, rgbToPairs<Rgb565, Chroma422>);
ORV_KERNEL(orvColorRGB565ToYCbCr420PseudoPlanaru8, rgbToPairs<Rgb565, Chroma420>);
ORV_KERNEL(orvColorRGB888ToYCbCr444PseudoPlanaru8, rgbToPairs<Rgb888, Chroma444>);
ORV_KERNEL(orvColorRGB888ToYCbCr422PseudoPlanaru8, rgbToPairs<Rgb888, Chroma422>);
ORV_KERNEL(orvColorRGB888ToYCbCr420PseudoPlanaru8, rgbToPairs<Rgb888, Chroma420>);
ORV_KERNEL(orvColorRGBA8888ToYCbCr444PseudoPlanaru8, rgbToPairs<Rgba8888, Chroma444>);
ORV_KERNEL(orvColorRGBA8888ToYCbCr422PseudoPlanaru8, rgbToPairs<Rgba8888, Chroma422>);
ORV_KERNEL(orvColorRGBA8888ToYCbCr420PseudoPlanaru8, rgbToPairs<Rgba8888, Chroma420>);

}  // namespace orv
