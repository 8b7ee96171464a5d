/*
 * Checks the two factors and the product of a matrix multiplication before the kernel runs, with
 * one template for bytes and floats.
 */
#include "kernels/arith/matrix_product.h"

#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

template <class S, class D>
Status multiply(const Wrapper& w, MatrixProductKernel<S, D>* kernel, In<S> src1, uint32_t src1Width,
                uint32_t src1Height, uint32_t src1Stride, In<S> src2, uint32_t src2Width, uint32_t src2Stride,
                InOut<D> dst, uint32_t dstStride) {
  const Plane left = plane(src1, src1Width, src1Height, src1Stride);
  // The height of the second factor is not passed but taken from `src1Width`: a 3-wide, 2-high
  // matrix times a 4-wide one needs 3 rows here and gives a 4-wide, 2-high product.
  const Plane right = plane(src2, src2Width, src1Width, src2Stride);
  const Plane product = plane(dst, src2Width, src1Height, dstStride);
  if (!wellFormed(left, right, product)) return w.badParameter();
  if (!holds(left, right, product)) return w.badParameter();
  return w.run([&] {
    kernel(src1.data, src1Width, src1Height, src1Stride, src2.data, src2Width, src2Stride, dst.data, dstStride);
  });
}

}  // namespace

ORV_WRAP(orvMatrixMultiplys8s32Z, MethodWithC, multiply, orvMatrixMultiplys8s32);
ORV_WRAP(orvMatrixMultiplyf32Z, MethodWithC, multiply, orvMatrixMultiplyf32);

}  // namespace orv
