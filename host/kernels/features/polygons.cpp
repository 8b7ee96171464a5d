#include "kernels/features/polygons.h"

#include "host/kernels/features/canvas.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// 1 if the way from `a` over `b` to `c` turns clockwise in the image, -1 if it turns the other way, 0 if it is
// straight. Exact for all points: a product of two differences takes 64 bits and a sign.
int turn(GridPoint a, GridPoint b, GridPoint c) {
  const auto product = [](int64_t p, int64_t q) {
    const uint64_t size = uint64_t(std::abs(p)) * uint64_t(std::abs(q));
    const bool positive = size == 0 || (p < 0) == (q < 0);
    return std::pair(positive, positive ? size : ~size);  // Pairs that sort as the products do.
  };
  const auto left = product(int64_t{b.x} - a.x, int64_t{c.y} - a.y);
  const auto right = product(int64_t{b.y} - a.y, int64_t{c.x} - a.x);
  return (left > right) - (left < right);
}

void fillConvex(uint32_t nPts, const int32_t* polygon, uint32_t nChannel, const uint8_t* color, uint8_t* dst,
                uint32_t width, uint32_t height, uint32_t stride) {
  const Canvas canvas(Image(dst, uint64_t{width} * nChannel, height, stride), nChannel);
  canvas.fillConvex(readGridPoints(polygon, nPts), color);
}

double distanceToEdge(GridPoint point, GridPoint from, GridPoint to) {
  const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
  const double x = double(point.x) - from.x, y = double(point.y) - from.y;
  const double along = from == to ? 0 : std::clamp((x * dx + y * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::sqrt(square(x - along * dx) + square(y - along * dy));
}

void testPoint(uint32_t words, const int32_t* polygon, int32_t py, int32_t px, float* distance, int16_t* resultFlag) {
  const GridPoint point{px, py};
  bool inside = false, onEdge = false;
  double nearest = INFINITY;
  forEachEdge(readGridPoints(polygon, words / 2), [&](GridPoint from, GridPoint to) {
    const int side = turn(from, to, point);
    onEdge |= side == 0 && std::min(from, to) <= point && point <= std::max(from, to);
    // The edge crosses the ray that goes right from the point.
    inside ^= (from.y > py) != (to.y > py) && (side > 0) == (to.y > from.y);
    if (distance) nearest = std::min(nearest, distanceToEdge(point, from, to));
  });
  *resultFlag = onEdge ? 0 : inside ? 1 : -1;
  if (distance) *distance = onEdge ? 0 : nearest;
}

// The monotone chain: the upper half of the hull from left to right, and then the lower half back.
std::vector<GridPoint> hullOf(std::vector<GridPoint> points) {
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) return points;
  std::vector<GridPoint> hull;
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (const GridPoint point : points) {
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();  // The other half begins there.
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

void findHull(const int32_t* polygon, uint32_t words, int32_t* convexHull, uint32_t* hullWords, int32_t* /*tmpBuff*/) {
  const std::vector<GridPoint> hull = hullOf(readGridPoints(polygon, words / 2));
  writeGridPoints(hull, convexHull);
  *hullWords = 2 * hull.size();
}

void bound(const int32_t* xy, uint32_t numPoints, int32_t* left, int32_t* top, uint32_t* width, uint32_t* height) {
  require(numPoints > 0);
  const GridBounds bounds(readGridPoints(xy, numPoints));
  *left = bounds.columns.first;
  *top = bounds.rows.first;
  *width = saturate<uint32_t>(bounds.columns.size());
  *height = saturate<uint32_t>(bounds.rows.size());
}

}  // namespace

ORV_KERNEL(orvFillConvexPolyu8, fillConvex);
ORV_KERNEL(orvPointPolygonTest, testPoint);
ORV_KERNEL(orvFindConvexHull, findHull);
ORV_KERNEL(orvBoundingRectangle, bound);

}  // namespace orv
