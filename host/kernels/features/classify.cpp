/*
 * Computes two kinds of per-item score for classifiers. One compares each pixel with samples on a
 * circle around it and packs the results into a byte; the other sums kernel values between each
 * input vector and weighted support vectors. The two share no state, and each checks its arguments
 * before it writes.
 */
#include "kernels/features/classify.h"

#include <numbers>

#include "host/kernels/features/distance.h"
#include "host/kernels/sampler.h"

namespace orv {
namespace {

void binaryPatterns(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t radius,
                    uint32_t neighbors, uint8_t* dst, uint32_t dstStride) {
  // Each neighbour takes one bit of an 8-bit result.
  require(radius > 0 && neighbors > 0 && neighbors <= 8);
  const Image in(src, width, height, srcStride);
  // Only pixels with a full circle inside the image get a code, so width 10 with radius 1 gives 8
  // columns. The 64-bit arithmetic keeps a small width from wrapping around.
  const Image centers = in.part(radius, radius, width - int64_t{2} * radius, height - int64_t{2} * radius);
  const Image out(dst, centers.width(), centers.height(), dstStride);
  const Sampler sample(in);

  // Rounded, so that a neighbour on an axis is exactly a pixel.
  const auto offset = [radius](double share) { return std::round(radius * (1 + share) * 65536) / 65536; };
  // Offsets from the circle's bounding corner, not its centre, because output (x, y) stands for
  // input (x + radius, y + radius). With 4 neighbours, bits 0 to 3 are right, above, left and
  // below.
  std::vector<std::pair<double, double>> circle;
  for (uint32_t k = 0; k < neighbors; ++k) {
    const double angle = 2 * std::numbers::pi * k / neighbors;
    circle.emplace_back(offset(std::cos(angle)), offset(-std::sin(angle)));
  }
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      int code = 0, bit = 0;
      // A neighbour equal to the centre sets its bit.
      for (const auto& [dx, dy] : circle) code |= (sample(x + dx, y + dy) >= centers.at(x, y)) << bit++;
      out.at(x, y) = code;
    }
  }
}

void predictClass(SvmKernelType type, float degree, float gamma, float coef0, const float* sv, uint32_t length,
                  uint32_t svNum, uint32_t svStride, const float* svCoef, float rho, const float* vec, uint32_t vecNum,
                  uint32_t vecStride, float* confidence) {
  require(type <= SvmKernelType::Sigmoid);
  const Image supports(sv, length, svNum, svStride), vectors(vec, length, vecNum, vecStride);
  const auto compare = [&](const float* s, const float* v) {
    if (type == SvmKernelType::Radial) return std::exp(-gamma * squaredDistanceBetween(s, v, length));
    const double dot = dotProductOf(s, v, length);
    if (type == SvmKernelType::Polynomial) return std::pow(gamma * dot + coef0, degree);
    // Any type not handled above uses the plain dot product.
    return type == SvmKernelType::Sigmoid ? std::tanh(gamma * dot + coef0) : dot;
  };
  for (int v = 0; v < vectors.height(); ++v) {
    double sum = 0;
    for (int s = 0; s < supports.height(); ++s) sum += svCoef[s] * compare(supports.row(s), vectors.row(v));
    // The raw score, not a class: weights 0.5 and -0.5 on kernel values 3 and 1, with rho 0.25,
    // give 0.75.
    confidence[v] = sum - rho;
  }
}

}  // namespace

ORV_KERNEL(orvGLBPu8, binaryPatterns);
ORV_KERNEL(orvSVMPredict2Classf32, predictClass);

}  // namespace orv
