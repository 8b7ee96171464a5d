// The point pairs that the fitting and pose kernels take.
#pragma once

#include "kernels/library.h"

namespace orv {

// A kernel reads `numCorrespondences` points of `from` and of `to`, and `numIndices` indices. A point of `to` is two
// floats; one of `from` is two for a transform of the plane and three for a pose.
struct Correspondences {
  const float* from;
  const float* to;
  uint32_t fromStride;  // Bytes from one point to the next; 0 for packed points.
  uint32_t toStride;
  uint32_t numCorrespondences;
  const uint16_t* indices;  // The pairs in use. With `numIndices` 0, all are.
  uint32_t numIndices;

  uint32_t numInUse() const { return numIndices ? numIndices : numCorrespondences; }
};
static_assert(sizeof(void*) != 4 || sizeof(Correspondences) == 28);

// Lists, in the order of their use, the pairs whose `from` the model takes to within a squared distance of `maxSqErr`
// from their `to`. Writes up to `numInUse()` entries. Refuses more pairs than an entry can tell apart.
using InlierKernel = KernelStatus(const Correspondences* corrs, const float* model, float maxSqErr, uint16_t* inliers,
                                  uint32_t* numInliers);

}  // namespace orv
