// The straight line through some pixels.
#pragma once

#include <span>

#include "host/kernels/features/scored_pixels.h"

namespace orv {

// The stretch of the pixels' principal axis that they cover. There is at least one pixel.
inline Line lineThrough(std::span<const ScoredPixel> pixels) {
  double meanX = 0, meanY = 0;
  for (const ScoredPixel& pixel : pixels) meanX += pixel.x, meanY += pixel.y;
  meanX /= pixels.size();
  meanY /= pixels.size();

  double xx = 0, xy = 0, yy = 0;
  for (const ScoredPixel& pixel : pixels) {
    const double x = pixel.x - meanX, y = pixel.y - meanY;
    xx += x * x, xy += x * y, yy += y * y;
  }
  const double angle = std::atan2(2 * xy, xx - yy) / 2, sign = xx <= yy && angle < 0 ? -1 : 1;
  const double alongX = sign * std::cos(angle), alongY = sign * std::sin(angle);

  double first = 0, last = 0;
  for (const ScoredPixel& pixel : pixels) {
    const double position = (pixel.x - meanX) * alongX + (pixel.y - meanY) * alongY;
    first = std::min(first, position);
    last = std::max(last, position);
  }
  const auto pointAt = [&](double t) { return Point{float(meanX + t * alongX), float(meanY + t * alongY)}; };
  return {pointAt(first), pointAt(last)};
}

}  // namespace orv
