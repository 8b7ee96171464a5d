// Splitting, joining and extracting channels. Unless said, a kernel touches `height` rows of `width` pixels in each
// image, where a pixel of an interleaved image has one byte from each of the planes, in their order.
#pragma once

#include "kernels/color/repack.h"

namespace orv {

using DeinterleaveKernel = void(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst0,
                                uint32_t dst0Stride, uint8_t* dst1, uint32_t dst1Stride);

using InterleaveKernel = void(const uint8_t* src0, const uint8_t* src1, uint32_t width, uint32_t height,
                              uint32_t src0Stride, uint32_t src1Stride, uint8_t* dst, uint32_t dstStride);

using Combine2Kernel = KernelStatus(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride,
                                    const uint8_t* src2, uint32_t src2Stride, uint8_t* dst, uint32_t dstStride);
using Combine3Kernel = KernelStatus(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride,
                                    const uint8_t* src2, uint32_t src2Stride, const uint8_t* src3, uint32_t src3Stride,
                                    uint8_t* dst, uint32_t dstStride);
using Combine4Kernel = KernelStatus(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride,
                                    const uint8_t* src2, uint32_t src2Stride, const uint8_t* src3, uint32_t src3Stride,
                                    const uint8_t* src4, uint32_t src4Stride, uint8_t* dst, uint32_t dstStride);

enum class ImageFormat : uint8_t {
  Rgb,        // src1: R G B
  Rgba,       // src1: R G B A
  CbCr420,    // src1: Y; src2: height/2 rows of width/2 pairs Cb Cr, whose packed pitch is `width`
  CrCb420,    // The same with pairs Cr Cb
  CbYCrY422,  // src1: Cb Y Cr Y for every two pixels
  YCbYCr422,  // src1: Y Cb Y Cr for every two pixels
  Planar420,  // src1: Y; src2: Cb and src3: Cr, each height/2 rows of width/2
  Planar444,  // src1: Y; src2: Cb; src3: Cr
};

// The first four stand for R, G, B and A, or for Y, Cb and Cr, as the format has them.
enum class Channel : uint8_t { First, Second, Third, Fourth, R, G, B, A, Y, Cb, Cr };

// Copies one channel, at its own resolution, into a plane. Touches that plane and the source that holds the channel.
// Of src1 it may count on (src1Stride or width)·height bytes only, so it refuses a format of several bytes to a pixel
// unless src1Stride holds a whole row. It also refuses a channel that is empty, or whose source is null.
using ExtractKernel = KernelStatus(const uint8_t* src1, uint32_t width, uint32_t height, uint32_t src1Stride,
                                   const uint8_t* src2, uint32_t src2Stride, const uint8_t* src3, uint32_t src3Stride,
                                   Channel channel, ImageFormat format, uint8_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
DeinterleaveKernel orvDeinterleaveu8;
InterleaveKernel orvInterleaveu8;
Combine2Kernel orvChannelCombine2Planesu8;
Combine3Kernel orvChannelCombine3Planesu8;
Combine4Kernel orvChannelCombine4Planesu8;
ExtractKernel orvChannelExtractu8;

// Swaps the bytes of each pair in rows of srcWidth bytes; an odd last byte is copied.
RepackKernel orvColorCbCrSwapu8;
ORV_KERNELS_END

}  // namespace orv
