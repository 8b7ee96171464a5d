// The mask that tells a corner detector where to look.
#pragma once

#include "host/kernels/image.h"

namespace orv {

// Rows of whole bytes, each with its leftmost pixel in the lowest bit, stretched over an image. Refuses an empty mask.
class BitMask {
 public:
  BitMask(const uint8_t* bits, uint32_t width, uint32_t height)
      : bytes_(bits, (uint64_t{width} + 7) / 8, height), width_(width) {}

  bool allows(int x, int y, Image<const uint8_t> image) const {
    const int column = uint64_t(x) * width_ / image.width(), row = uint64_t(y) * bytes_.height() / image.height();
    return bytes_.at(column / 8, row) >> column % 8 & 1;
  }

 private:
  Image<const uint8_t> bytes_;
  uint32_t width_;
};

}  // namespace orv
