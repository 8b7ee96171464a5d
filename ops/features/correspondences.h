// From the correspondence record of a call to the one that kernels take.
#pragma once

#include "frame/heap.h"
#include "frame/wrapper.h"
#include "generated/methods.h"
#include "kernels/features/correspondences.h"
#include "ops/sizes.h"

namespace orv {

inline Correspondences correspondencesOf(const CorrespondenceRecord& set) {
  return {set.from.data,          set.to.data,      set.fromStride, set.toStride,
          set.numCorrespondences, set.indices.data, set.numIndices};
}

// Whether the buffers hold what the counts and strides describe, and every index names a point.
inline bool coversPairs(const CorrespondenceRecord& set, uint32_t fromDimensions) {
  if (!holds(set.indices, set.numIndices)) return false;
  for (uint32_t i = 0; i < set.numIndices; ++i) {
    if (set.indices.data[i] >= set.numCorrespondences) return false;
  }
  return covers(plane(set.from, fromDimensions, set.numCorrespondences, set.fromStride),
                plane(set.to, 2, set.numCorrespondences, set.toStride));
}

// The same, and whether the list has room for every pair in use. Indices may repeat, and so outnumber the points.
inline bool coversInliers(const CorrespondenceRecord& set, uint32_t fromDimensions, InOut<uint16_t> inliers) {
  return coversPairs(set, fromDimensions) && holds(inliers, correspondencesOf(set).numInUse());
}

enum class NoMemory { Reported, Silent };

// Runs kernelCall(record), with the kernel's record on the heap.
Status runOnPairs(const Wrapper& w, const CorrespondenceRecord& set, auto kernelCall,
                  NoMemory noMemory = NoMemory::Reported, int line = __builtin_LINE()) {
  HeapArray<Correspondences> record;
  if (!record.allocate(1)) return noMemory == NoMemory::Reported ? w.reject(StatusFailed, line) : StatusFailed;
  record[0] = correspondencesOf(set);
  return w.run([&] { kernelCall(record.data()); }, line);
}

}  // namespace orv
