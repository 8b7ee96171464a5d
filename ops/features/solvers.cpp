/*
 * Runs linear algebra kernels on float matrices: singular value decomposition, square systems,
 * least squares and a perspective transform from four point pairs. The matrices come without
 * strides, so their lengths must equal the product of their dimensions. Both square solvers go
 * through one set of checks and hand it their kernel call as a lambda, since their argument orders
 * and factor types differ.
 */
#include "kernels/features/solvers.h"

#include "frame/wrapper.h"
#include "generated/methods.h"
#include "ops/sizes.h"

namespace orv {
namespace {

Status svd(const Wrapper& w, SvdKernel* kernel, In<float> A, uint32_t m, uint32_t n, InOut<float> values,
           InOut<float> U, InOut<float> Vt, InOut<float> tmpU, InOut<float> tmpV) {
  if (anyNull(A, values, U, Vt, tmpU, tmpV)) return w.badArgument();
  if (!holdsExactly(A, Count(m) * n)) return w.badArgument();
  // A has just been held to m * n elements, so its length serves as the size of both scratch
  // matrices.
  if (tmpU.length != A.length) return w.badArgument();
  if (tmpV.length != A.length) return w.badArgument();
  // There are as many singular values as the smaller dimension, and this length then sizes U and
  // Vt. With m = 6 and n = 4, values has 4 elements, U has 24 and Vt has 16.
  if (values.length != (m < n ? m : n)) return w.badArgument();
  if (!holdsExactly(U, Count(m) * values.length)) return w.badArgument();
  if (!holdsExactly(Vt, Count(n) * values.length)) return w.badArgument();
  return w.run([&] { kernel(A.data, m, n, values.data, U.data, Vt.data, tmpU.data, tmpV.data); });
}

// `perRow` gets one element of the factorisation for each row.
Status solveSquare(const Wrapper& w, auto A, In<float> b, auto perRow, uint32_t N, InOut<float> x, auto kernelCall) {
  if (anyNull(A, b, perRow, x)) return w.badArgument();
  if (!holdsExactly(A, Count(N) * N)) return w.badArgument();
  if (b.length != N) return w.badArgument();
  if (perRow.length != N) return w.badArgument();
  if (x.length != N) return w.badArgument();
  // The lambda refers to the caller's own parameters, so it must not be kept beyond this call.
  return w.run(kernelCall);
}

Status solveSymmetric(const Wrapper& w, SymmetricSolveKernel* kernel, InOut<float> A, In<float> b, InOut<float> diag,
                      uint32_t N, InOut<float> x, uint32_t* funcResult) {
  return solveSquare(w, A, b, diag, N, x, [&] { *funcResult = kernel(A.data, b.data, diag.data, N, x.data); });
}

Status solveLu(const Wrapper& w, LuSolveKernel* kernel, In<float> A, In<float> b, uint32_t N, InOut<uint8_t> pivot,
               InOut<float> x, uint32_t* funcResult) {
  return solveSquare(w, A, b, pivot, N, x, [&] { *funcResult = kernel(A.data, b.data, N, pivot.data, x.data); });
}

Status leastSquares(const Wrapper& w, LeastSquaresKernel* kernel, In<float> A, uint32_t numCols, uint32_t numRows,
                    In<float> b, InOut<float> x) {
  if (anyNull(A, b, x)) return w.badArgument();
  // The product is the same with rows and columns swapped; the next two tests tie b to the rows
  // and x to the columns. For 10 rows and 3 columns, A has 30 elements, b has 10 and x has 3.
  if (!holdsExactly(A, Count(numRows) * numCols)) return w.badArgument();
  if (b.length != numRows) return w.badArgument();
  if (x.length != numCols) return w.badArgument();
  return w.run([&] { kernel(A.data, numCols, numRows, b.data, x.data); });
}

Status fourPoint(const Wrapper& w, FourPointKernel* kernel, In<float> src1, In<float> src2,
                 InOut<float> transformCoefficient) {
  if (anyNull(src1, src2, transformCoefficient)) return w.badArgument();
  // Four points with two coordinates each make 8 floats, and a 3x3 matrix makes the 9 below.
  if (src1.length != 8) return w.badArgument();
  if (src2.length != 8) return w.badArgument();
  if (transformCoefficient.length != 9) return w.badArgument();
  return w.run([&] { kernel(src1.data, src2.data, transformCoefficient.data); });
}

}  // namespace

ORV_WRAP(orvSVDf32Z, Method, svd, orvSVDf32);
ORV_WRAP(orvSolveCholeskyf32Z, Method, solveSymmetric, orvSolveCholeskyf32);
ORV_WRAP(orvSolveLDLf32Z, Method, solveSymmetric, orvSolveLDLf32);
ORV_WRAP(orvSolveLUf32Z, MethodWithC, solveLu, orvSolveLUf32);
ORV_WRAP(orvSolvef32Z, Method, leastSquares, orvSolvef32);
ORV_WRAP(orvGetPerspectiveTransformf32Z, Method, fourPoint, orvGetPerspectiveTransformf32);

}  // namespace orv
