// The loop under all warps and remaps.
#pragma once

#include "host/kernels/sampler.h"

namespace orv {

using ByteSampler = Sampler<const uint8_t>;

// Writes pixels `first` to `end` − 1 of row `y`: each channel is sample(sourceX, sourceY, channel), where the point is
// the pair that sourceOf(x, y) gives.
template <int kChannels>
void warpSpan(Image<uint8_t> dst, int y, int first, int end, const ByteSampler& sample, auto sourceOf) {
  uint8_t* out = dst.row(y) + first * kChannels;
  for (int x = first; x < end; ++x) {
    const auto [sourceX, sourceY] = sourceOf(x, y);
    for (int channel = 0; channel < kChannels; ++channel) *out++ = saturate<uint8_t>(sample(sourceX, sourceY, channel));
  }
}

template <int kChannels>
void warpImage(Image<uint8_t> dst, const ByteSampler& sampler, auto sourceOf) {
  for (int y = 0; y < dst.height(); ++y) warpSpan<kChannels>(dst, y, 0, dst.width() / kChannels, sampler, sourceOf);
}

}  // namespace orv
