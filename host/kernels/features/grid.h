// Whole-numbered points, and the lists that they make.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace orv {

struct GridPoint {
  int32_t x, y;

  friend GridPoint operator+(GridPoint a, GridPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend auto operator<=>(GridPoint, GridPoint) = default;
};

// The steps to a pixel's neighbours, clockwise from the right. The even ones cross a side.
inline constexpr GridPoint kNeighborSteps[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

inline std::vector<GridPoint> readGridPoints(const int32_t* words, size_t count) {
  std::vector<GridPoint> points(count);
  for (GridPoint& point : points) point = {*words++, *words++};
  return points;
}

inline void writeGridPoints(std::span<const GridPoint> points, int32_t* words) {
  for (const auto [x, y] : points) {
    *words++ = x;
    *words++ = y;
  }
}

// Calls visit(from, to) for each edge of the closed polygon.
void forEachEdge(std::span<const GridPoint> polygon, auto visit) {
  for (size_t i = 0; i < polygon.size(); ++i) visit(polygon[i ? i - 1 : polygon.size() - 1], polygon[i]);
}

// The columns or rows from `first` to `last`. Empty until it includes some.
struct GridRange {
  int64_t first = INT32_MAX, last = INT32_MIN;

  void include(GridRange other) { *this = {std::min(first, other.first), std::max(last, other.last)}; }
  GridRange within(int size) const { return {std::max<int64_t>(first, 0), std::min<int64_t>(last, size - 1)}; }
  int64_t size() const { return std::max<int64_t>(last - first + 1, 0); }
};

struct GridBounds {
  GridRange columns, rows;

  explicit GridBounds(std::span<const GridPoint> points) {
    for (const auto [x, y] : points) {
      columns.include({x, x});
      rows.include({y, y});
    }
  }
};

}  // namespace orv
