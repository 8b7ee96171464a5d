/*
 * Sorts eight scores in ascending order, and scales vectors of 36 signed bytes to floats.
 */
#include "kernels/arith/vectors.h"

#include <array>
#include <cmath>

#include "host/kernels/image.h"

namespace orv {
namespace {

void sortScores(const float* inScores, float* outScores) {
  std::array<float, 8> scores;
  std::copy_n(inScores, scores.size(), scores.begin());
  // Puts NaN after every number. A plain a < b would break the strict ordering that std::sort
  // requires once a NaN appears.
  std::sort(scores.begin(), scores.end(), [](float a, float b) { return std::isnan(b) ? !std::isnan(a) : a < b; });
  std::copy(scores.begin(), scores.end(), outScores);
}

void normalize(const int8_t* src, uint32_t srcStride, const float* invLen, uint32_t numVecs, uint32_t reqNorm,
               float* dst, const uint32_t* stopBuild) {
  const Image in(src, 36, numVecs, srcStride);
  const Image out(dst, 36, numVecs);
  // The first nonzero flag ends the batch: with flags 0 0 1 0, only the first two vectors are
  // written.
  for (int n = 0; n < in.height() && stopBuild[n] == 0; ++n) {
    const double scale = double(invLen[n]) * reqNorm;
    for (int i = 0; i < in.width(); ++i) out.at(i, n) = in.at(i, n) * scale;
  }
}

}  // namespace

ORV_KERNEL(orvSort8Scoresf32, sortScores);
ORV_KERNEL(orvVecNormalize36s8f32, normalize);

}  // namespace orv
