/*
 * Averages an image by adding exact integer row sums in double and dividing by the width, then the
 * height.
 */
#include "kernels/arith/average.h"

#include <numeric>

#include "host/kernels/image.h"

namespace orv {
namespace {

template <class T>
void average(const T* src, uint32_t width, uint32_t height, uint32_t srcStride, float* avgValue) {
  *avgValue = 0;
  const Image in(src, width, height, srcStride);
  double sum = 0;
  // The int64_t seed makes std::accumulate add in 64 bits; int32_t pixels could overflow an int.
  for (int y = 0; y < in.height(); ++y) sum += std::accumulate(in.row(y), in.row(y) + width, int64_t{0});
  *avgValue = sum / width / height;
}

}  // namespace

ORV_KERNEL(orvAverageu8, average<uint8_t>);
ORV_KERNEL(orvAverages32, average<int32_t>);

}  // namespace orv
