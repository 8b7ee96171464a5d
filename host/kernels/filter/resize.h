// The one resizer, under all scaling and upsampling.
#pragma once

#include "host/kernels/image.h"

namespace orv {

enum class ResizeFilter {
  Nearest,
  Bilinear,
  Area,
  Cubic,
  Binomial,  // For doubling only. It aligns the first pixels' centres, where the others align the outer edges.
};

// Both images have `channels` interleaved bytes to a pixel. They may overlap.
void resize(Image<const uint8_t> src, Image<uint8_t> dst, ResizeFilter filter, int channels = 1,
            BorderType borderType = BorderType::Replicate, uint8_t borderValue = 0);

}  // namespace orv
