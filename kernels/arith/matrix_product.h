// Matrix products.
#pragma once

#include "kernels/library.h"

namespace orv {

// dst = src1 × src2. Touches src1Height rows of src1Width elements in `src1`, src1Width rows of src2Width in `src2`,
// and src1Height rows of src2Width in `dst`.
template <class S, class D>
using MatrixProductKernel = void(const S* src1, uint32_t src1Width, uint32_t src1Height, uint32_t src1Stride,
                                 const S* src2, uint32_t src2Width, uint32_t src2Stride, D* dst, uint32_t dstStride);

ORV_KERNELS_BEGIN
MatrixProductKernel<int8_t, int32_t> orvMatrixMultiplys8s32;
MatrixProductKernel<float, float> orvMatrixMultiplyf32;
ORV_KERNELS_END

}  // namespace orv
