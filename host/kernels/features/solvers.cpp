/*
 * Solves small dense linear systems and exposes the decompositions behind them. Inputs are read
 * into double precision and results are written back as floats. The symmetric and LU solvers share
 * the same elimination and back substitution, and differ in how they choose and test pivots; the
 * least-squares solver goes through the SVD instead.
 */
#include "kernels/features/solvers.h"

#include "host/kernels/features/plane_fit.h"

namespace orv {
namespace {

using namespace geometry;

// A pivot that elimination has cancelled to this share of its row is only rounding error.
constexpr double kCancelled = 1e-12;

void decompose(const float* A, uint32_t m, uint32_t n, float* w, float* U, float* Vt, float*, float*) {
  const Svd svd(Matrix::read(A, m, n));
  writeFinite(svd.w, w);
  writeFinite(svd.u.transposed().values, U);
  writeFinite(svd.v.values, Vt);
}

// Brings a·x = b into upper triangular form, one column to a call.
void eliminate(Matrix& a, Vector& b, size_t k) {
  // Columns must be handled in ascending order, since entries left of k are taken to be zero
  // already. The caller has to make sure that the pivot is not zero.
  for (size_t i = k + 1; i < b.size(); ++i) {
    const double factor = -a[i][k] / a[k][k];
    addScaled(a[i].subspan(k), factor, a[k].subspan(k));
    b[i] += factor * b[k];
  }
}

Vector substituteBack(const Matrix& upper, Vector x) {
  // Runs from the last row up, because a row needs the unknowns after it. Rows (2, 1) and (0, 4)
  // with right side (4, 8) give 8 / 4 = 2, then (4 - 2) / 2 = 1.
  for (size_t i = x.size(); i-- > 0;) {
    x[i] = (x[i] - dot(upper[i].subspan(i + 1), std::span(x).subspan(i + 1))) / upper[i][i];
  }
  return x;
}

enum class Factors { Cholesky, Ldl };

// Without swaps, elimination turns a symmetric matrix into D·Lᵀ. Cholesky's factor is L·√D.
template <Factors kFactors>
void solveSymmetric(float* A, const float* b, float* diag, uint32_t N, float* x) {
  const Image given(A, N, N);
  Matrix a{N, Vector(given.area())};
  for (size_t i = 0; i < N; ++i) {
    // Only the diagonal and the part above it are read from A; the factor later goes below the
    // diagonal.
    const Vector upper = readFinite(&given.at(i, i), N - i);
    for (size_t j = i; j < N; ++j) a[i][j] = a[j][i] = upper[j - i];
  }
  Vector right = readFinite(b, N), diagonal;
  Matrix lower{N, Vector(given.area())};
  for (size_t k = 0; k < N; ++k) {
    const double pivot = a[k][k];
    diagonal.push_back(kFactors == Factors::Cholesky ? std::sqrt(pivot) : pivot);
    // A negative pivot has a NaN root and so fails Cholesky, while LDL accepts it.
    require(std::abs(pivot) > kCancelled * std::abs(given.at(k, k)) && !std::isnan(diagonal[k]), KernelNoSolution);
    // For rows (4, 2) and (2, 3) the entry is 2 / 4 = 0.5 with LDL and 2 / 2 = 1 with Cholesky.
    for (size_t i = k + 1; i < N; ++i) lower[i][k] = a[k][i] / diagonal[k];
    eliminate(a, right, k);
  }
  requireFloats(lower.values);
  requireFloats(diagonal);
  writeFinite(substituteBack(a, right), x);
  writeFinite(diagonal, diag);
  for (size_t i = 0; i < N; ++i) writeFinite(lower[i].first(i), given.row(i));
}

void solveLu(const float* A, const float* b, uint32_t N, uint8_t* pivot, float* x) {
  // Row numbers up to 255 must fit in a byte.
  require(N <= UINT8_MAX + 1);
  Matrix a = Matrix::read(A, N, N);
  Vector right = readFinite(b, N), rowLengths;
  for (size_t i = 0; i < N; ++i) rowLengths.push_back(std::sqrt(dot(a[i], a[i])));
  std::vector<uint8_t> swaps;
  for (size_t k = 0; k < N; ++k) {
    size_t best = k;
    for (size_t i = k; i < N; ++i) best = std::abs(a[i][k]) > std::abs(a[best][k]) ? i : best;
    require(std::abs(a[best][k]) > kCancelled * rowLengths[best], KernelNoSolution);
    for (size_t j = k; j < N; ++j) std::swap(a[k][j], a[best][j]);
    std::swap(right[k], right[best]);
    // The length moves with its row, so a pivot is measured against the row it came from.
    std::swap(rowLengths[k], rowLengths[best]);
    // Entry k names the row swapped with row k at that step, not a finished permutation.
    swaps.push_back(best);
    eliminate(a, right, k);
  }
  writeFinite(substituteBack(a, right), x);
  std::copy(swaps.begin(), swaps.end(), pivot);
}

void leastSquares(const float* A, uint32_t numCols, uint32_t numRows, const float* b, float* x) {
  // The kernel takes columns before rows, Matrix::read the reverse.
  const Svd svd(Matrix::read(A, numRows, numCols));
  writeFinite(svd.solve(readFinite(b, numRows)), x);
}

void fourPoint(const float* from, const float* to, float* homography) {
  writeFit(fitHomography(pairsOf<Vector2>({.from = from, .to = to, .numCorrespondences = 4})), homography);
}

}  // namespace

ORV_KERNEL(orvSVDf32, decompose);
ORV_KERNEL(orvSolveCholeskyf32, solveSymmetric<Factors::Cholesky>);
ORV_KERNEL(orvSolveLDLf32, solveSymmetric<Factors::Ldl>);
ORV_KERNEL(orvSolveLUf32, solveLu);
ORV_KERNEL(orvSolvef32, leastSquares);
ORV_KERNEL(orvGetPerspectiveTransformf32, fourPoint);

}  // namespace orv
