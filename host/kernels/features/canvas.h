// Lines and polygons, painted row by row. Only the rows of the image cost time, wherever the points lie.
#pragma once

#include <cmath>

#include "host/kernels/features/grid.h"
#include "host/kernels/image.h"

namespace orv {

class Canvas {
 public:
  // A colour is `channels` bytes.
  Canvas(Image<uint8_t> image, int channels) : image_(image), channels_(channels) {}

  // With a square pen. One of even width reaches further left and up.
  void drawOutline(std::span<const GridPoint> polygon, int thickness, const uint8_t* color) const {
    const int64_t before = thickness / 2, after = (thickness - 1) / 2;
    forEachEdge(polygon, [&](GridPoint from, GridPoint to) {
      const Edge edge(from, to);
      forRows({edge.top.y - before, edge.bottom.y + after}, [&](int y) {
        GridRange columns = edge.columnsAt(std::max<int64_t>(y - after, edge.top.y));
        columns.include(edge.columnsAt(std::min<int64_t>(y + before, edge.bottom.y)));
        paint(y, {columns.first - before, columns.last + after}, color);
      });
    });
  }

  // By the even-odd rule. It may leave out pixels of the outline.
  void fillInside(std::span<const GridPoint> polygon, const uint8_t* color) const {
    std::vector<int64_t> crossings;
    forRows(GridBounds(polygon).rows, [&](int y) {
      crossings.clear();
      forEachEdge(polygon, [&](GridPoint from, GridPoint to) {
        if ((from.y > y) != (to.y > y)) crossings.push_back(Edge(from, to).firstColumnFrom(y));
      });
      std::sort(crossings.begin(), crossings.end());
      for (size_t i = 0; i < crossings.size(); i += 2) paint(y, {crossings[i], crossings[i + 1] - 1}, color);
    });
  }

  // Each row from its first pixel of the outline to its last.
  void fillConvex(std::span<const GridPoint> polygon, const uint8_t* color) const {
    std::vector<GridRange> columns(image_.height());
    forEachEdge(polygon, [&](GridPoint from, GridPoint to) {
      const Edge edge(from, to);
      forRows({edge.top.y, edge.bottom.y}, [&](int y) { columns[y].include(edge.columnsAt(y)); });
    });
    for (int y = 0; y < image_.height(); ++y) paint(y, columns[y], color);
  }

 private:
  struct Edge {
    GridPoint top, bottom;
    double dx, dy;

    Edge(GridPoint a, GridPoint b)
        : top(a.y < b.y ? a : b),
          bottom(a.y < b.y ? b : a),
          dx(double(bottom.x) - top.x),
          dy(double(bottom.y) - top.y) {}

    double xAt(double y) const { return top.x + (y - top.y) * dx / dy; }
    int64_t firstColumnFrom(double y) const { return std::ceil(xAt(y)); }

    // The edge's pixels in one of its rows: a steep edge has one to a row, and a flat one has one to a column.
    GridRange columnsAt(int64_t y) const {
      const GridRange whole{std::min(top.x, bottom.x), std::max(top.x, bottom.x)};
      if (dy == 0) return whole;
      if (std::abs(dx) <= dy) {
        const int64_t x = std::floor(xAt(y) + 0.5);
        return {x, x};
      }
      const int64_t upper = firstColumnFrom(y - 0.5), lower = firstColumnFrom(y + 0.5);
      return {std::max(std::min(upper, lower), whole.first), std::min(std::max(upper, lower) - 1, whole.last)};
    }
  };

  void forRows(GridRange rows, auto visit) const {
    rows = rows.within(image_.height());
    for (int64_t y = rows.first; y <= rows.last; ++y) visit(y);
  }

  void paint(int y, GridRange columns, const uint8_t* color) const {
    columns = columns.within(image_.width() / channels_);
    const size_t bytes = columns.size() * channels_;
    if (bytes == 0) return;
    uint8_t* run = &image_.at(columns.first * channels_, y);
    std::memmove(run, color, channels_);
    for (size_t done = channels_; done < bytes; done *= 2) std::memcpy(run + done, run, std::min(done, bytes - done));
  }

  Image<uint8_t> image_;
  int channels_;
};

}  // namespace orv
