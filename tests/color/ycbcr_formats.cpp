/*
 * Builds the pictures, buffer sizes and argument lists that the conversion tests share. A format
 * is described only by its pixel size, subsampling and chroma arrangement, and the expected planes
 * are computed from that description, independently of the methods under test. The argument order
 * is fixed in two places, the smallest call and the picture check, which have to agree: source
 * planes, width, height, source strides, destination planes, destination strides.
 */
#include "tests/color/ycbcr_formats.h"

namespace orv::test {

std::vector<ColorFormat::Plane> ColorFormat::picture(int width, int height) const {
  const auto plane = [](int rowBytes, int rows, auto byte) { return Plane{imageOf(rowBytes, rows, byte), rowBytes}; };
  if (bytesPerPixel > 0) {
    return {plane(width * bytesPerPixel, height, [&](int i, int y) {
      const Swatch& swatch = swatchAt(i / bytesPerPixel, y, width);
      const int byte = i % bytesPerPixel;
      // RGB565 is stored low byte first, so 0x4419 becomes 0x19, 0x44. A fourth byte is opaque
      // alpha.
      return bytesPerPixel == 2 ? swatch.rgb565 >> 8 * byte : byte == 3 ? 255 : swatch.rgb[byte];
    })};
  }
  // Takes the top left pixel of each subsampled block instead of a mean. That is exact only
  // because the picture consists of 2×2 squares of one colour.
  const auto sample = [&](int channel, int x, int y) { return swatchAt(x * across, y * down, width).ycbcr[channel]; };
  const Plane luma = plane(width, height, [&](int x, int y) { return swatchAt(x, y, width).ycbcr[0]; });
  // Separate chroma planes round up, so 37 pixels at 4:2:0 have 19 samples a row.
  const int columns = (width + across - 1) / across, rows = (height + down - 1) / down;
  // Pairs round down: 37 pixels have 18 pairs, 36 bytes, and the last column has no chroma of its
  // own. Cb comes first.
  if (pairs) return {luma, plane(width / across * 2, rows, [&](int i, int y) { return sample(1 + i % 2, i / 2, y); })};
  return {luma, plane(columns, rows, [&](int x, int y) { return sample(1, x, y); }),
          plane(columns, rows, [&](int x, int y) { return sample(2, x, y); })};
}

std::vector<Value> ColorFormat::rooms(int width, int height, bool spareHalfRow) const {
  if (bytesPerPixel > 0) return {room(width * height * bytesPerPixel)};
  // Unlike the picture's rows, this counts the odd byte: 5 pixels at 4:2:0 ask for 5 bytes, though
  // two pairs fill only 4.
  const int row = pairs ? width * 2 / across : (width + across - 1) / across;
  // The two forms differ only at even heights. For a 5×4 image with pairs, the spare half row
  // makes it 5 · 5 / 2 = 12 bytes instead of 5 · 2 = 10.
  const Value chroma = room(down == 1      ? row * height
                            : spareHalfRow ? row * (height + 1) / 2
                                           : row * ((height + 1) / 2));
  if (pairs) return {room(width * height), chroma};
  return {room(width * height), chroma, chroma};
}

void forEachConversion(const std::vector<ColorFormat>& sources, const std::vector<ColorFormat>& destinations,
                       const std::function<void(std::string, const ColorFormat&, const ColorFormat&)>& visit) {
  for (const ColorFormat& from : sources) {
    for (const ColorFormat& to : destinations) {
      if (from.name != to.name) visit("orvColor" + from.name + "To" + to.name + "u8Z", from, to);
    }
  }
}

std::vector<Value> smallestCall(const ColorFormat& from, bool fromSpare, const ColorFormat& to, bool toSpare) {
  const std::vector<Value> sources = from.rooms(5, 4, fromSpare), destinations = to.rooms(5, 4, toSpare);
  std::vector<Value> values = sources;
  values.insert(values.end(), {5, 4});
  // The entries added here stand for the strides, one for each plane, and mean packed rows.
  values.resize(values.size() + sources.size());
  values.insert(values.end(), destinations.begin(), destinations.end());
  values.resize(values.size() + destinations.size());
  return values;
}

void expectPictureConverted(const std::string& method, const ColorFormat& from, const ColorFormat& to, int tolerance) {
  using client::Argument;
  constexpr int kWidth = 37, kHeight = 5;
  const auto sources = from.picture(kWidth, kHeight), expected = to.picture(kWidth, kHeight);
  // Each plane gets a padding of its own.
  const auto pitch = [](const auto& planes, size_t i) { return planes[i].rowBytes + 3 + int(i); };

  // The arguments refer to these buffers, and a deque leaves its elements in place as it grows at
  // the end.
  std::deque<Bytes> in, out;
  std::vector<Argument> arguments;
  for (size_t i = 0; i < sources.size(); ++i) {
    in.push_back(withPadding(sources[i].bytes, sources[i].rowBytes, pitch(sources, i), 0x11));
    arguments.push_back(Argument::of(in.back()));
  }
  arguments.insert(arguments.end(), {Argument::of(kWidth), Argument::of(kHeight)});
  for (size_t i = 0; i < sources.size(); ++i) arguments.push_back(Argument::of(pitch(sources, i)));
  for (size_t i = 0; i < expected.size(); ++i) {
    // The size divided by the row length is the number of rows. The filler lets the comparison
    // below cover the padding as well as the pixels.
    out.emplace_back(expected[i].bytes.size() / expected[i].rowBytes * pitch(expected, i), 0xEE);
    arguments.push_back(Argument::of(out.back()));
  }
  for (size_t i = 0; i < expected.size(); ++i) arguments.push_back(Argument::of(pitch(expected, i)));

  // A failure here leaves only this function; the caller goes on with the next pair of formats.
  ASSERT_TRUE(endsWith(StatusOk, method, {session().module().method(method), arguments}));
  for (size_t i = 0; i < expected.size(); ++i) {
    const Bytes padded = withPadding(expected[i].bytes, expected[i].rowBytes, pitch(expected, i), 0xEE);
    EXPECT_THAT(out[i], Pointwise(FloatNear(tolerance), padded)) << method << ", plane " << i;
  }
}

}  // namespace orv::test
