/*
 * Looks for edges along a line through a starting point. It probes the image at whole steps on
 * both sides of the start, and splits each gradient into a part along the line and a part across
 * it. Local peaks of the first part that are strong enough and turned little enough from the line
 * are kept, and their signed distances are written strongest first.
 */
#include "kernels/features/edge_maxima.h"

#include <numbers>

#include "host/kernels/sampler.h"

namespace orv {
namespace {

struct EdgeProbe {
  int32_t distance;
  double along, across;  // The sizes of the gradient's parts.
  bool inside;
};

void findMaxima(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, const float* pos,
                const float* normal, uint32_t maxDistance, uint32_t maxNumMaxima, uint32_t minGradient,
                uint32_t maxAngleDiff, int32_t* maxima, uint32_t* numMaxima) {
  const Sampler sample(Image(src, width, height, stride));
  const double startX = pos[0], startY = pos[1], normalX = normal[0], normalY = normal[1];
  const double length = std::hypot(normalX, normalY);
  // A normal of length 0 has no direction, and NaN fails the comparison with 0.
  require(sample.inside(startX, startY) && length > 0 && std::isfinite(length));
  const double stepX = normalX / length, stepY = normalY / length;
  const auto probe = [&](int32_t distance) {
    const double x = startX + distance * stepX, y = startY + distance * stepY;
    // Differences over two pixels, not halved: a ramp of 10 levels per pixel measures 20 against
    // minGradient.
    const double dx = sample(x + 1, y) - sample(x - 1, y), dy = sample(x, y + 1) - sample(x, y - 1);
    return EdgeProbe{distance, std::abs(dx * stepX + dy * stepY), std::abs(dx * stepY - dy * stepX),
                     sample.inside(x, y)};
  };

  // No two pixels of the image are further apart than its width plus its height, so a longer
  // search would find nothing.
  const int32_t reach = std::min(maxDistance, width + height);
  const double maxAngle = maxAngleDiff * std::numbers::pi / 180;
  std::vector<EdgeProbe> peaks;
  EdgeProbe before = probe(-reach - 1), here = probe(-reach);
  while (here.distance <= reach) {
    const EdgeProbe after = probe(here.distance + 1);
    // Strict on one side only, so that two equal neighbours at the top of a peak give one maximum,
    // the first.
    const bool peak = here.inside && here.along > before.along && here.along >= after.along;
    if (peak && here.along >= minGradient && std::atan2(here.across, here.along) <= maxAngle) peaks.push_back(here);
    // The three probes slide along by one, so each place is sampled once.
    before = std::exchange(here, after);
  }

  // Equal peaks stay in order of distance, from the most negative.
  std::stable_sort(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a.along > b.along; });
  const size_t count = std::min<size_t>(peaks.size(), maxNumMaxima);
  for (size_t i = 0; i < count; ++i) maxima[i] = peaks[i].distance;
  *numMaxima = count;
}

}  // namespace

ORV_KERNEL(orvFindMultipleMaximau8, findMaxima);

}  // namespace orv
