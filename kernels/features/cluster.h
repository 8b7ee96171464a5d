// One step of k-means. Each chosen point is bound to its nearest centre, the first of equally near ones. A cluster's
// new centre is the mean of its members, or the old one if it has none, and its sum is that of their squared distances
// from the old one. The normed kernels, for points of length 1, scale each mean to that length too.
//
// The kernels touch `dim` elements of each point and centre, one count and sum for each cluster, and one binding for
// each chosen point. They refuse a choice beyond `numPoints`.
#pragma once

#include "kernels/features/descriptor.h"

namespace orv {

// `indices` chooses the points.
using ClusterKernel = KernelStatus(const float* points, uint32_t numPoints, uint32_t dim, uint32_t pointStride,
                                   const uint32_t* indices, uint32_t numIndices, uint32_t numClusters,
                                   const float* clusterCenters, uint32_t clusterCenterStride, float* newClusterCenters,
                                   uint32_t* clusterMemberCounts, uint32_t* clusterBindings,
                                   float* sumOfClusterDistances);

// The same with a `dim` of 36.
using Cluster36Kernel = KernelStatus(const float* points, uint32_t numPoints, uint32_t pointStride,
                                     const uint32_t* indices, uint32_t numIndices, uint32_t numClusters,
                                     const float* clusterCenters, uint32_t clusterCenterStride,
                                     float* newClusterCenters, uint32_t* clusterMemberCounts, uint32_t* clusterBindings,
                                     float* sumOfClusterDistances);

// The first `numPixels` points are chosen.
using ClusterBytesKernel = KernelStatus(const uint8_t* points, uint32_t numPoints, uint32_t dim, uint32_t pointStride,
                                        uint32_t numPixels, uint32_t numClusters, const float* clusterCenters,
                                        uint32_t clusterCenterStride, float* newClusterCenters,
                                        uint32_t* clusterMemberCounts, uint32_t* clusterBindings,
                                        float* sumOfClusterDistances);

ORV_KERNELS_BEGIN
ClusterKernel orvClusterEuclideanf32, orvClusterEuclideanNormedf32;
Cluster36Kernel orvClusterEuclideanNormed36f32;
ClusterBytesKernel orvClusterEuclideanu8;
ORV_KERNELS_END

}  // namespace orv
