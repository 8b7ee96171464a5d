// From the correspondence record of a call to the one that kernels take.
#pragma once

#include <algorithm>

#include "frame/heap.h"
#include "frame/wrapper.h"
#include "generated/methods.h"
#include "kernels/features/correspondences.h"
#include "ops/sizes.h"

namespace orv {

inline Correspondences correspondencesOf(const CorrespondenceRecord& set, const uint16_t* indices) {
  return {set.from.data, set.to.data, set.fromStride, set.toStride, set.numCorrespondences, indices, set.numIndices};
}

// Whether the list has room for every pair in use. Indices may repeat, and so outnumber the points.
inline bool holdsInliers(const CorrespondenceRecord& set, InOut<uint16_t> inliers) {
  return holds(inliers, correspondencesOf(set, nullptr).numInUse());
}

enum class NoMemory { Reported, Silent };

// Runs kernelCall(record) if the buffers hold what the counts and strides describe and every index names a point. The
// record and a copy of the indices lie on the heap, so that the caller cannot change an index after its check.
Status runOnPairs(const Wrapper& w, const CorrespondenceRecord& set, uint32_t fromDimensions, auto kernelCall,
                  NoMemory noMemory = NoMemory::Reported, int line = __builtin_LINE()) {
  if (!holds(set.indices, set.numIndices)) return w.badArgument(line);
  if (!covers(plane(set.from, fromDimensions, set.numCorrespondences, set.fromStride),
              plane(set.to, 2, set.numCorrespondences, set.toStride))) {
    return w.badArgument(line);
  }
  HeapArray<Correspondences> record;
  HeapArray<uint16_t> indices;
  if (!record.allocate(1) || !indices.copy(set.indices.data, set.numIndices)) {
    return noMemory == NoMemory::Reported ? w.reject(StatusFailed, line) : StatusFailed;
  }
  const auto isPair = [&](uint16_t index) { return index < set.numCorrespondences; };
  if (!std::all_of(indices.data(), indices.data() + set.numIndices, isPair)) return w.badArgument(line);
  record[0] = correspondencesOf(set, indices.data());
  return w.run([&] { kernelCall(record.data()); }, line);
}

}  // namespace orv
