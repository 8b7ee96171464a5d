// Patch descriptors. Patches and regions have packed rows.
#pragma once

#include "kernels/library.h"

namespace orv {

inline constexpr uint32_t kDescriptorLength = 36, kDescribedSide = 17, kRotatedRegionSide = 25;

// Cuts a 17×17 patch from the middle of a 25×25 region, bilinearly. The patch's rows run in the direction that is
// `nOri` degrees clockwise from the region's.
using CopyRotatedKernel = void(const uint8_t* region, uint8_t* patch, int32_t nOri);

// Describes a 17×17 patch by the Sobel gradients of its inner 15×15 pixels: for each of 3×3 cells, row by row, the
// sums of their rightward, downward, leftward and upward parts. The 36 values are scaled to a length of 127, and
// `descriptorNormSq` is their sum of squares after rounding. A patch without gradients has no solution.
using DescribePatchKernel = KernelStatus(const uint8_t* patch, int8_t* descriptorChar, uint32_t* descriptorNormSq);

// The 36 means and mean squared deviations of the descriptors that vind[first] to vind[last] select; it reads no others
// of `src`. Refuses a negative index. `temp` is not touched.
using SampledMeanAndVarKernel = KernelStatus(const float* src, uint32_t first, uint32_t last, const int32_t* vind,
                                             float* means, float* vars, float* temp);

ORV_KERNELS_BEGIN
CopyRotatedKernel orvCopyRotated17x17u8;
DescribePatchKernel orvDescriptor17x17u8To36s8;
SampledMeanAndVarKernel orvDescriptorSampledMeanAndVar36f32;
ORV_KERNELS_END

}  // namespace orv
