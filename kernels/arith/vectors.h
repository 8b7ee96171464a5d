// Sorting and normalising short vectors.
#pragma once

#include "kernels/library.h"

namespace orv {

// Reads eight scores and writes them in ascending order, NaNs last.
using SortScoresKernel = void(const float* inScores, float* outScores);

// Multiplies each of `numVecs` vectors of 36 bytes by its inverse length and by `reqNorm`, the length wanted, into 36
// packed floats. `invLen` and `stopBuild` have an entry for each vector. The work ends, as done, before the first
// vector whose entry in `stopBuild` is not 0. Refuses an empty batch.
using NormalizeVectorsKernel = KernelStatus(const int8_t* src, uint32_t srcStride, const float* invLen,
                                            uint32_t numVecs, uint32_t reqNorm, float* dst, const uint32_t* stopBuild);

ORV_KERNELS_BEGIN
SortScoresKernel orvSort8Scoresf32;
NormalizeVectorsKernel orvVecNormalize36s8f32;
ORV_KERNELS_END

}  // namespace orv
