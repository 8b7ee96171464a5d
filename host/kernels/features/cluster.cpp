/*
 * Performs one round of k-means: binds each chosen point to its nearest old centre, then derives
 * new centres from the bound points. The entry points differ only in how they pick the points and
 * the element type, and whether new centres are means or unit vectors; all end in kMeansStep.
 * Repeating rounds until the centres settle is left to the caller.
 */
#include "kernels/features/cluster.h"

#include <numeric>

#include "host/kernels/features/distance.h"
#include "host/kernels/image.h"

namespace orv {
namespace {

// How a cluster's total becomes its new centre: a total of (3, 4) from two points gives (1.5, 2)
// as Mean and (0.6, 0.8) as Normed.
enum class Centers { Mean, Normed };

// The points and the centres are the rows of two images.
template <Centers kCenters, class T>
void kMeansStep(Image<const T> points, const std::vector<uint32_t>& chosen, uint32_t numClusters, const float* centers,
                uint32_t centerStride, float* newCenters, uint32_t* counts, uint32_t* bindings, float* sums) {
  const int dim = points.width();
  // Checks every index before any output is written.
  for (const uint32_t index : chosen) require(points.contains(0, index));
  const Image before(centers, dim, numClusters, centerStride);
  const Image after(newCenters, dim, numClusters, centerStride);
  ScratchImage<double> totals(dim, numClusters);
  std::vector<uint32_t> members(numClusters);
  std::vector<double> spreads(numClusters), distances(numClusters);

  // An index that occurs twice counts twice. Bindings follow the order of `chosen`, not the point
  // numbers.
  for (const uint32_t index : chosen) {
    const T* point = points.row(index);
    for (uint32_t i = 0; i < numClusters; ++i) distances[i] = squaredDistanceBetween(point, before.row(i), dim);
    // On a tie the lowest cluster number wins.
    const int nearest = std::min_element(distances.begin(), distances.end()) - distances.begin();
    *bindings++ = nearest;
    ++members[nearest];
    spreads[nearest] += distances[nearest];
    for (int i = 0; i < dim; ++i) totals.at(i, nearest) += point[i];
  }

  for (uint32_t cluster = 0; cluster < numClusters; ++cluster) {
    const double* total = totals.row(cluster);
    const double divisor = kCenters == Centers::Normed ? std::sqrt(dotProductOf(total, total, dim)) : members[cluster];
    // An empty cluster, or a Normed one whose points cancel out, keeps its old centre. Old centres
    // are read here only at the place being written, so both sets may share one buffer.
    for (int i = 0; i < dim; ++i) after.at(i, cluster) = divisor == 0 ? before.at(i, cluster) : total[i] / divisor;
    counts[cluster] = members[cluster];
    sums[cluster] = spreads[cluster];
  }
}

template <Centers kCenters>
constexpr auto clusterFloats = [](const float* points, uint32_t numPoints, uint32_t dim, uint32_t pointStride,
                                  const uint32_t* indices, uint32_t numIndices, auto... clusters) {
  kMeansStep<kCenters>(Image(points, dim, numPoints, pointStride), {indices, indices + numIndices}, clusters...);
};

// Same as the Normed variant, with the row length fixed.
constexpr auto clusterDescriptors = [](const float* points, uint32_t numPoints, auto... others) {
  clusterFloats<Centers::Normed>(points, numPoints, kDescriptorLength, others...);
};

// Takes the first numPixels rows instead of an index list; the check in kMeansStep refuses a count
// beyond numPoints.
constexpr auto clusterBytes = [](const uint8_t* points, uint32_t numPoints, uint32_t dim, uint32_t pointStride,
                                 uint32_t numPixels, auto... clusters) {
  std::vector<uint32_t> chosen(numPixels);
  std::iota(chosen.begin(), chosen.end(), 0);
  kMeansStep<Centers::Mean>(Image(points, dim, numPoints, pointStride), chosen, clusters...);
};

}  // namespace

ORV_KERNEL(orvClusterEuclideanf32, clusterFloats<Centers::Mean>);
ORV_KERNEL(orvClusterEuclideanNormedf32, clusterFloats<Centers::Normed>);
ORV_KERNEL(orvClusterEuclideanNormed36f32, clusterDescriptors);
ORV_KERNEL(orvClusterEuclideanu8, clusterBytes);

}  // namespace orv
