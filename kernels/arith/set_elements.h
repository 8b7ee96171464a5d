// Setting the elements of an image to constants.
#pragma once

#include "kernels/library.h"

namespace orv {

// Sets `height` rows of `width` pixels, which have one interleaved channel for each value given. The mask has a byte
// for each pixel, and a pixel keeps its value where that is 0. A null mask selects every pixel.
template <class T, class... More>
using SetElementsKernel = void(T* image, uint32_t width, uint32_t height, uint32_t stride, T value, More... more,
                               const uint8_t* mask, uint32_t maskStride);

ORV_KERNELS_BEGIN
SetElementsKernel<uint8_t> orvSetElementsu8;
SetElementsKernel<int32_t> orvSetElementss32;
SetElementsKernel<float> orvSetElementsf32;
SetElementsKernel<uint8_t, uint8_t, uint8_t> orvSetElementsc3u8;
SetElementsKernel<int32_t, int32_t, int32_t> orvSetElementsc3s32;
SetElementsKernel<float, float, float> orvSetElementsc3f32;
SetElementsKernel<uint8_t, uint8_t, uint8_t, uint8_t> orvSetElementsc4u8;
SetElementsKernel<int32_t, int32_t, int32_t, int32_t> orvSetElementsc4s32;
SetElementsKernel<float, float, float, float> orvSetElementsc4f32;
ORV_KERNELS_END

}  // namespace orv
