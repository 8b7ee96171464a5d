// What lies outside an image.
#pragma once

#include "host/kernels/image.h"

namespace orv {

class Border {
 public:
  Border() = default;

  // `value` is that of a constant border. Refuses an unknown type.
  Border(BorderType type, uint8_t value) : type_(type), value_(value) { require(type <= BorderType::Reflect); }

  // The position in a row or column of `size` that stands for position `i`, or -1 for the constant.
  int index(int64_t i, int size) const {
    if (i >= 0 && i < size) return i;
    if (type_ == BorderType::Constant) return -1;
    if (type_ == BorderType::Replicate || size == 1) return i < 0 ? 0 : size - 1;
    const int64_t period = 2 * (size - 1), phase = std::abs(i % period);
    return phase < size ? phase : period - phase;
  }

  // The pixel at any position, of one channel in an image of `channels`.
  template <class T>
  std::remove_const_t<T> pixel(Image<T> image, int64_t x, int64_t y, int channel = 0, int channels = 1) const {
    const int column = index(x, image.width() / channels), row = index(y, image.height());
    return column < 0 || row < 0 ? value_ : image.at(column * channels + channel, row);
  }

  // Writes row `y`, which may lie outside, with `left` and `right` pixels more on its two sides.
  template <class T, class U>
  void extendRow(Image<T> image, int y, int left, int right, U* out) const {
    const int width = image.width(), row = index(y, image.height());
    for (int x = -left; x < 0; ++x) *out++ = pixel(image, x, y);
    out = row < 0 ? std::fill_n(out, width, value_) : std::copy_n(image.row(row), width, out);
    for (int x = width; x < width + right; ++x) *out++ = pixel(image, x, y);
  }

 private:
  BorderType type_ = BorderType::Replicate;
  uint8_t value_ = 0;
};

// A copy with room for a window around every pixel: the window of (x, y), whose centre is at half its size rounded
// down, has its top left corner at (x, y) in the copy. The caller bounds the window.
template <class T>
ScratchImage<std::remove_const_t<T>> padForWindow(Image<T> src, int windowWidth, int windowHeight, Border border = {}) {
  ScratchImage<std::remove_const_t<T>> padded(src.width() + windowWidth - 1, src.height() + windowHeight - 1);
  for (int y = 0; y < padded.height(); ++y) {
    border.extendRow(src, y - windowHeight / 2, windowWidth / 2, (windowWidth - 1) / 2, padded.row(y));
  }
  return padded;
}

}  // namespace orv
