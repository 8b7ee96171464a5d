// Transforms of the plane, fitted to pairs of points by least squares.
#pragma once

#include <optional>

#include "host/kernels/features/pairs.h"
#include "kernels/features/fitting.h"

namespace orv::geometry {

inline double squaredError(const Matrix3& transform, const Pair<Vector2>& pair) {
  return (transform(pair.from) - pair.to).squaredLength();
}

// Neither has a result for points that are too few, degenerate or not finite.
std::optional<Matrix3> fitAffine(Pairs<Vector2> pairs);
std::optional<Matrix3> fitHomography(Pairs<Vector2> pairs, uint32_t mode = HomographyAlgebraic);

inline void writeFit(const std::optional<Matrix3>& transform, float* out) {
  require(transform.has_value(), KernelNoSolution);
  writeFinite(transform->values(), out);
}

}  // namespace orv::geometry
