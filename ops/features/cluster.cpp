/*
 * Checks the buffers of Euclidean clustering kernels and runs them on float or byte points.
 * ClusterBuffers gathers the arguments that the forms share and tests strides, nulls and room.
 * clusterFloats works on points picked by an index list, which it copies and checks;
 * clusterDescriptors fixes the dimension and forwards to it; clusterBytes takes a bare number of
 * points instead of a list.
 */
#include "kernels/features/cluster.h"

#include <algorithm>

#include "frame/heap.h"
#include "frame/wrapper.h"
#include "ops/sizes.h"

namespace orv {
namespace {

// The rules that all clusterings share, for `numChosen` points of T.
template <class T>
struct ClusterBuffers {
  In<T> points;
  uint32_t numPoints, dim, pointStride, numChosen, numClusters;
  In<float> centers;
  uint32_t centerStride;
  InOut<float> newCenters;
  InOut<uint32_t> counts, bindings;
  InOut<float> sums;

  // A stride of 0 does not stand for packed rows here.
  bool meetPrecondition() const {
    // Strides count bytes: a dim of 36 needs at least 144 for floats, but 36 for uint8_t.
    return centerStride >= Count(dim) * sizeof(float) && pointStride >= Count(dim) * sizeof(T) &&
           !anyNull(points, centers, newCenters, counts, bindings, sums);
  }

  // Old and new centers share centerStride. counts and sums need an element for each cluster,
  // bindings one for each chosen point and not for every point in the set.
  bool haveRoom() const {
    return holds(plane(points, dim, numPoints, pointStride), plane(centers, dim, numClusters, centerStride),
                 plane(newCenters, dim, numClusters, centerStride)) &&
           holds(counts, numClusters) && holds(bindings, numChosen) && holds(sums, numClusters);
  }
};

Status clusterFloats(const Wrapper& w, auto kernel, In<float> points, uint32_t numPoints, uint32_t dim,
                     uint32_t pointStride, In<uint32_t> indices, uint32_t numIndices, uint32_t numClusters,
                     In<float> centers, uint32_t centerStride, InOut<float> newCenters, InOut<uint32_t> counts,
                     InOut<uint32_t> bindings, InOut<float> sums, int32_t* funcResult) {
  const ClusterBuffers<float> buffers{points,  numPoints,    dim,        pointStride, numIndices, numClusters,
                                      centers, centerStride, newCenters, counts,      bindings,   sums};
  const auto isPoint = [&](uint32_t index) { return index < numPoints; };
  if (!buffers.meetPrecondition() || anyNull(indices)) return w.badParameter();
  if (!buffers.haveRoom() || !holds(indices, numIndices)) return w.badParameter();
  // The caller could alter its list after the check, so the test and the kernel both read this
  // copy. An empty list passes all_of; an index equal to numPoints fails.
  HeapArray<uint32_t> chosen;
  if (!chosen.copy(indices.data, numIndices)) return w.mallocFailure();
  if (!std::all_of(chosen.data(), chosen.data() + numIndices, isPoint)) return w.badParameter();
  return w.run([&] {
    *funcResult = kernel(points.data, numPoints, dim, pointStride, chosen.data(), numIndices, numClusters, centers.data,
                         centerStride, newCenters.data, counts.data, bindings.data, sums.data);
  });
}

// `others` starts at pointStride. clusterFloats passes its kernel a dim in third place, which
// Cluster36Kernel does not take, so the lambda drops it, while kDescriptorLength still sizes the
// checks.
Status clusterDescriptors(const Wrapper& w, Cluster36Kernel* kernel, In<float> points, uint32_t numPoints,
                          auto... others) {
  const auto withoutDim = [kernel](const float* data, uint32_t count, uint32_t, auto... rest) {
    return kernel(data, count, rest...);
  };
  return clusterFloats(w, withoutDim, points, numPoints, kDescriptorLength, others...);
}

Status clusterBytes(const Wrapper& w, ClusterBytesKernel* kernel, In<uint8_t> points, uint32_t numPoints, uint32_t dim,
                    uint32_t pointStride, uint32_t numPixels, uint32_t numClusters, In<float> centers,
                    uint32_t centerStride, InOut<float> newCenters, InOut<uint32_t> counts, InOut<uint32_t> bindings,
                    InOut<float> sums, int32_t* funcResult) {
  const ClusterBuffers<uint8_t> buffers{points,  numPoints,    dim,        pointStride, numPixels, numClusters,
                                        centers, centerStride, newCenters, counts,      bindings,  sums};
  if (!buffers.meetPrecondition()) return w.badParameter();
  if (!buffers.haveRoom()) return w.badParameter();
  // There are no indices to test one by one, so bounding the number by numPoints takes their
  // place.
  if (numPixels > numPoints) return w.badParameter();
  return w.run([&] {
    *funcResult = kernel(points.data, numPoints, dim, pointStride, numPixels, numClusters, centers.data, centerStride,
                         newCenters.data, counts.data, bindings.data, sums.data);
  });
}

}  // namespace

ORV_WRAP(orvClusterEuclideanf32Z, Method, clusterFloats, orvClusterEuclideanf32);
ORV_WRAP(orvClusterEuclideanNormedf32Z, Method, clusterFloats, orvClusterEuclideanNormedf32);
ORV_WRAP(orvClusterEuclideanNormed36f32Z, Method, clusterDescriptors, orvClusterEuclideanNormed36f32);
ORV_WRAP(orvClusterEuclideanu8Z, Method, clusterBytes, orvClusterEuclideanu8);

}  // namespace orv
