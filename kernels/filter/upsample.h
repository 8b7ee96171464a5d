// Upsampling by two. The destination has twice the source's rows, twice its columns, or both. In a doubled direction
// each new pixel is 3/4 of the nearest source pixel and 1/4 of the next nearest. An `Interleaved` pixel is two bytes.
#pragma once

#include "kernels/filter/plain.h"

namespace orv {

ORV_KERNELS_BEGIN
ImageKernel<uint8_t> orvUpsampleVerticalu8, orvUpsampleHorizontalu8, orvUpsample2Du8;
ImageKernel<uint8_t> orvUpsampleVerticalInterleavedu8, orvUpsampleHorizontalInterleavedu8, orvUpsample2DInterleavedu8;
ORV_KERNELS_END

}  // namespace orv
