// The borders of the shapes in a binary image, and how they nest, by border following in one scan of the rows.
#pragma once

#include "host/kernels/features/grid.h"
#include "host/kernels/image.h"

namespace orv {

struct ShapeBorder {
  bool hole;
  int32_t parent;  // The number of the border that encloses it, counting from 0 as they are found; -1 for none.
};

class BorderFollower {
 public:
  explicit BorderFollower(Image<const uint8_t> src) : marks_(src.width() + 2, src.height() + 2) {
    const auto mark = [](uint8_t pixel) { return pixel ? kUnvisited : 0; };
    mapPixels(marks_.part(1, 1, src.width(), src.height()), mark, src);
  }

  // Calls visit(border, points) for each border, for as long as that returns true.
  void scan(auto visit) {
    for (int y = 0; y < marks_.height() - 2; ++y) {
      const int32_t* row = &markAt({0, y});
      int32_t passed = -1;  // The border that this row met last.
      for (int x = 0; x < marks_.width() - 2; ++x) {
        if (row[x] == 0) continue;
        const bool outer = row[x] == kUnvisited && row[x - 1] == 0;
        if (row[x] != kUnvisited) passed = borderOf(row[x]);
        if (!outer && (row[x] < 0 || row[x + 1] != 0)) continue;

        const bool hole = !outer, sibling = passed >= 0 && borders_[passed].hole == hole;
        borders_.push_back({hole, sibling ? borders_[passed].parent : passed});
        follow({x, y}, hole ? kRight : kLeft, kFirstMark + borders_.size() - 1);
        if (!visit(borders_.back(), points_)) return;
        passed = borderOf(row[x]);
      }
    }
  }

 private:
  // A pixel of a shape is unvisited, or has the mark of a border through it. The mark is negated once a border has
  // passed between the pixel and the background on its right, so that no hole starts there again.
  static constexpr int32_t kUnvisited = 1, kFirstMark = 2;
  static constexpr int kRight = 0, kLeft = 4;

  static int32_t borderOf(int32_t mark) { return std::abs(mark) - kFirstMark; }
  int32_t& markAt(GridPoint point) const { return marks_.at(point.x + 1, point.y + 1); }
  bool inShape(GridPoint point, int direction) const { return markAt(point + kNeighborSteps[direction]) != 0; }

  // Walks once around the border that has the background in the direction `outside` of `start`.
  void follow(GridPoint start, int outside, int32_t mark) {
    points_.assign(1, start);
    int direction = outside;
    do {
      direction = (direction + 1) % 8;
    } while (direction != outside && !inShape(start, direction));
    if (direction == outside) {
      markAt(start) = -mark;
      return;
    }

    // At each pixel, `direction` first points back to the one before.
    const GridPoint last = start + kNeighborSteps[direction];
    for (GridPoint here = start;; direction = (direction + 4) % 8) {
      if (markAt(here) == kUnvisited) markAt(here) = mark;
      while (direction = (direction + 7) % 8, !inShape(here, direction)) {
        if (direction == kRight) markAt(here) = -mark;
      }
      const GridPoint next = here + kNeighborSteps[direction];
      if (here == last && next == start) return;
      points_.push_back(here = next);
    }
  }

  ScratchImage<int32_t> marks_;  // With a frame of background.
  std::vector<ShapeBorder> borders_;
  std::vector<GridPoint> points_;
};

}  // namespace orv
