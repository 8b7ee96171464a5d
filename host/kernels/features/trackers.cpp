/*
 * Follows an object through an image of weights by sliding a window onto the centroid of the
 * weights beneath it until it settles. `shifted` runs that loop, measuring with `blobUnder` in
 * each round, and keeps the window's size. The adaptive kernel then measures once more over a
 * widened window, and derives from the covariance both a new upright window and a box along the
 * object's own axes. The window is input and output at once, so the result of one image can start
 * the search in the next.
 */
#include "kernels/features/trackers.h"

#include <numbers>

#include "host/kernels/features/grid.h"
#include "host/kernels/image.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// The part of a rectangle that lies in the image. Refuses one that has none.
template <class T>
TrackingWindow cutTo(Image<T> image, int64_t x, int64_t y, int64_t width, int64_t height) {
  // A range includes its last index, hence the - 1. With x = -3 and width = 10 the columns are -3
  // to 6, of which 0 to 6 remain, so the window shrinks to 7 columns. The 64-bit parameters keep
  // these sums from overflowing.
  const GridRange columns = GridRange{x, x + width - 1}.within(image.width());
  const GridRange rows = GridRange{y, y + height - 1}.within(image.height());
  require(columns.size() > 0 && rows.size() > 0);
  return {int32_t(columns.first), int32_t(rows.first), uint32_t(columns.size()), uint32_t(rows.size())};
}

// The centroid and covariance of weights, each spread evenly over its pixel.
struct Blob {
  double x, y, xx, xy, yy;
};

template <class T>
Blob blobUnder(Image<T> image, TrackingWindow window) {
  // From here on coordinates count from the window's corner, which is added back only to the
  // centroid. Covariance does not depend on the origin.
  const Image weights = image.part(window.x, window.y, window.width, window.height);
  double mass = 0;
  Blob sums{};
  for (int y = 0; y < weights.height(); ++y) {
    double rowMass = 0, rowX = 0;
    for (int x = 0; x < weights.width(); ++x) {
      // Negative weights count as 0. So does NaN, because std::max returns its first argument when
      // the comparison fails.
      const double weight = std::max<double>(0, weights.at(x, y));
      rowMass += weight;
      rowX += weight * x;
      sums.xx += weight * x * x;
    }
    mass += rowMass;
    sums.x += rowX;
    // `y` is constant along a row, so its factors are applied once to the row's sums and not to
    // each pixel.
    sums.y += rowMass * y;
    sums.xy += rowX * y;
    sums.yy += rowMass * y * y;
  }
  // Guards the divisions below: a window without weight has no centroid, and an infinite weight
  // would make it NaN.
  require(mass > 0 && std::isfinite(mass), KernelNoSolution);
  // The variance of an even spread over a width of 1. It gives even a single pixel some extent.
  // The spreads in x and y are independent, so `xy` gets no such term.
  constexpr double kPixelVariance = 1.0 / 12;
  const double x = sums.x / mass, y = sums.y / mass;
  return {window.x + x, window.y + y, sums.xx / mass - x * x + kPixelVariance, sums.xy / mass - x * y,
          sums.yy / mass - y * y + kPixelVariance};
}

// Where `size` pixels begin that have their middle at `center`.
int32_t startAround(double center, uint32_t size) { return saturate<int32_t>(center - (size - 1) / 2.0); }

template <class T>
TrackingWindow shifted(Image<T> image, TrackingWindow window, TerminationCriteria criteria) {
  // Cutting comes first because the clamps below need a window no larger than the image. It also
  // applies when `max_iter` allows no round at all.
  window = cutTo(image, window.x, window.y, window.width, window.height);
  for (int32_t i = 0; i < criteria.max_iter; ++i) {
    const Blob blob = blobUnder(image, window);
    const int32_t x = std::clamp<int32_t>(startAround(blob.x, window.width), 0, image.width() - window.width);
    const int32_t y = std::clamp<int32_t>(startAround(blob.y, window.height), 0, image.height() - window.height);
    const double moved = std::hypot(x - window.x, y - window.y);
    window.x = x;
    window.y = y;
    // A window that stayed where it was would yield the same blob again, so the loop ends then
    // even if `epsilon` is negative.
    if (moved == 0 || moved <= criteria.epsilon) break;
  }
  return window;
}

template <class T>
void meanShift(const T* src, uint32_t width, uint32_t height, uint32_t stride, TrackingWindow* window,
               TerminationCriteria criteria) {
  *window = shifted(Image(src, width, height, stride), *window, criteria);
}

// Two standard deviations to each side: a variance of 25 gives 20 pixels. The lower bound of 1
// keeps windows and boxes from becoming empty.
int32_t fourDeviations(double variance) { return std::max(saturate<int32_t>(4 * std::sqrt(variance)), 1); }

template <class T>
void trackAdaptively(const T* src, uint32_t width, uint32_t height, uint32_t stride, TrackingWindow* window,
                     TerminationCriteria criteria, TrackedBox* box) {
  const Image image(src, width, height, stride);
  const TrackingWindow found = shifted(image, *window, criteria);
  // The margin lets weights just outside the settled window count, so the object can be found
  // larger than the window that was searched.
  const Blob blob = blobUnder(image, cutTo(image, found.x - kTrackerMargin, found.y - kTrackerMargin,
                                           found.width + 2 * kTrackerMargin, found.height + 2 * kTrackerMargin));

  // These sides follow the image's axes and make the next window, whereas the box below is
  // measured along the blob's own axes.
  const int32_t across = fourDeviations(blob.xx), down = fourDeviations(blob.yy);
  *window = cutTo(image, startAround(blob.x, across), startAround(blob.y, down), across, down);

  // The variances along the axes are the eigenvalues of the covariance.
  const double middle = (blob.xx + blob.yy) / 2, spread = std::hypot((blob.xx - blob.yy) / 2, blob.xy);
  // The main axis lies at half the angle that atan2 gives, hence 90 and not 180. Halved, it runs
  // from -90 to 90. Adding 180 before the remainder brings it to 0 to 179, so -30 becomes 150, the
  // same axis.
  const double degrees = std::atan2(2 * blob.xy, blob.xx - blob.yy) * 90 / std::numbers::pi;
  *box = {.x = saturate<int32_t>(blob.x),
          .y = saturate<int32_t>(blob.y),
          .columns = fourDeviations(middle + spread),
          .rows = fourDeviations(middle - spread),
          .orientation = saturate<int32_t>(degrees + 180) % 180};
}

}  // namespace

ORV_KERNEL(orvMeanShiftu8, meanShift<uint8_t>);
ORV_KERNEL(orvMeanShifts32, meanShift<int32_t>);
ORV_KERNEL(orvMeanShiftf32, meanShift<float>);
ORV_KERNEL(orvConAdaTracku8, trackAdaptively<uint8_t>);
ORV_KERNEL(orvConAdaTracks32, trackAdaptively<int32_t>);
ORV_KERNEL(orvConAdaTrackf32, trackAdaptively<float>);

}  // namespace orv
