// Every conversion to, from or within YCbCr is the same loop over a pair of formats: the source reads its rows as
// YCbCr at full resolution, and the destination writes them in its own way.
#pragma once

#include <optional>
#include <tuple>

#include "host/kernels/color/pixels.h"
#include "host/kernels/numeric.h"

namespace orv {

struct YCbCr {
  uint8_t y, cb, cr;
};

// The weights are in units of 2^-14, which fit the 16-bit multiplications that every vector unit has.
inline YCbCr toYCbCr(Color c) {
  const auto weigh = [c](int16_t r, int16_t g, int16_t b) {
    return int16_t(roundingShift(r * int16_t(c.r) + g * int16_t(c.g) + b * int16_t(c.b), 14));
  };
  return {uint8_t(weigh(4899, 9617, 1868)), saturate<uint8_t>(int16_t(128 + weigh(-2765, -5427, 8192))),
          saturate<uint8_t>(int16_t(128 + weigh(8192, -6860, -1332)))};
}

inline Color toColor(YCbCr c) {
  const auto channel = [c](int16_t cb, int16_t cr) {
    return saturate<uint8_t>(int16_t(c.y + roundingShift(cb * int16_t(c.cb - 128) + cr * int16_t(c.cr - 128), 14)));
  };
  return {channel(0, 22970), channel(-5638, -11700), channel(29032, 0)};
}

// One row of three channels, each by itself, with one spare pixel at the end.
class ChannelRows {
 public:
  explicit ChannelRows(int width) : samples_(width + 1, 3) {}

  int width() const { return samples_.width() - 1; }
  uint8_t* operator[](int channel) const { return samples_.row(channel); }

  // Replaces the three channels of each pixel by function(first, second, third).
  void mapInPlace(auto function) const {
    uint8_t* __restrict a = (*this)[0], * __restrict b = (*this)[1], * __restrict c = (*this)[2];
    for (int x = 0, end = width(); x < end; ++x) std::tie(a[x], b[x], c[x]) = function(a[x], b[x], c[x]);
  }

 private:
  ScratchImage<uint8_t> samples_;
};

template <class Format, class Byte>
struct RgbImage {
  static constexpr int kRowsAtOnce = 1;
  Image<Byte> bytes;

  int width() const { return bytes.width() / Format::kBytes; }
  int height() const { return bytes.height(); }

  void read(int y, const ChannelRows& row) const {
    const uint8_t* in = bytes.row(y);
    uint8_t* __restrict r = row[0], * __restrict g = row[1], * __restrict b = row[2];
    for (int x = 0, end = width(); x < end; ++x) {
      const Color c = Format::load(in + x * Format::kBytes);
      std::tie(r[x], g[x], b[x]) = std::tuple(c.r, c.g, c.b);
    }
    row.mapInPlace([](uint8_t red, uint8_t green, uint8_t blue) {
      const YCbCr c = toYCbCr({red, green, blue});
      return std::tuple(c.y, c.cb, c.cr);
    });
  }

  void write(int y, const ChannelRows& row, const ChannelRows&) const {
    row.mapInPlace([](uint8_t luma, uint8_t cb, uint8_t cr) {
      const Color c = toColor({luma, cb, cr});
      return std::tuple(c.r, c.g, c.b);
    });
    uint8_t* __restrict out = bytes.row(y);
    const uint8_t *r = row[0], *g = row[1], *b = row[2];
    for (int x = 0, end = width(); x < end; ++x) Format::store(out + x * Format::kBytes, {r[x], g[x], b[x]});
  }
};

// One chroma sample for so many pixels across and down.
template <int kPixelsAcross, int kPixelsDown>
struct Subsampled {
  static constexpr int kAcross = kPixelsAcross, kDown = kPixelsDown;
};
using Chroma444 = Subsampled<1, 1>;
using Chroma422 = Subsampled<2, 1>;
using Chroma420 = Subsampled<2, 2>;

// The Cb or the Cr samples of an image, `kStep` bytes apart. Pixels beyond the last sample share that one.
template <class Chroma, int kStep, class Byte>
class ChromaPlane {
 public:
  // There may be no samples at all. `offset` is that of the first one.
  ChromaPlane(Byte* data, uint64_t offset, uint32_t columns, uint32_t rows, uint32_t stride) : columns_(columns) {
    if (columns > 0 && rows > 0) bytes_.emplace(data + offset, (columns - uint64_t{1}) * kStep + 1, rows, stride);
  }

  bool empty() const { return !bytes_; }
  int columns() const { return columns_; }
  // The samples of image row `y`.
  Byte* row(int y) const { return bytes_->row(y / Chroma::kDown); }

  void read(int y, uint8_t* __restrict out, int width) const {
    if (!bytes_) return std::fill(out, out + width, 128);
    const uint8_t* in = bytes_->row(std::min(y / Chroma::kDown, bytes_->height() - 1));
    const int columns = columns_, covered = columns * Chroma::kAcross;
    for (int x = 0; x < columns; ++x) {
      for (int i = 0; i < Chroma::kAcross; ++i) out[x * Chroma::kAcross + i] = in[x * kStep];
    }
    if (covered < width) out[covered] = out[covered - 1];
  }

 private:
  std::optional<Image<Byte>> bytes_;
  int columns_;
};

// Chroma sample `x`: the mean of the samples that it stands for, halves rounded up. `lower` is `upper` unless there are
// two rows, and the rows have a spare sample for a last pixel that has no partner.
template <class Chroma>
uint8_t meanAt(const uint8_t* upper, const uint8_t* lower, int x) {
  const int left = x * Chroma::kAcross, right = left + Chroma::kAcross - 1;
  if constexpr (Chroma::kAcross == 1 && Chroma::kDown == 1) {
    return upper[x];
  } else if constexpr (Chroma::kDown == 1) {
    return uint16_t(upper[left] + upper[right] + 1) >> 1;
  } else {
    return uint16_t(upper[left] + upper[right] + lower[left] + lower[right] + 2) >> 2;
  }
}

// Writes the chroma samples of the given channels, side by side, as `kChannels` interleaved rows.
template <class Chroma, int kChannels>
void writeMeans(uint8_t* __restrict out, int columns, const ChannelRows& upper, const ChannelRows& lower,
                const int (&channels)[kChannels]) {
  const uint8_t *above[kChannels], *below[kChannels];
  for (int i = 0; i < kChannels; ++i) {
    const int width = upper.width(), channel = channels[i];
    above[i] = upper[channel];
    below[i] = lower[channel];
    upper[channel][width] = upper[channel][width - 1];
    lower[channel][width] = lower[channel][width - 1];
  }
  for (int x = 0; x < columns; ++x) {
    for (int i = 0; i < kChannels; ++i) out[x * kChannels + i] = meanAt<Chroma>(above[i], below[i], x);
  }
}

template <class Chroma, int kStep, class Byte>
struct YCbCrImage {
  static constexpr int kRowsAtOnce = Chroma::kDown;
  Image<Byte> luma;
  ChromaPlane<Chroma, kStep, Byte> cb, cr;

  int width() const { return luma.width(); }
  int height() const { return luma.height(); }

  void read(int y, const ChannelRows& row) const {
    std::memcpy(row[0], luma.row(y), width());
    cb.read(y, row[1], width());
    cr.read(y, row[2], width());
  }

  // A plane of pairs holds Cb and Cr side by side, in either order. It is written in one pass, which vectorises where
  // a pass for every second byte would not.
  void write(int y, const ChannelRows& upper, const ChannelRows& lower) const {
    std::memcpy(luma.row(y), upper[0], width());
    if (&lower != &upper) std::memcpy(luma.row(y + 1), lower[0], width());
    if (cb.empty()) return;
    if constexpr (kStep == 2) {
      const bool cbFirst = cb.row(y) < cr.row(y);
      writeMeans<Chroma>(cbFirst ? cb.row(y) : cr.row(y), cb.columns(), upper, lower,
                         {cbFirst ? 1 : 2, cbFirst ? 2 : 1});
    } else {
      writeMeans<Chroma>(cb.row(y), cb.columns(), upper, lower, {1});
      writeMeans<Chroma>(cr.row(y), cr.columns(), upper, lower, {2});
    }
  }
};

template <class Format, class Byte>
RgbImage<Format, Byte> rgbImage(Byte* data, uint32_t width, uint32_t height, uint32_t stride) {
  return {packedImage<Format>(data, width, height, stride)};
}

template <class Chroma, class Byte>
YCbCrImage<Chroma, 1, Byte> planarImage(Byte* y, Byte* cb, Byte* cr, uint32_t width, uint32_t height, uint32_t yStride,
                                        uint32_t cbStride, uint32_t crStride) {
  const uint32_t columns = (width - 1) / Chroma::kAcross + 1, rows = (height - 1) / Chroma::kDown + 1;
  return {{y, width, height, yStride}, {cb, 0, columns, rows, cbStride}, {cr, 0, columns, rows, crStride}};
}

template <class Chroma, class Byte>
YCbCrImage<Chroma, 2, Byte> pairsImage(Byte* y, Byte* pairs, uint32_t width, uint32_t height, uint32_t yStride,
                                       uint32_t pairsStride) {
  const uint32_t columns = width / Chroma::kAcross, rows = (height - 1) / Chroma::kDown + 1;
  const uint32_t pitch = pairsStride ? pairsStride : width * (2 / Chroma::kAcross);
  return {{y, width, height, yStride}, {pairs, 0, columns, rows, pitch}, {pairs, 1, columns, rows, pitch}};
}

template <class Destination>
void convert(const auto& source, const Destination& destination) {
  const int height = destination.height();
  const ChannelRows upper(destination.width()), lower(destination.width());
  for (int y = 0; y < height; y += Destination::kRowsAtOnce) {
    const bool two = Destination::kRowsAtOnce == 2 && y + 1 < height;
    source.read(y, upper);
    if (two) source.read(y + 1, lower);
    destination.write(y, upper, two ? lower : upper);
  }
}

}  // namespace orv
