// Dense linear algebra on packed matrices. Each kernel refuses input that is empty or not finite, and finds no solution
// where floats could not hold it.
#pragma once

#include "kernels/library.h"

namespace orv {

// A = U·diag(w)·Vt for A of m rows and n columns. With k = min(m, n), `w` gets k values in falling order, `U` is m×k
// with orthonormal columns and `Vt` k×n with orthonormal rows. `tmpU` and `tmpV` are m×n scratch.
using SvdKernel = void(const float* A, uint32_t m, uint32_t n, float* w, float* U, float* Vt, float* tmpU, float* tmpV);

// Solves A·x = b for the symmetric N×N matrix given by the upper triangle of A, which it keeps. L goes below the
// diagonal. Cholesky: A = L·Lᵀ, `diag` gets the diagonal of L, and A must be positive definite. LDL: A = L·D·Lᵀ with 1s
// on the diagonal of L, `diag` gets D, and no leading minor of A may be 0.
using SymmetricSolveKernel = KernelStatus(float* A, const float* b, float* diag, uint32_t N, float* x);

// Solves A·x = b by elimination with partial pivoting. Step k swaps rows k and pivot[k], so N may not exceed 256.
using LuSolveKernel = KernelStatus(const float* A, const float* b, uint32_t N, uint8_t* pivot, float* x);

// The shortest x among those that make |A·x - b| least.
using LeastSquaresKernel = void(const float* A, uint32_t numCols, uint32_t numRows, const float* b, float* x);

// The 3×3 homography that takes the four points of `src1` to those of `src2`, scaled to end in 1 unless it ends in 0.
// There is none if three points lie in a line.
using FourPointKernel = void(const float* src1, const float* src2, float* transformCoefficient);

ORV_KERNELS_BEGIN
SvdKernel orvSVDf32;
SymmetricSolveKernel orvSolveCholeskyf32, orvSolveLDLf32;
LuSolveKernel orvSolveLUf32;
LeastSquaresKernel orvSolvef32;
FourPointKernel orvGetPerspectiveTransformf32;
ORV_KERNELS_END

}  // namespace orv
