// The formats of the regular colour conversions, and images in them, worked out from their definitions.
#pragma once

#include <array>

#include "tests/support/testing.h"

namespace orv::test {

// Colours that every format holds exactly, and their full-range BT.601 values, worked out by hand.
struct Swatch {
  std::array<uint8_t, 3> rgb;
  uint16_t rgb565;
  std::array<uint8_t, 3> ycbcr;
};
inline constexpr Swatch kSwatches[] = {
    {{255, 0, 0}, 0xF800, {76, 85, 255}},       {{0, 255, 0}, 0x07E0, {150, 44, 21}},
    {{0, 0, 255}, 0x001F, {29, 255, 107}},      {{66, 130, 206}, 0x4419, {120, 177, 90}},
    {{255, 255, 255}, 0xFFFF, {255, 128, 128}}, {{0, 0, 0}, 0x0000, {0, 128, 128}},
};

// A picture of 2×2 squares, so that subsampling loses nothing. An odd last column continues the square beside it.
inline const Swatch& swatchAt(int x, int y, int width) {
  return kSwatches[(std::min(x / 2, width / 2 - 1) + 2 * (y / 2)) % std::size(kSwatches)];
}

struct ColorFormat {
  std::string name;
  int bytesPerPixel = 0;  // Of a packed format.
  int across = 1, down = 1;
  bool pairs = false;

  struct Plane {
    Bytes bytes;  // Packed rows.
    int rowBytes;
  };
  std::vector<Plane> picture(int width, int height) const;

  // The bytes that a method asks of each plane when the strides are 0.
  std::vector<Value> rooms(int width, int height, bool spareHalfRow) const;
};

inline const std::vector<ColorFormat> kRgbFormats = {{"RGB565", 2}, {"RGB888", 3}, {"RGBA8888", 4}};
inline const std::vector<ColorFormat> kYCbCrFormats = {
    {"YCbCr444Planar", 0, 1, 1},
    {"YCbCr422Planar", 0, 2, 1},
    {"YCbCr420Planar", 0, 2, 2},
    {"YCbCr444PseudoPlanar", 0, 1, 1, true},
    {"YCbCr422PseudoPlanar", 0, 2, 1, true},
    {"YCbCr420PseudoPlanar", 0, 2, 2, true},
};

// Calls visit(method, from, to) for each pair of two different formats.
void forEachConversion(const std::vector<ColorFormat>& sources, const std::vector<ColorFormat>& destinations,
                       const std::function<void(std::string, const ColorFormat&, const ColorFormat&)>& visit);

// The values of a 5×4 conversion with packed rows.
std::vector<Value> smallestCall(const ColorFormat& from, bool fromSpare, const ColorFormat& to, bool toSpare);

// Converts the picture at an odd size, with padded rows that must stay as they are.
void expectPictureConverted(const std::string& method, const ColorFormat& from, const ColorFormat& to, int tolerance);

}  // namespace orv::test
