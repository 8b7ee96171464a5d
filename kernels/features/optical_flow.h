// Pyramidal Lucas-Kanade optical flow.
//
// The kernels follow each feature from `src1` to `src2`: through the levels of the two pyramids, from the smallest to
// level 0, and at last on the images themselves. Each level is half the size of the one before it. The window is cut
// to the size of the images. A feature's status is 1 if it was tracked. It is 0, and the feature stays where it was, if
// it starts or ends outside the images or its window lacks detail in some direction.
//
// They touch both images, every level as its table describes it, and for each feature two floats of `featureXY` and
// `featureXY_out` and one word of `featureStatus`.
#pragma once

#include "kernels/features/pyramid.h"

namespace orv {

// A level is left after `maxIterations` steps, or after a step of less than a hundredth of a pixel. The nameless
// parameters are reserved: null and 0.
using FlowKernel = void(const uint8_t* src1, const uint8_t* src2, uint32_t width, uint32_t height,
                        const PyramidLevel* src1Pyr, const PyramidLevel* src2Pyr, const PyramidLevel*,
                        const PyramidLevel*, const float* featureXY, float* featureXY_out, int32_t* featureStatus,
                        uint32_t featureLen, uint32_t windowWidth, uint32_t windowHeight, int32_t maxIterations,
                        uint32_t nPyramidLevels, uint32_t, uint32_t, uint32_t, uint32_t);

using FlowKernelV2 = void(const uint8_t* src1, const uint8_t* src2, uint32_t width, uint32_t height, uint32_t stride,
                          const PyramidLevelV2* src1Pyr, const PyramidLevelV2* src2Pyr, const float* featureXY,
                          float* featureXY_out, int32_t* featureStatus, uint32_t featureLen, uint32_t windowWidth,
                          uint32_t windowHeight, int32_t maxIterations, uint32_t nPyramidLevels);

// What ends the steps at a level: `maxIterations` of them; one shorter than `maxEpsilon` pixels, or else the hundredth;
// or whichever limit is met first.
enum class Termination : uint8_t { Iterations, Epsilon, Both };

// With `useInitialEstimate`, the search for each feature starts at its two floats in `featureXY_estimate`.
using FlowKernelV3 = KernelStatus(const uint8_t* src1, const uint8_t* src2, uint32_t width, uint32_t height,
                                  uint32_t stride, const PyramidLevelV2* src1Pyr, const PyramidLevelV2* src2Pyr,
                                  const float* featureXY, const float* featureXY_estimate, float* featureXY_out,
                                  int32_t* featureStatus, uint32_t featureLen, uint32_t windowWidth,
                                  uint32_t windowHeight, uint32_t nPyramidLevels, Termination termCriteria,
                                  int32_t maxIterations, float maxEpsilon, int32_t useInitialEstimate);

ORV_KERNELS_BEGIN
FlowKernel orvTrackLKOpticalFlowu8, orvTrackLKOpticalFlowf32;
FlowKernelV2 orvTrackLKOpticalFlowu8_v2;
FlowKernelV3 orvTrackLKOpticalFlowu8_v3;
ORV_KERNELS_END

}  // namespace orv
