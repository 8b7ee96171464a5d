#include "kernels/features/lines.h"

#include <functional>
#include <numbers>
#include <optional>

#include "host/kernels/canny.h"
#include "host/kernels/features/levels.h"
#include "host/kernels/features/line_fit.h"
#include "host/kernels/gaussian.h"

namespace orv {
namespace {

// Edge pixels that touch and face the same way. Their scores are their magnitudes.
struct EdgeRun {
  std::vector<ScoredPixel> pixels;
  double facingX = 0, facingY = 0;  // The sum of their unit gradients.
};

// The edge pixels of an image, each of which can go into one run.
class EdgeTracer {
 public:
  EdgeTracer(Image<const uint8_t> image, uint32_t minMagnitude, uint32_t maxDegrees)
      : gradients_(image),
        magnitudes_(image.width(), image.height()),
        free_(cannyEdges(gradients_, minMagnitude, minMagnitude, kL2Norm)),
        // With some slack, or rounding would part equal gradients at an angle of 0.
        minCosine_(std::cos(maxDegrees * std::numbers::pi / 180) - 1e-6) {
    mapPixels(magnitudes_, kL2Norm, gradients_.dx, gradients_.dy);
  }

  void excludeAround(int x, int y) {
    forFreeAround(x, y, [&](int i, int j) { free_.at(i, j) = false; });
  }

  // Starts each run at the strongest pixel that is left.
  std::vector<EdgeRun> trace() {
    std::vector<EdgeRun> runs;
    for (const ScoredPixel& seed : pixelsAbove(magnitudes_, 0, [&](int x, int y) { return free_.at(x, y); })) {
      if (free_.at(seed.x, seed.y)) runs.push_back(growFrom(seed));
    }
    return runs;
  }

 private:
  void forFreeAround(int x, int y, auto visit) {
    for (int j = y - 1; j <= y + 1; ++j) {
      for (int i = x - 1; i <= x + 1; ++i) {
        if (free_.contains(i, j) && free_.at(i, j)) visit(i, j);
      }
    }
  }

  EdgeRun growFrom(const ScoredPixel& seed) {
    EdgeRun run;
    // An empty run faces nowhere, and so takes any pixel.
    const auto offer = [&](int x, int y) {
      const float magnitude = magnitudes_.at(x, y);
      const double dx = gradients_.dx.at(x, y) / magnitude, dy = gradients_.dy.at(x, y) / magnitude;
      if (dx * run.facingX + dy * run.facingY < minCosine_ * std::hypot(run.facingX, run.facingY)) return;
      free_.at(x, y) = false;
      run.pixels.push_back({x, y, magnitude});
      run.facingX += dx;
      run.facingY += dy;
    };
    offer(seed.x, seed.y);
    for (size_t i = 0; i < run.pixels.size(); ++i) forFreeAround(run.pixels[i].x, run.pixels[i].y, offer);
    return run;
  }

  Gradients<int16_t> gradients_;
  ScratchImage<float> magnitudes_;
  ScratchImage<uint8_t> free_;
  double minCosine_;
};

// The pixel of one level that lies where `pixel` does in another.
ScoredPixel rescaled(const ScoredPixel& pixel, const PyramidLevelV2& from, const PyramidLevelV2& to) {
  return {int(int64_t{pixel.x} * to.width / from.width), int(int64_t{pixel.y} * to.height / from.height), pixel.score};
}

// All but the place of its points. Nothing if it is too short, or has no length and so no direction.
std::optional<LineSegment> segmentOf(const EdgeRun& run, uint32_t minLength) {
  const auto [start, end] = lineThrough(run.pixels);
  const float alongX = end.x - start.x, alongY = end.y - start.y, length = std::hypot(alongX, alongY);
  if (length == 0 || length < minLength) return {};
  const float toNormal = (alongX * run.facingY < alongY * run.facingX ? -1 : 1) / length;
  double sumMag = 0;
  for (const ScoredPixel& pixel : run.pixels) sumMag += pixel.score;
  return LineSegment{start, end, {-alongY * toNormal, alongX * toNormal}, 0, 0, saturate<uint32_t>(sumMag)};
}

void detectSegments(const PyramidLevelV2* levels, uint32_t numLevels, uint32_t doBlurImage, uint32_t maxLineAngle,
                    uint32_t minLineLength, uint32_t minMagnitude, uint32_t maxLineNum, uint32_t* indexBuffer,
                    LineSegment* lineSegments, uint32_t* numLineSegments) {
  require(numLevels > 0 && maxLineAngle <= 90);
  const PyramidLevelV2& base = levels[0];
  std::vector<LineSegment> segments;
  std::vector<ScoredPixel> points;  // Of all the segments.
  for (const PyramidLevelV2& level : std::span(levels, numLevels)) {
    require(level.width <= base.width && level.height <= base.height);
    const ScratchImage image = copyOf(levelImage<uint8_t>(level));
    if (doBlurImage) gaussianBlur<5>(image, image);
    EdgeTracer tracer(image, minMagnitude, maxLineAngle);
    for (const ScoredPixel& point : points) {
      const ScoredPixel known = rescaled(point, base, level);
      tracer.excludeAround(known.x, known.y);
    }
    for (EdgeRun& run : tracer.trace()) {
      if (segments.size() == maxLineNum) break;
      for (ScoredPixel& pixel : run.pixels) pixel = rescaled(pixel, level, base);
      std::optional<LineSegment> segment = segmentOf(run, minLineLength);
      if (!segment) continue;
      segment->nPoints = std::min<size_t>(run.pixels.size(), base.width + base.height);
      segment->pointsStartIndex = points.size();
      points.insert(points.end(), run.pixels.begin(), run.pixels.begin() + segment->nPoints);
      segments.push_back(*segment);
    }
  }
  std::copy(segments.begin(), segments.end(), lineSegments);
  *numLineSegments = segments.size();
  if (!indexBuffer) return;
  for (const ScoredPixel& point : points) *indexBuffer++ = point.y * base.width + point.x;
}

void edgePixels(const int16_t* gxgy, const uint32_t* mag, uint32_t gradStride, uint32_t left, uint32_t top,
                uint32_t width, uint32_t height, uint32_t gridSize, uint32_t threshold, uint32_t maxPixels,
                uint32_t* numPixels, uint32_t* xy) {
  require(width > 0 && height > 0 && gridSize > 0);
  const size_t pitch = gradStride ? gradStride : left + width, origin = top * pitch + left;
  const Image magnitudes(mag + origin, width, height, pitch * sizeof *mag);
  const Image gradients(gxgy + 2 * origin, uint64_t{2} * width, height, 2 * pitch * sizeof *gxgy);
  ScratchImage<float> framed(width + 2, height + 2);
  mapPixels(framed.part(1, 1, width, height), std::identity(), magnitudes);

  struct Strongest {
    uint32_t magnitude, x, y;
  };
  ScratchImage<Strongest> cells((width - 1) / gridSize + 1, (height - 1) / gridSize + 1);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t magnitude = magnitudes.at(x, y);
      Strongest& cell = cells.at(x / gridSize, y / gridSize);
      if (magnitude > std::max(threshold, cell.magnitude) &&
          peaksAlongGradient(framed, x + 1, y + 1, gradients.at(2 * x, y), gradients.at(2 * x + 1, y))) {
        cell = {magnitude, left + x, top + y};
      }
    }
  }
  uint32_t count = 0;
  for (const Strongest& cell : std::span(cells.row(0), cells.area())) {
    if (cell.magnitude == 0 || count == maxPixels) continue;
    *xy++ = cell.x;
    *xy++ = cell.y;
    ++count;
  }
  *numPixels = count;
}

}  // namespace

ORV_KERNEL(orvImageDetectLineSegmentsu8, detectSegments);
ORV_KERNEL(orvImageDetectEdgePixelsu8, edgePixels);

}  // namespace orv
