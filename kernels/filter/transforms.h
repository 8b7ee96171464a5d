// Wavelet and cosine transforms, and edge weighting. A transform touches srcHeight rows of srcWidth values in both
// images, but the destination of a `Transpose` kernel has srcWidth rows of srcHeight.
//
// A wavelet transform is one level deep, along the rows and then down the columns. Of n values, the first ⌈n/2⌉ become
// the smooth half and the others the details, so the approximation lies at the top left and the diagonal details at
// the bottom right. Each inverse takes what the forward kernel of the same form wrote, and gives back its source
// exactly unless a coefficient saturated.
#pragma once

#include "kernels/filter/plain.h"

namespace orv {

// Sharpens and denoises the details of a wavelet transform in place. A detail whose magnitude reaches its threshold
// (`hh_threshold` for the diagonal ones, else `hl_threshold`) is an edge, and grows by weight/256 of itself but by no
// more than `edge_limit`. Any other is noise, and shrinks by edge_denoise_factor/256 of itself, at most to 0.
using EdgeWeightingKernel = void(int16_t* edgeMap, uint32_t edgeMapWidth, uint32_t edgeMapHeight,
                                 uint32_t edgeMapStride, uint32_t weight, uint32_t edge_limit, uint32_t hl_threshold,
                                 uint32_t hh_threshold, uint32_t edge_denoise_factor);

ORV_KERNELS_BEGIN
// Unscaled: a pair a b becomes a + b and b − a. A last value with no partner counts twice.
ImageKernel<uint8_t, int16_t> orvDWTHaaru8, orvDWTHaarTransposeu8;
ImageKernel<int16_t, uint8_t> orvIDWTHaars16, orvIDWTHaarTransposes16;

// The reversible 5/3 wavelet of JPEG 2000.
ImageKernel<int16_t> orvDWT53Tabs16, orvDWT53TabTransposes16, orvIDWT53Tabs16, orvIDWT53TabTransposes16;

// The orthonormal DCT-II of each 8×8 block. A block that the image's edge cuts short is transformed at its own size.
ImageKernel<uint8_t, int16_t> orvDCTu8;
ImageKernel<int16_t, uint8_t> orvIDCTs16;

EdgeWeightingKernel orvEdgeWeightings16;
ORV_KERNELS_END

}  // namespace orv
