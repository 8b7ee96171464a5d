#include "kernels/filter/morphology.h"

#include "host/kernels/border.h"

namespace orv {
namespace {

struct Dilate {
  uint8_t operator()(uint8_t a, uint8_t b) const { return std::max(a, b); }
};

struct Erode {
  uint8_t operator()(uint8_t a, uint8_t b) const { return std::min(a, b); }
};

// Two windows side by side make one of up to twice the size, so N×N takes about 2·log2(N) passes.
template <class Pick>
void morphology(Image<const uint8_t> src, uint32_t N, Image<uint8_t> dst, Border border = {}) {
  require(N > 0);
  // A window that spans the image from any pixel gains nothing by growing.
  const int across = std::min<uint32_t>(N, 2 * src.width() + 1), down = std::min<uint32_t>(N, 2 * src.height() + 1);
  ScratchImage picked = padForWindow(src, across, down, border);
  ScratchImage<uint8_t> next(picked.width(), picked.height());
  int width = picked.width(), height = picked.height();  // Of the part that holds whole windows.
  const auto join = [&](int dx, int dy) {
    width -= dx;
    height -= dy;
    mapPixels(next.part(0, 0, width, height), Pick(), picked, picked.part(dx, dy, width, height));
    std::swap(picked, next);
  };
  for (int size = 1; size < down; size *= 2) join(0, std::min(size, down - size));
  for (int size = 1; size < across; size *= 2) join(std::min(size, across - size), 0);
  copyImage(picked, dst);
}

template <class Pick>
void morphology3x3(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint8_t* dst,
                   uint32_t dstStride, BorderType borderType = BorderType::Replicate, uint8_t borderValue = 0) {
  morphology<Pick>({src, width, height, srcStride}, 3, {dst, width, height, dstStride}, {borderType, borderValue});
}

template <class Pick>
void morphologyNxN(const uint8_t* src, uint32_t width, uint32_t height, uint32_t srcStride, uint32_t N, uint8_t* dst,
                   uint32_t dstStride) {
  morphology<Pick>({src, width, height, srcStride}, N, {dst, width, height, dstStride});
}

}  // namespace

ORV_KERNEL(orvFilterDilate3x3u8_v2, morphology3x3<Dilate>);
ORV_KERNEL(orvFilterDilate3x3u8_v3, morphology3x3<Dilate>);
ORV_KERNEL(orvFilterDilateNxNu8, morphologyNxN<Dilate>);

ORV_KERNEL(orvFilterErode3x3u8_v2, morphology3x3<Erode>);
ORV_KERNEL(orvFilterErode3x3u8_v3, morphology3x3<Erode>);
ORV_KERNEL(orvFilterErodeNxNu8, morphologyNxN<Erode>);

}  // namespace orv
