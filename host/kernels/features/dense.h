// The one dense solver under all the fitting: a singular value decomposition in double precision.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace orv::geometry {

using Vector = std::vector<double>;

// Refuses values that are not finite.
Vector readFinite(const float* values, size_t count);

// Finds no solution, and writes nothing, unless floats can hold all the values.
void requireFloats(std::span<const double> values);
void writeFinite(std::span<const double> values, float* out);

double dot(std::span<const double> a, std::span<const double> b);

// to += factor·from
void addScaled(std::span<double> to, double factor, std::span<const double> from);

struct Matrix {
  size_t columns;  // Never 0.
  Vector values;

  // Refuses a matrix that is empty or not finite.
  static Matrix read(const float* values, size_t rows, size_t columns);

  size_t rows() const { return values.size() / columns; }
  std::span<double> operator[](size_t row) { return {&values[row * columns], columns}; }
  std::span<const double> operator[](size_t row) const { return {&values[row * columns], columns}; }

  void addRow(std::initializer_list<double> row) { values.insert(values.end(), row); }
  Matrix transposed() const;
};

// A = Σ w[i]·u[i]ᵀ·v[i] over min(rows, columns) falling values. The rows of `u` are orthonormal, as are those of `v`.
struct Svd {
  // Finds no solution for a matrix that is empty or not finite.
  explicit Svd(const Matrix& a);

  // How many values stand out from the rounding errors of input that came as floats.
  size_t rank() const;

  // The shortest x among those that make |A·x - b| least.
  Vector solve(std::span<const double> b) const;

  Matrix u;
  Vector w;
  Matrix v;
};

}  // namespace orv::geometry
