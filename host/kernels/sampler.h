// An image's value between its pixels.
#pragma once

#include "host/kernels/border.h"
#include "host/kernels/numeric.h"

namespace orv {

// Any coordinates will do: those that are huge or NaN lie far outside.
template <class T>
class Sampler {
 public:
  // Refuses an interpolation other than nearest and bilinear.
  explicit Sampler(Image<T> image, Interpolation interpolation = Interpolation::Bilinear, Border border = {},
                   int channels = 1)
      : image_(image),
        interpolation_(interpolation),
        border_(border),
        channels_(channels),
        width_(image.width() / channels) {
    require(interpolation <= Interpolation::Bilinear);
  }

  // Whether the point lies within the centres of the outermost pixels.
  bool inside(double x, double y) const { return x >= 0 && y >= 0 && x <= width_ - 1 && y <= image_.height() - 1; }

  float operator()(double x, double y, int channel = 0) const {
    if (interpolation_ == Interpolation::Nearest) return pixel(split(x + 0.5).first, split(y + 0.5).first, channel);
    const auto [left, fx] = split(x);
    const auto [top, fy] = split(y);
    const auto mix = [](float a, float b, float weight) { return a + (b - a) * weight; };
    return mix(mix(pixel(left, top, channel), pixel(left + 1, top, channel), fx),
               mix(pixel(left, top + 1, channel), pixel(left + 1, top + 1, channel), fx), fy);
  }

 private:
  float pixel(int x, int y, int channel) const {
    const bool within = unsigned(x) < unsigned(width_) && unsigned(y) < unsigned(image_.height());
    return within ? image_.at(x * channels_ + channel, y) : border_.pixel(image_, x, y, channel, channels_);
  }

  // The pixel at or before a coordinate, and the fraction of the way to the next.
  static std::pair<int, float> split(double coordinate) {
    constexpr int kFar = 1 << 30;
    if (!(std::abs(coordinate) < kFar)) return {coordinate > 0 ? kFar : -kFar, 0};
    const int truncated = static_cast<int>(coordinate), whole = truncated - (coordinate < truncated);
    return {whole, static_cast<float>(coordinate - whole)};
  }

  Image<T> image_;
  Interpolation interpolation_;
  Border border_;
  int channels_;
  int width_;  // Pixels.
};

}  // namespace orv
