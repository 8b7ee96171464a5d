// Test images, with packed rows.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

namespace orv::test {

using Bytes = std::vector<uint8_t>;
using Words = std::vector<uint32_t>;
using Floats = std::vector<float>;

// The image whose pixel at (x, y) is pixel(x, y).
template <class T = uint8_t>
std::vector<T> imageOf(int width, int height, auto pixel) {
  std::vector<T> image;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.push_back(static_cast<T>(pixel(x, y)));
  }
  return image;
}

// Whole numbers from `low` to `high`, the same on every machine.
template <class T = uint8_t>
std::vector<T> noise(int count, int seed = 1, int low = 0, int high = 255) {
  std::mt19937 random(seed);
  return imageOf<T>(count, 1, [&](int, int) { return low + int(random() % (high - low + 1)); });
}

// A smooth scene with detail in every direction, moved by (dx, dy).
inline Bytes texture(int width, int height, double dx = 0, double dy = 0) {
  return imageOf(width, height, [&](int column, int row) {
    const double x = column - dx, y = row - dy;
    return 128.5 + 45 * std::sin(0.11 * x + 0.05 * y) + 45 * std::cos(0.13 * y - 0.04 * x) +
           35 * std::sin(0.43 * x) * std::cos(0.37 * y);
  });
}

// The same rows, `pitch` elements apart, with `filler` between them.
template <class T>
std::vector<T> withPadding(const std::vector<T>& image, int rowLength, int pitch, std::type_identity_t<T> filler) {
  return imageOf<T>(pitch, image.size() / rowLength,
                    [&](int x, int y) { return x < rowLength ? image[y * rowLength + x] : filler; });
}

// An element of a pyramid argument.
struct Level {
  Bytes ptr;
  uint32_t width = 0, height = 0, stride = 0;

  auto members() { return std::tie(ptr, width, height, stride); }
};

}  // namespace orv::test
