// Linear and k-means search among descriptors of 36 signed bytes. Each comes with its inverse length in fixed point,
// and the nearest is the one at the smallest angle. Of equally near ones the first wins.
#pragma once

#include "kernels/features/descriptor.h"

namespace orv {

inline constexpr uint32_t kChildrenPerNode = 10, kLeafFlag = 0x80000000;
inline constexpr int32_t kNoLeaf = -1;

// Walks from node 0 to the child nearest to `key`, until it meets a child index with `kLeafFlag`, and returns that
// index without the flag. Each node has room for 10 children in the first three lists. Returns `kNoLeaf` if the walk
// leaves the nodes, runs in a circle, or meets a node with no children or more than 10.
using KMeansTreeSearchKernel = int32_t(const int8_t* nodeChildrenCenter, const uint32_t* nodeChildrenInvLenQ32,
                                       const uint32_t* nodeChildrenIndex, const uint8_t* nodeNumChildren,
                                       uint32_t numNodes, const int8_t* key);

// In both kernels below, each pair of words in `dbLUT` is the start and the length of a run of the database. They
// refuse runs that overlap, descend or leave the database. With `numDBLUT` 0 the whole database is one run.

// Orders each run by target id, keeping the order within a target. `descDBOldIdx` tells where each descriptor was.
using LinearSearchPrepareKernel = KernelStatus(const uint32_t* dbLUT, uint32_t numDBLUT, int8_t* descDB,
                                               uint32_t* descDBInvLenQ38, uint16_t* descDBTargetId,
                                               uint32_t* descDBOldIdx, uint32_t numDescDB);

// For each source descriptor in turn, finds the nearest one in the runs whose target is not ignored. If its distance,
// 1 − cosine, is at most `maxDistanceQ31`, lists its index, the source's `srcDescIdx` and the distance, until the
// lists are full. What `numCorrespondences` held before does not matter.
using LinearSearchKernel = void(const uint32_t* dbLUT, uint32_t numDBLUT, const int8_t* descDB,
                                const uint32_t* descDBInvLenQ38, const uint16_t* descDBTargetId, uint32_t numDescDB,
                                const int8_t* srcDesc, const uint32_t* srcDescInvLenQ38, const uint32_t* srcDescIdx,
                                uint32_t numSrcDesc, const uint16_t* targetsToIgnore, uint32_t numTargetsToIgnore,
                                uint32_t maxDistanceQ31, uint32_t* correspondenceDBIdx,
                                uint32_t* correspondenceSrcDescIdx, uint32_t* correspondenceDistanceQ31,
                                uint32_t maxNumCorrespondences, uint32_t* numCorrespondences);

ORV_KERNELS_BEGIN
KMeansTreeSearchKernel orvKMeansTreeSearch36x10s8;
LinearSearchPrepareKernel orvLinearSearchPrepare8x36s8;
LinearSearchKernel orvLinearSearch8x36s8;
ORV_KERNELS_END

}  // namespace orv
