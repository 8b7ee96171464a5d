/*
 * Decomposes a matrix by turning pairs of rows until they are orthogonal; their lengths are then
 * the singular values. Svd runs this on whichever of A and its transpose has no more rows than
 * columns, then sorts and normalises the rows. Rank and least-squares solutions follow from the
 * sorted result. The small helpers also guard the border between float input or output and double
 * arithmetic.
 */
#include "host/kernels/features/dense.h"

#include <cfloat>
#include <numeric>

#include "host/kernels/kernel.h"
#include "host/kernels/numeric.h"

namespace orv::geometry {
namespace {

// Relative: rows count as orthogonal when the cosine between them is at most this.
constexpr double kPrecision = 1e-14;

void rotate(std::span<double> a, std::span<double> b, double cosine, double sine) {
  for (size_t i = 0; i < a.size(); ++i) {
    const double first = a[i], second = b[i];
    a[i] = cosine * first - sine * second;
    b[i] = sine * first + cosine * second;
  }
}

// One-sided Jacobi: turns pairs of rows until all are orthogonal, and returns the product of those turns. A row whose
// squared length is `negligible` is only rounding error, and would never settle.
Matrix orthogonalise(Matrix& m, double negligible) {
  constexpr int kMaxSweeps = 40;
  const size_t rows = m.rows();
  Matrix turns{rows, Vector(rows * rows)};
  for (size_t i = 0; i < rows; ++i) turns[i][i] = 1;

  bool settled = false;
  for (int sweep = 0; sweep < kMaxSweeps && !settled; ++sweep) {
    settled = true;
    for (size_t i = 0; i < rows; ++i) {
      double first = dot(m[i], m[i]);
      for (size_t j = i + 1; j < rows && first > negligible; ++j) {
        const double second = dot(m[j], m[j]), shared = dot(m[i], m[j]);
        if (second <= negligible || std::abs(shared) <= kPrecision * std::sqrt(first) * std::sqrt(second)) continue;
        // The angle that makes the two rows orthogonal. Equal lengths divide by zero, and the
        // infinity gives 45 degrees: (2, 1) and (1, 2) become rows of squared lengths 1 and 9.
        const double angle = std::atan(2 * shared / (second - first)) / 2;
        const double cosine = std::cos(angle), sine = std::sin(angle);
        rotate(m[i], m[j], cosine, sine);
        rotate(turns[i], turns[j], cosine, sine);
        // Row i has just changed, and the next pair needs its new length.
        first = dot(m[i], m[i]);
        settled = false;
      }
    }
  }
  return turns;
}

// A direction that is orthogonal to the orthonormal rows of `basis`: what they leave of the axis they cover least.
Vector orthogonalTo(const Matrix& basis) {
  // Needs fewer rows than columns. Then the least covered axis is covered by less than 1, and
  // something of it remains.
  Vector covered(basis.columns), direction(basis.columns);
  for (size_t i = 0; i < basis.rows(); ++i) {
    for (size_t j = 0; j < basis.columns; ++j) covered[j] += square(basis[i][j]);
  }
  direction[std::min_element(covered.begin(), covered.end()) - covered.begin()] = 1;
  for (size_t i = 0; i < basis.rows(); ++i) addScaled(direction, -dot(direction, basis[i]), basis[i]);
  return direction;
}

// The direction must not be zero, nor a view into `m`, whose storage may move as it grows.
void addUnitRow(Matrix& m, std::span<const double> direction) {
  const double length = std::sqrt(dot(direction, direction));
  for (const double value : direction) m.values.push_back(value / length);
}

}  // namespace

Vector readFinite(const float* values, size_t count) {
  Vector copy(values, values + count);
  for (const double value : copy) require(std::isfinite(value));
  return copy;
}

void requireFloats(std::span<const double> values) {
  // NaN fails this comparison too.
  for (const double value : values) require(std::abs(value) <= FLT_MAX, KernelNoSolution);
}

void writeFinite(std::span<const double> values, float* out) {
  requireFloats(values);
  std::copy(values.begin(), values.end(), out);
}

double dot(std::span<const double> a, std::span<const double> b) {
  // The start value 0.0 makes the sum a double.
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

void addScaled(std::span<double> to, double factor, std::span<const double> from) {
  for (size_t i = 0; i < to.size(); ++i) to[i] += factor * from[i];
}

Matrix Matrix::read(const float* values, size_t rows, size_t columns) {
  require(rows > 0 && columns > 0);
  return {columns, readFinite(values, rows * columns)};
}

Matrix Matrix::transposed() const {
  Matrix result{rows(), Vector(values.size())};
  for (size_t i = 0; i < result.columns; ++i) {
    for (size_t j = 0; j < columns; ++j) result[j][i] = (*this)[i][j];
  }
  return result;
}

Svd::Svd(const Matrix& a) : u{a.rows(), {}}, v{a.columns, {}} {
  const double negligible = square(kPrecision) * dot(a.values, a.values);
  // An infinite or NaN element, or squares that overflow, show up in this one number.
  require(a.rows() > 0 && std::isfinite(negligible), KernelNoSolution);
  const bool wide = a.rows() < a.columns;
  Matrix work = wide ? a : a.transposed();
  const Matrix turns = orthogonalise(work, negligible);

  std::vector<std::pair<double, size_t>> order;
  for (size_t i = 0; i < work.rows(); ++i) order.emplace_back(dot(work[i], work[i]), i);
  // Falling order puts vanishing rows last, so orthogonalTo sees all the real directions before it
  // fills in the others.
  std::sort(order.rbegin(), order.rend());

  Matrix& longSide = wide ? v : u;
  Matrix& shortSide = wide ? u : v;
  for (const auto& [squaredLength, i] : order) {
    const bool vanishes = squaredLength <= negligible;
    w.push_back(vanishes ? 0 : std::sqrt(squaredLength));
    addUnitRow(shortSide, turns[i]);
    // A vanishing row has no usable direction, so any perpendicular one keeps the long side
    // orthonormal. The temporary vector lives until the call returns.
    addUnitRow(longSide, vanishes ? std::span<const double>(orthogonalTo(longSide)) : work[i]);
  }
}

size_t Svd::rank() const {
  // Relative to the largest value: {4, 1, 1e-8} has rank 2, and a zero matrix has rank 0.
  return std::count_if(w.begin(), w.end(), [&](double value) { return value > FLT_EPSILON * w[0]; });
}

Vector Svd::solve(std::span<const double> b) const {
  Vector x(v.columns);
  // Because w falls, the first rank() values are the ones that count. Leaving out the rest avoids
  // dividing by almost nothing, and keeps x shortest.
  for (size_t i = 0, end = rank(); i < end; ++i) addScaled(x, dot(u[i], b) / w[i], v[i]);
  return x;
}

}  // namespace orv::geometry
