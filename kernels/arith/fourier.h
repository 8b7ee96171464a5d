// Two-dimensional Fourier transforms. A complex value is two floats, real then imaginary, and frequency 0 lies at the
// top left. Both kernels touch srcHeight rows, and refuse an image whose sides are not powers of two.
#pragma once

#include "kernels/library.h"

namespace orv {

// dst(u, v) = Σ src(x, y) · exp(−2πi · (u·x / width + v·y / height)), unscaled. A row of `dst` has 2·srcWidth floats.
using FourierKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                   float* dst, uint32_t dstStride);

// The real part of the inverse, scaled by 1 / area. `srcWidth` counts floats, so a row of `dst` has srcWidth / 2
// pixels.
using InverseFourierKernel = KernelStatus(const float* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                          uint8_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
FourierKernel orvFFTu8;
InverseFourierKernel orvIFFTf32;
ORV_KERNELS_END

}  // namespace orv
