// Image gradients: the difference of a pixel's two neighbours, positive to the right and downward. Sobel sums three
// such differences with the weights 1 2 1, and Scharr with 3 10 3. Only an 8-bit result is scaled: by 1/8.
#pragma once

#include "kernels/library.h"

namespace orv {

// Touches srcHeight rows of srcWidth elements in all three images.
template <class D, class S = uint8_t>
using PlanarGradientKernel = void(const S* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride, D* dx, D* dy,
                                  uint32_t dxyStride);

// Leaves out the outermost pixels: `gradients` has srcHeight − 2 rows of srcWidth − 2 pairs (dx, dy).
template <class D>
using InterleavedGradientKernel = void(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                       D* gradients, uint32_t gradientStride);

ORV_KERNELS_BEGIN
PlanarGradientKernel<int8_t> orvImageGradientSobelPlanars8_v2;
PlanarGradientKernel<int16_t> orvImageGradientPlanars16_v2, orvImageGradientSobelPlanars16_v2,
    orvImageGradientSobelPlanars16_v3;
PlanarGradientKernel<float> orvImageGradientPlanarf32_v2, orvImageGradientSobelPlanarf32_v2;
PlanarGradientKernel<float, float> orvImageGradientSobelPlanarf32f32_v2;
InterleavedGradientKernel<int16_t> orvImageGradientInterleaveds16_v2, orvImageGradientSobelInterleaveds16_v2,
    orvImageGradientSobelInterleaveds16_v3, orvImageGradientScharrInterleaveds16;
InterleavedGradientKernel<float> orvImageGradientInterleavedf32_v2, orvImageGradientSobelInterleavedf32_v2;
ORV_KERNELS_END

}  // namespace orv
