// A kernel's own copy of the correspondences in use.
#pragma once

#include "host/kernels/features/space.h"
#include "host/kernels/image.h"
#include "kernels/features/correspondences.h"

namespace orv::geometry {

template <class Point>
struct Pair {
  Point from;
  Vector2 to;
  uint32_t index = 0;
};

template <class Point>
using Pairs = std::vector<Pair<Point>>;

// Refuses a set without points, and an index that names none.
template <class Point>
Pairs<Point> pairsOf(const Correspondences& corrs) {
  const Image from(corrs.from, Point::kDimensions, corrs.numCorrespondences, corrs.fromStride);
  const Image to(corrs.to, 2, corrs.numCorrespondences, corrs.toStride);
  Pairs<Point> pairs(corrs.numInUse());
  for (uint32_t i = 0; i < pairs.size(); ++i) {
    const uint32_t index = corrs.numIndices ? corrs.indices[i] : i;
    require(index < corrs.numCorrespondences);
    pairs[i] = {Point::read(from.row(index)), Vector2::read(to.row(index)), index};
  }
  return pairs;
}

// The work of an InlierKernel, given a pair's squared error. `errors` may be null.
template <class Point>
void listInliers(const Correspondences& corrs, auto squaredError, float maxSqErr, uint16_t* inliers, float* errors,
                 uint32_t* numInliers) {
  *numInliers = 0;
  require(corrs.numIndices > 0 || corrs.numCorrespondences <= UINT16_MAX + 1);
  for (const Pair<Point>& pair : pairsOf<Point>(corrs)) {
    const double error = squaredError(pair);
    if (!std::isfinite(error) || !(error <= maxSqErr)) continue;
    if (errors) errors[*numInliers] = error;
    inliers[(*numInliers)++] = pair.index;
  }
}

}  // namespace orv::geometry
