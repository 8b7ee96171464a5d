// The one view of an image that all kernels use.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/kernels/kernel.h"

namespace orv {

// Never empty. `width` counts elements, so an image of three channels is three times as wide as its pixels say, unless
// T is a whole pixel. Two images of a call may overlap, so a kernel keeps what steers it in memory of its own.
template <class T>
class Image {
 public:
  // Refuses an empty image, and one so large that coordinates would not fit an int with room to spare. Rows may
  // overlap, but not so far that a small buffer could stand for a vast image.
  Image(T* data, uint64_t width, uint64_t height, uint32_t strideInBytes = 0)
      : data_(data), pitch_(strideInBytes ? strideInBytes : width * sizeof(T)), width_(width), height_(height) {
    constexpr uint64_t kMaxSide = 1 << 27, kMaxOverlap = 16;
    require(data && width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && pitch_ % alignof(T) == 0);
    require(height <= kMaxOverlap || width * sizeof(T) <= kMaxOverlap * pitch_);
  }

  operator Image<const T>() const { return {data_, uint64_t(width_), uint64_t(height_), uint32_t(pitch_)}; }

  int width() const { return width_; }
  int height() const { return height_; }
  size_t area() const { return size_t(width_) * height_; }
  bool contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  T* row(int y) const {
    using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(data_) + y * pitch_);
  }
  T& at(int x, int y) const { return row(y)[x]; }

  // Refuses a rectangle that is empty or leaves the image.
  Image part(int64_t x, int64_t y, int64_t width, int64_t height) const {
    require(width > 0 && height > 0 && contains(x, y) && contains(x + width - 1, y + height - 1));
    return {&at(x, y), uint64_t(width), uint64_t(height), uint32_t(pitch_)};
  }

 private:
  T* data_;
  size_t pitch_;  // Bytes.
  int width_;
  int height_;
};

// An image with packed, zeroed pixels of its own. It passes for a view.
template <class T>
class ScratchImage : private std::vector<T>, public Image<T> {
 public:
  ScratchImage(uint64_t width, uint64_t height)
      : std::vector<T>(checkedArea(width, height)), Image<T>(std::vector<T>::data(), width, height) {}
  ScratchImage(ScratchImage&&) = default;
  ScratchImage& operator=(ScratchImage&&) = default;

  using Image<T>::at;

 private:
  static size_t checkedArea(uint64_t width, uint64_t height) {
    size_t area = 0;
    require(!__builtin_mul_overflow(width, height, &area), KernelOutOfMemory);
    return area;
  }
};

// dst(x, y) = function(sources(x, y)...), over the size of `dst`.
template <class D, class... S>
void mapPixels(Image<D> dst, auto function, Image<S>... sources) {
  const auto mapRow = [function, width = dst.width()](D* out, const S*... in) {
    for (int x = 0; x < width; ++x) out[x] = function(in[x]...);
  };
  for (int y = 0; y < dst.height(); ++y) mapRow(dst.row(y), sources.row(y)...);
}

template <class T>
void fillImage(Image<T> dst, std::type_identity_t<T> value) {
  for (int y = 0; y < dst.height(); ++y) std::fill_n(dst.row(y), dst.width(), value);
}

// Copies as much as `dst` holds.
template <class T>
void copyImage(std::type_identity_t<Image<const T>> src, Image<T> dst) {
  for (int y = 0; y < dst.height(); ++y) std::memmove(dst.row(y), src.row(y), dst.width() * sizeof(T));
}

template <class T>
ScratchImage<std::remove_const_t<T>> copyOf(Image<T> src) {
  ScratchImage<std::remove_const_t<T>> copy(src.width(), src.height());
  copyImage(src, copy);
  return copy;
}

}  // namespace orv
