// The least and the greatest value in srcHeight rows of srcWidth elements, and where they lie. Locations come in
// reading order. NaN is passed over, and an image of nothing else has no solution.
#pragma once

#include "kernels/library.h"

namespace orv {

// Gives the first location of each.
template <class T>
using MinMaxKernel = KernelStatus(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, T* minVal,
                                  T* maxVal, uint32_t* minLocX, uint32_t* minLocY, uint32_t* maxLocX,
                                  uint32_t* maxLocY);

// Lists the first nMinLocSize and nMaxLocSize locations. The counts are of all locations, listed or not.
template <class T>
using MinMaxListKernel = KernelStatus(const T* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                      T* minVal, T* maxVal, uint32_t* minLocX, uint32_t* minLocY, uint32_t* maxLocX,
                                      uint32_t* maxLocY, uint32_t* minCount, uint32_t* maxCount, uint32_t nMinLocSize,
                                      uint32_t nMaxLocSize);

ORV_KERNELS_BEGIN
MinMaxKernel<uint8_t> orvMinMaxLocu8;
MinMaxKernel<uint16_t> orvMinMaxLocu16;
MinMaxKernel<int16_t> orvMinMaxLocs16;
MinMaxKernel<uint32_t> orvMinMaxLocu32;
MinMaxKernel<int32_t> orvMinMaxLocs32;
MinMaxKernel<float> orvMinMaxLocf32;
MinMaxListKernel<uint8_t> orvMinMaxLocu8_v2;
MinMaxListKernel<uint16_t> orvMinMaxLocu16_v2;
MinMaxListKernel<int16_t> orvMinMaxLocs16_v2;
MinMaxListKernel<uint32_t> orvMinMaxLocu32_v2;
MinMaxListKernel<int32_t> orvMinMaxLocs32_v2;
MinMaxListKernel<float> orvMinMaxLocf32_v2;
ORV_KERNELS_END

}  // namespace orv
