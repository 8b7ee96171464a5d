#include "host/kernels/filter/resize.h"

#include <span>

#include "host/kernels/border.h"
#include "host/kernels/numeric.h"

namespace orv {
namespace {

// The Catmull-Rom weight of a pixel at this distance from the point sampled.
double cubicWeight(double distance) {
  const double d = std::abs(distance);
  return d < 1 ? (1.5 * d - 2.5) * d * d + 1 : d < 2 ? ((2.5 - 0.5 * d) * d - 4) * d + 2 : 0;
}

// Distances count source pixels from the point sampled; `ratio` is how many of them a destination pixel covers.
struct Window {
  double width;
  double (*weight)(double distance, double ratio);
  double shift = 0;  // Of the point sampled.
};

double areaWeight(double distance, double ratio) {
  return std::max(0.0, std::min(distance + 0.5, ratio / 2) - std::max(distance - 0.5, -ratio / 2)) / ratio;
}

double binomialWeight(double distance, double) {
  constexpr double kByHalfPixels[] = {6, 4, 1, 0};
  return kByHalfPixels[saturate<int>(2 * std::abs(distance))] / 8;
}

Window windowOf(ResizeFilter filter, double ratio) {
  switch (filter) {
    case ResizeFilter::Nearest: return {1, [](double, double) { return 1.0; }};
    case ResizeFilter::Bilinear: return {2, [](double distance, double) { return 1 - std::abs(distance); }};
    case ResizeFilter::Area: return {ratio + 1, areaWeight};
    case ResizeFilter::Cubic: return {4, [](double distance, double) { return cubicWeight(distance); }};
    default: return {3, binomialWeight, 0.25};
  }
}

// Along one axis, what each destination position takes from the source and from a constant border.
class Taps {
 public:
  struct Tap {
    int index;
    float weight;
  };

  Taps(int srcSize, int dstSize, ResizeFilter filter, Border border, uint8_t borderValue) : constants_(dstSize) {
    const double ratio = double(srcSize) / dstSize;
    const Window window = windowOf(filter, ratio);
    for (int i = 0; i < dstSize; ++i) {
      const double centre = (i + 0.5) * srcSize / dstSize - 0.5 + window.shift;
      const int first = std::floor(centre - window.width / 2) + 1, end = first + std::ceil(window.width);
      for (int position = first; position < end; ++position) {
        const int index = border.index(position, srcSize);
        const float weight = window.weight(position - centre, ratio);
        if (index < 0) {
          constants_[i] += weight * borderValue;
        } else if (weight != 0) {
          taps_.push_back({index, weight});
        }
      }
      starts_.push_back(taps_.size());
    }
  }

  std::span<const Tap> of(int i) const { return {taps_.data() + starts_[i], taps_.data() + starts_[i + 1]}; }
  float constant(int i) const { return constants_[i]; }

 private:
  std::vector<Tap> taps_;
  std::vector<size_t> starts_{0};
  std::vector<float> constants_;
};

template <class S, class D>
void resizeAcross(Image<S> src, Image<D> dst, const Taps& taps, int channels) {
  for (int y = 0, width = dst.width() / channels; y < dst.height(); ++y) {
    for (int channel = 0; channel < channels; ++channel) {
      const S* in = src.row(y) + channel;
      D* out = dst.row(y) + channel;
      for (int x = 0; x < width; ++x) {
        float sum = taps.constant(x);
        for (const auto [index, weight] : taps.of(x)) sum += weight * in[index * channels];
        out[x * channels] = saturate<D>(sum);
      }
    }
  }
}

template <class S, class D>
void resizeDown(Image<S> src, Image<D> dst, const Taps& taps) {
  std::vector<float> sums;
  for (int y = 0, width = dst.width(); y < dst.height(); ++y) {
    sums.assign(width, taps.constant(y));
    for (const auto [index, weight] : taps.of(y)) {
      const S* in = src.row(index);
      for (int x = 0; x < width; ++x) sums[x] += weight * in[x];
    }
    std::transform(sums.begin(), sums.end(), dst.row(y), [](float sum) { return saturate<D>(sum); });
  }
}

}  // namespace

void resize(Image<const uint8_t> src, Image<uint8_t> dst, ResizeFilter filter, int channels, BorderType borderType,
            uint8_t borderValue) {
  const Border border(borderType, borderValue);
  const Taps across(src.width() / channels, dst.width() / channels, filter, border, borderValue);
  const Taps down(src.height(), dst.height(), filter, border, borderValue);

  // The order that has less between its passes never has more there than the larger image. The other order could: a
  // long row on its way to a tall column would pass through a vast square.
  if (uint64_t(dst.width()) * src.height() < uint64_t(src.width()) * dst.height()) {
    const ScratchImage<float> between(dst.width(), src.height());
    resizeAcross(src, between, across, channels);
    resizeDown(between, dst, down);
  } else {
    const ScratchImage<float> between(src.width(), dst.height());
    resizeDown(src, between, down);
    resizeAcross(between, dst, across, channels);
  }
}

}  // namespace orv
