// The connected parts of an image at or below each threshold, as a tree in which each lies inside its parent.
#pragma once

#include "host/kernels/image.h"

namespace orv {

struct ComponentTree {
  struct Node {
    uint32_t parent;      // The root is its own.
    uint32_t level;       // The lowest threshold at which the part is whole.
    uint32_t area = 0;    // Its pixels are this many of `pixels`,
    uint32_t start = 0;   // from here on.
    uint32_t id = 0;      // Its place in a depth-first walk,
    uint32_t branch = 1;  // and how many nodes that walk meets from it on before it leaves the part.
  };
  struct Pixel {
    uint16_t x, y;
  };

  // Joins a pixel to 4 or to 8 neighbours. Both sides are below 65536.
  ComponentTree(const ScratchImage<uint8_t>& image, int neighbors);

  std::vector<Node> nodes;  // The root first, and every parent before its children.
  std::vector<Pixel> pixels;
};

}  // namespace orv
