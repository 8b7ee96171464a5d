// KD-trees over vectors of 36 signed bytes. A vector stands for its product with its inverse length, and distances
// are the squared Euclidean ones between those products. An inverse length that is not finite is refused.
#pragma once

#include "kernels/features/descriptor.h"

namespace orv {

// Builds a tree over at least one vector. The tree goes on reading `vectors`, which must stay as they are until it is
// destroyed; it does not keep `invLengths`.
using KdTreeCreateKernel = KernelStatus(const int8_t* vectors, const float* invLengths, uint32_t numVectors,
                                        uint32_t* tree);

// Lists the `maxNNs` nearest vectors within `maxDist`, nearest first. The search takes the most promising branch first
// and stops after `maxChecks` vectors; with 0 it is exact. `mask` is null, or has a byte for each vector of the tree,
// which is 0 to pass that vector over.
using KdTreeQueryKernel = KernelStatus(uint32_t tree, const int8_t* query, float queryInvLen, uint32_t maxNNs,
                                       float maxDist, uint32_t maxChecks, const uint8_t* mask, uint32_t* numNNsFound,
                                       uint32_t* NNInds, float* NNDists);

// Does nothing for 0.
using KdTreeDestroyKernel = KernelStatus(uint32_t tree);

ORV_KERNELS_BEGIN
KdTreeCreateKernel orvKDTreeCreate36s8f32;
KdTreeQueryKernel orvKDTreeQuery36s8f32;
KdTreeDestroyKernel orvKDTreeDestroy36s8f32;
ORV_KERNELS_END

}  // namespace orv
