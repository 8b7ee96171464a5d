// Bit-depth conversion and table lookup. Each kernel touches srcHeight rows of srcWidth pixels in both images.
#pragma once

#include "kernels/library.h"

namespace orv {

// dst = src · 2^shift.
using WidenKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                 uint8_t shift, int16_t* dst, uint32_t dstStride);

// dst = src / 2^shift, with halves rounded up, and then wrapped or saturated.
using NarrowKernel = KernelStatus(const int16_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                  uint8_t shift, Policy policy, uint8_t* dst, uint32_t dstStride);

// dst = lut[src], of a table with 256 entries.
using TableLookupKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                       const uint8_t* lut, uint8_t* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
WidenKernel orvConvertDepthu8s16;
NarrowKernel orvConvertDepths16u8;
TableLookupKernel orvTableLookupu8;
ORV_KERNELS_END

}  // namespace orv
