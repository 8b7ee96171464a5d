// Local binary patterns and SVM.
#pragma once

#include "kernels/library.h"

namespace orv {

// Samples 1 to 8 neighbours bilinearly on a circle around each pixel, anticlockwise from its right, and sets bit k of
// its code if neighbour k is at least as bright. `dst` lacks a margin of `radius`, which is not 0, on every side.
using BinaryPatternKernel = KernelStatus(const uint8_t* src, uint32_t srcWidth, uint32_t srcHeight, uint32_t srcStride,
                                         uint32_t radius, uint32_t neighbors, uint8_t* dst, uint32_t dstStride);

// How a support vector s and a vector v are compared.
enum class SvmKernelType : uint8_t {
  Linear,      // s·v
  Polynomial,  // (gamma s·v + coef0) to the power of `degree`
  Radial,      // exp(−gamma |s − v|²)
  Sigmoid,     // tanh(gamma s·v + coef0)
};

// A vector's confidence is the sum of its comparisons with the support vectors, weighted by `svCoef`, less `rho`; its
// sign is the class. All vectors have `svLen` elements.
using SvmPredictKernel = KernelStatus(SvmKernelType kernelType, float degree, float gamma, float coef0, const float* sv,
                                      uint32_t svLen, uint32_t svNum, uint32_t svStride, const float* svCoef, float rho,
                                      const float* vec, uint32_t vecNum, uint32_t vecStride, float* confidence);

ORV_KERNELS_BEGIN
BinaryPatternKernel orvGLBPu8;
SvmPredictKernel orvSVMPredict2Classf32;
ORV_KERNELS_END

}  // namespace orv
