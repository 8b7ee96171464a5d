// Pixel formats, as the size rules of the colour conversions see them.
#pragma once

#include "ops/sizes.h"

namespace orv {

// One plane with the channels of each pixel side by side. Their order makes no difference to a size.
struct PackedFormat {
  uint32_t bytesPerPixel;
};
inline constexpr PackedFormat kGray{1}, k565{2}, k888{3}, k8888{4};

template <class T>
constexpr Plane<T> packed(Sequence<T> buffer, PackedFormat format, uint32_t width, uint32_t height, uint32_t stride) {
  return plane(buffer, Count(width) * format.bytesPerPixel, height, stride);
}

// The chroma of a YCbCr image: one sample for so many pixels across and down.
struct Subsampling {
  uint32_t across;
  uint32_t down;
  // Most 4:2:0 rules ask for pitch·(height + 1)/2 bytes, half a row more than an even height needs.
  bool spareHalfRow = false;
};
inline constexpr Subsampling k444{1, 1}, k422{2, 1}, k420{2, 2}, k420Spare{2, 2, true};

// The size rules for the planes of a YCbCr image.
struct YCbCrRules {
  Subsampling chroma;
  uint32_t width;
  uint32_t height;

  bool holdsY(auto buffer, uint32_t stride) const { return holds(plane(buffer, width, height, stride)); }

  // A Cb or a Cr plane.
  bool holdsChroma(auto buffer, uint32_t stride) const {
    const Plane samples = plane(buffer, divideUp(width, chroma.across), chromaRows(), stride);
    return holds(samples, required(samples.pitch()));
  }

  // A plane of CbCr pairs. Its packed rows have no room for the pair of an odd last pixel, so there is none.
  bool holdsPairs(auto buffer, uint32_t stride) const {
    const Plane pairs = chroma.across == 1 ? plane(buffer, Count(width) * 2, chromaRows(), stride)
                                           : plane(buffer, width / 2 * 2, chromaRows(), stride ? stride : width);
    return holds(pairs, required(pairs.pitch()));
  }

  Count chromaRows() const { return divideUp(height, chroma.down); }
  Count required(Count pitch) const {
    return chroma.spareHalfRow ? pitch * (Count(height) + 1) / 2 : pitch * chromaRows();
  }
};

}  // namespace orv
