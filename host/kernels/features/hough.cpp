#include "kernels/features/hough.h"

#include <functional>
#include <numbers>
#include <optional>
#include <queue>

#include "host/kernels/canny.h"
#include "host/kernels/features/line_fit.h"

namespace orv {
namespace {

// The votes of pixels for lines. A line is a cell: the column is its distance from the middle of the image, and the row
// is the angle of its normal in degrees.
class LineVotes {
 public:
  static constexpr int kAngles = 180;

  LineVotes(int width, int height) : votes_(uint64_t(std::hypot(width, height)) + 4, kAngles) {
    const int middleX = width / 2, middleY = height / 2, middleColumn = votes_.width() / 2;
    for (int angle = 0; angle < kAngles; ++angle) {
      const double radians = angle * std::numbers::pi / kAngles, x = std::cos(radians), y = std::sin(radians);
      normals_[angle] = {x, y, middleColumn + 0.5 - x * middleX - y * middleY};
    }
  }

  const Image<uint32_t>& cells() const { return votes_; }

  int columnOf(const ScoredPixel& pixel, int angle) const {
    const Normal& normal = normals_[angle];
    return int(pixel.x * normal.x + pixel.y * normal.y + normal.offset);
  }

  void add(const ScoredPixel& pixel, int votes) {
    for (int angle = 0; angle < kAngles; ++angle) votes_.at(columnOf(pixel, angle), angle) += votes;
  }

 private:
  struct Normal {
    double x, y, offset;
  };

  ScratchImage<uint32_t> votes_;
  std::array<Normal, kAngles> normals_;
};

void houghLines(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, uint32_t threshold,
                uint32_t maxLines, uint32_t* numLines, Line* lines) {
  *numLines = 0;
  const Image image(src, width, height, stride);
  LineVotes votes(width, height);
  std::vector<ScoredPixel> voters;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.at(x, y)) votes.add(voters.emplace_back(ScoredPixel{x, y}), 1);
    }
  }

  // A cell whose votes have fallen since it was queued is queued again when its turn comes.
  std::priority_queue<std::tuple<uint32_t, int, int>> queue;
  const auto enqueue = [&](int column, int angle) {
    if (const uint32_t count = votes.cells().at(column, angle); count > threshold) queue.emplace(count, column, angle);
  };
  for (int angle = 0; angle < LineVotes::kAngles; ++angle) {
    for (int column = 0; column < votes.cells().width(); ++column) enqueue(column, angle);
  }

  uint32_t found = 0;
  while (found < maxLines && !queue.empty() && !voters.empty()) {
    int column, angle;
    uint32_t count;
    std::tie(count, column, angle) = queue.top();
    queue.pop();
    if (count != votes.cells().at(column, angle)) {
      enqueue(column, angle);
      continue;
    }
    const auto onLine = std::partition(voters.begin(), voters.end(), [&](const ScoredPixel& pixel) {
      return std::abs(votes.columnOf(pixel, angle) - column) > 1;
    });
    lines[found++] = lineThrough({onLine, voters.end()});
    for (auto pixel = onLine; pixel != voters.end(); ++pixel) votes.add(*pixel, -1);
    voters.erase(onLine, voters.end());
  }
  *numLines = found;
}

struct DirectedEdge {
  int x, y;
  float dx, dy;  // Of length 1.
};

// In row order. The directions are those of a wider window, which the steps in a drawn curve disturb less.
std::vector<DirectedEdge> directedEdges(Image<const uint8_t> image, float threshold) {
  const ScratchImage isEdge = cannyEdges(Gradients<int16_t>(image), threshold / 2, threshold, kL2Norm);
  const Gradients<float, 7> wide(image);
  std::vector<DirectedEdge> edges;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!isEdge.at(x, y)) continue;
      const float dx = wide.dx.at(x, y), dy = wide.dy.at(x, y), length = kL2Norm(dx, dy);
      if (length > 0) edges.push_back({x, y, dx / length, dy / length});
    }
  }
  return edges;
}

// For each pixel, the votes for a centre in the 3×3 pixels around it: rays never quite meet in one.
ScratchImage<float> centreVotes(std::span<const DirectedEdge> edges, int width, int height, int minRadius,
                                int maxRadius) {
  ScratchImage<float> votes(width, height);
  for (const DirectedEdge& edge : edges) {
    for (const double way : {-1, 1}) {
      for (int radius = minRadius; radius <= maxRadius; ++radius) {
        const int x = saturate<int>(edge.x + way * radius * edge.dx),
                  y = saturate<int>(edge.y + way * radius * edge.dy);
        if (!votes.contains(x, y)) break;
        ++votes.at(x, y);
      }
    }
  }
  constexpr std::array kOnes{1, 1, 1};
  filterSeparable<float>(votes, kOnes, kOnes, {BorderType::Constant, 0}, votes, std::identity());
  return votes;
}

// The radius that the most edges facing the centre have, give or take a pixel, if they are more than `threshold`.
std::optional<int> radiusAround(const ScoredPixel& centre, std::span<const DirectedEdge> edges, int minRadius,
                                int maxRadius, uint32_t threshold) {
  // By how many pixels the line of a gradient may miss the centre: so many in any case, or so many for each one away.
  constexpr double kMiss = 1.5, kMissPerPixel = 0.1;
  std::vector<uint32_t> counts(maxRadius + 3);  // Of radius r at r + 1.
  auto edge = std::partition_point(edges.begin(), edges.end(),
                                   [&](const DirectedEdge& e) { return e.y < centre.y - maxRadius; });
  for (; edge != edges.end() && edge->y <= centre.y + maxRadius; ++edge) {
    const double x = edge->x - centre.x, y = edge->y - centre.y;
    if (std::abs(x) > maxRadius) continue;
    const double distance = std::sqrt(x * x + y * y);
    if (std::abs(x * edge->dy - y * edge->dx) > std::max(kMiss, kMissPerPixel * distance)) continue;
    if (const int radius = int(distance + 0.5); radius >= minRadius && radius <= maxRadius) ++counts[radius + 1];
  }
  std::optional<int> best;
  for (int radius = minRadius; radius <= maxRadius; ++radius) {
    const uint32_t inner = counts[radius], outer = counts[radius + 2], support = inner + counts[radius + 1] + outer;
    if (support <= threshold) continue;
    threshold = support;
    best = saturate<int>(radius + (double(outer) - inner) / support);
  }
  return best;
}

void houghCircles(const uint8_t* src, uint32_t width, uint32_t height, uint32_t stride, Circle* circles,
                  uint32_t* numCircles, uint32_t maxCircles, uint32_t minDist, uint32_t cannyThreshold,
                  uint32_t accThreshold, uint32_t minRadius, uint32_t maxRadius, uint32_t*) {
  const std::vector<DirectedEdge> edges = directedEdges({src, width, height, stride}, cannyThreshold);
  minRadius = std::max(minRadius, 1u);
  maxRadius = std::min(maxRadius, width + height);
  require(minRadius <= maxRadius);
  PickSpacing spacing(width, height, minDist);
  uint32_t found = 0;
  for (const ScoredPixel& centre : maximaAbove(centreVotes(edges, width, height, minRadius, maxRadius), accThreshold)) {
    if (found == maxCircles) break;
    if (!spacing.allows(centre)) continue;
    if (const auto radius = radiusAround(centre, edges, minRadius, maxRadius, accThreshold)) {
      circles[found++] = {centre.x, centre.y, *radius};
      spacing.pick(centre);
    }
  }
  *numCircles = found;
}

}  // namespace

ORV_KERNEL(orvHoughLineu8, houghLines);
ORV_KERNEL(orvHoughCircleu8, houghCircles);

}  // namespace orv
