// Points, 3×3 matrices and rigid motions, in double precision.
#pragma once

#include <array>
#include <cmath>

#include "host/kernels/features/dense.h"

namespace orv::geometry {

struct Vector2 {
  static constexpr int kDimensions = 2;
  double x = 0, y = 0;

  static Vector2 read(const float* p) { return {p[0], p[1]}; }
  void write(float* p) const { p[0] = x, p[1] = y; }

  Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
  Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
  Vector2 operator*(double factor) const { return {x * factor, y * factor}; }
  double squaredLength() const { return x * x + y * y; }
};

struct Vector3 {
  static constexpr int kDimensions = 3;
  double x = 0, y = 0, z = 0;

  static Vector3 read(const float* p) { return {p[0], p[1], p[2]}; }
  void write(float* p) const { p[0] = x, p[1] = y, p[2] = z; }

  Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
  Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
  Vector3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  double dot(Vector3 b) const { return x * b.x + y * b.y + z * b.z; }
  Vector3 cross(Vector3 b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
  double squaredLength() const { return dot(*this); }
  double length() const { return std::sqrt(squaredLength()); }
  // The zero vector has length 0, so its factor is 1 / 0 and the result is NaN in each component.
  // Code that needs a direction must rule that out first.
  Vector3 unit() const { return *this * (1 / length()); }
};

// To homogeneous coordinates, and back.
inline Vector3 lift(Vector2 p) { return {p.x, p.y, 1}; }
// Points that differ only in scale give the same result: (2, 4, 2) and (1, 2, 1) both become (1,
// 2). A `z` of 0 has no finite image, and the division leaves infinities or NaN.
inline Vector2 flatten(Vector3 p) { return {p.x / p.z, p.y / p.z}; }

// Stored by rows, so that a product with a vector is three dot products.
struct Matrix3 {
  Vector3 top, middle, bottom;

  // Takes the elements row by row and checks no length, so `m` must hold at least nine.
  static Matrix3 of(std::span<const double> m) { return {{m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]}}; }

  // Refuses a matrix that is not finite.
  static Matrix3 read(const float* p) { return of(readFinite(p, 9)); }

  std::array<double, 9> values() const {
    return {top.x, top.y, top.z, middle.x, middle.y, middle.z, bottom.x, bottom.y, bottom.z};
  }

  Matrix3 transposed() const {
    return {{top.x, middle.x, bottom.x}, {top.y, middle.y, bottom.y}, {top.z, middle.z, bottom.z}};
  }
  Matrix3 operator*(double factor) const { return {top * factor, middle * factor, bottom * factor}; }
  Vector3 operator*(Vector3 p) const { return {top.dot(p), middle.dot(p), bottom.dot(p)}; }
  Matrix3 operator*(const Matrix3& b) const {
    const Matrix3 columns = b.transposed();
    // Row i of the product is row i of this matrix times `b`. Its elements are the dot products of
    // that row with the columns of `b`, which are what the rows of `columns` hold.
    return {columns * top, columns * middle, columns * bottom};
  }
  double determinant() const { return top.dot(middle.cross(bottom)); }

  // Not finite if there is none.
  Matrix3 inverse() const {
    // The cross products of the rows are the columns of the adjugate, hence the transposition. For
    // a singular matrix the factor is 1 / 0, so callers can test the result for finiteness in
    // place of the determinant.
    return Matrix3{middle.cross(bottom), bottom.cross(top), top.cross(middle)}.transposed() * (1 / determinant());
  }

  // As a transform of the plane.
  Vector2 operator()(Vector2 p) const { return flatten(*this * lift(p)); }
};

struct Pose {
  Matrix3 rotation = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 translation;

  // Refuses a pose that is not finite.
  static Pose read(const float* p) {
    // Three rows of four, with the translation as the last column: elements 3, 7 and 11. `values`
    // writes the same layout, so the two must change together.
    const Vector m = readFinite(p, 12);
    return {{{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}}, {m[3], m[7], m[11]}};
  }

  std::array<double, 12> values() const {
    const auto r = rotation.values();
    return {r[0], r[1], r[2], translation.x, r[3], r[4], r[5], translation.y, r[6], r[7], r[8], translation.z};
  }

  Vector3 operator()(Vector3 p) const { return rotation * p + translation; }

  // `first`, and then this.
  Pose operator*(const Pose& first) const { return {rotation * first.rotation, (*this)(first.translation)}; }
};

}  // namespace orv::geometry
