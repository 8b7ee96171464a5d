#include "kernels/features/optical_flow.h"

#include "host/kernels/features/levels.h"
#include "host/kernels/sampler.h"

namespace orv {
namespace {

using Gray = Image<const uint8_t>;

struct Limits {
  int32_t steps;
  float shortestStep = 0.01f;
};

// Matches a window of one image in another.
class WindowMatcher {
 public:
  WindowMatcher(int width, int height, Limits limits)
      : framed_(width + 2, height + 2), moved_(width, height), limits_(limits) {}

  // Moves `to` until its window in `second` is like that of `from` in `first`. False if that one lacks detail.
  bool match(Gray first, Gray second, Point from, Point& to) {
    sample(first, from, framed_);
    double xx = 0, xy = 0, yy = 0;
    forEachPixel([&](float dx, float dy, float) {
      xx += dx * dx;
      xy += dx * dy;
      yy += dy * dy;
    });
    // The smaller eigenvalue is the squared gradient in the direction that has the least of it.
    constexpr double kLeastMeanSquare = 0.01;
    if ((xx + yy - std::hypot(xx - yy, 2 * xy)) / 2 < kLeastMeanSquare * moved_.area()) return false;

    const double determinant = xx * yy - xy * xy;
    for (int32_t step = 0; step < limits_.steps; ++step) {
      sample(second, to, moved_);
      float alongX = 0, alongY = 0;
      forEachPixel([&](float dx, float dy, float difference) {
        alongX += dx * difference;
        alongY += dy * difference;
      });
      const double stepX = (yy * alongX - xy * alongY) / determinant, stepY = (xx * alongY - xy * alongX) / determinant;
      to.x += stepX;
      to.y += stepY;
      if (std::hypot(stepX, stepY) < limits_.shortestStep) break;
    }
    return true;
  }

 private:
  static void sample(Gray image, Point centre, Image<float> window) {
    const Sampler sampler(image);
    const double left = centre.x - (window.width() - 1) / 2.0, top = centre.y - (window.height() - 1) / 2.0;
    for (int y = 0; y < window.height(); ++y) {
      for (int x = 0; x < window.width(); ++x) window.at(x, y) = sampler(left + x, top + y);
    }
  }

  // Calls visit(dx, dy, first - second) for each pixel of the window.
  void forEachPixel(auto visit) const {
    for (int y = 0; y < moved_.height(); ++y) {
      const float *above = framed_.row(y) + 1, *here = framed_.row(y + 1) + 1, *below = framed_.row(y + 2) + 1;
      for (int x = 0; x < moved_.width(); ++x) {
        visit((here[x + 1] - here[x - 1]) / 2, (below[x] - above[x]) / 2, here[x] - moved_.at(x, y));
      }
    }
  }

  ScratchImage<float> framed_;  // The first image's window, with a pixel more all round for its gradients.
  ScratchImage<float> moved_;
  Limits limits_;
};

struct Frame {
  Gray image;
  std::vector<Gray> levels;

  Frame(Gray whole, const auto* pyramid, uint32_t count)
      : image(whole), levels(levelImages<const uint8_t>(pyramid, count)) {}
};

Point scaled(Point point, int octaves) { return {std::ldexp(point.x, octaves), std::ldexp(point.y, octaves)}; }

void track(const Frame& first, const Frame& second, const float* xy, const float* estimates, float* xyOut,
           int32_t* status, uint32_t count, uint32_t windowWidth, uint32_t windowHeight, Limits limits) {
  require(windowWidth > 0 && windowHeight > 0);
  WindowMatcher matcher(std::min<uint32_t>(windowWidth, first.image.width()),
                        std::min<uint32_t>(windowHeight, first.image.height()), limits);
  const Sampler bounds(first.image);
  for (uint32_t i = 0; i < count; ++i) {
    const Point from{xy[2 * i], xy[2 * i + 1]};
    Point to{estimates[2 * i], estimates[2 * i + 1]};
    bool tracked = bounds.inside(from.x, from.y);
    for (int level = first.levels.size() - 1; tracked && level >= 0; --level) {
      // A level without detail is passed over: a larger one may have it.
      Point found = scaled(to, -level);
      if (matcher.match(first.levels[level], second.levels[level], scaled(from, -level), found))
        to = scaled(found, level);
    }
    tracked = tracked && matcher.match(first.image, second.image, from, to) && bounds.inside(to.x, to.y);
    xyOut[2 * i] = tracked ? to.x : from.x;
    xyOut[2 * i + 1] = tracked ? to.y : from.y;
    status[i] = tracked;
  }
}

template <class Level>
void trackV2(const uint8_t* src1, const uint8_t* src2, uint32_t width, uint32_t height, uint32_t stride,
             const Level* src1Pyr, const Level* src2Pyr, const float* xy, float* xyOut, int32_t* status, uint32_t count,
             uint32_t windowWidth, uint32_t windowHeight, int32_t maxIterations, uint32_t levels) {
  track({{src1, width, height, stride}, src1Pyr, levels}, {{src2, width, height, stride}, src2Pyr, levels}, xy, xy,
        xyOut, status, count, windowWidth, windowHeight, {maxIterations});
}

void trackV1(const uint8_t* src1, const uint8_t* src2, uint32_t width, uint32_t height, const PyramidLevel* src1Pyr,
             const PyramidLevel* src2Pyr, const PyramidLevel*, const PyramidLevel*, const float* xy, float* xyOut,
             int32_t* status, uint32_t count, uint32_t windowWidth, uint32_t windowHeight, int32_t maxIterations,
             uint32_t levels, uint32_t, uint32_t, uint32_t, uint32_t) {
  trackV2(src1, src2, width, height, 0, src1Pyr, src2Pyr, xy, xyOut, status, count, windowWidth, windowHeight,
          maxIterations, levels);
}

void trackV3(const uint8_t* src1, const uint8_t* src2, uint32_t width, uint32_t height, uint32_t stride,
             const PyramidLevelV2* src1Pyr, const PyramidLevelV2* src2Pyr, const float* xy, const float* estimates,
             float* xyOut, int32_t* status, uint32_t count, uint32_t windowWidth, uint32_t windowHeight,
             uint32_t levels, Termination termination, int32_t maxIterations, float maxEpsilon, int32_t useEstimates) {
  require(termination <= Termination::Both);
  const Limits limits{termination == Termination::Epsilon ? 100 : maxIterations,
                      termination == Termination::Iterations ? 0 : maxEpsilon};
  track({{src1, width, height, stride}, src1Pyr, levels}, {{src2, width, height, stride}, src2Pyr, levels}, xy,
        useEstimates ? estimates : xy, xyOut, status, count, windowWidth, windowHeight, limits);
}

}  // namespace

ORV_KERNEL(orvTrackLKOpticalFlowf32, trackV1);
ORV_KERNEL(orvTrackLKOpticalFlowu8, trackV1);
ORV_KERNEL(orvTrackLKOpticalFlowu8_v2, trackV2);
ORV_KERNEL(orvTrackLKOpticalFlowu8_v3, trackV3);

}  // namespace orv
