/*
 * Reads and writes image files through stb, renders a made-up scene and draws on pictures. The
 * scene is a pure function of position and frame number, so two frames show the same tiles moved
 * by known amounts. Drawing clips pixel by pixel, so lines and dots may run past the edges.
 */
#include "examples/picture.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace {

// Square tiles, each with a brightness of its own.
Picture::Color tiles(double x, double y, double side, Picture::Color tint) {
  // floor, unlike a plain cast, keeps the tiles next to zero at full size. The unsigned factors
  // let negative tile numbers wrap.
  uint32_t hash = int(std::floor(x / side)) * 73856093u ^ int(std::floor(y / side)) * 19349663u;
  hash = (hash ^ hash >> 13) * 2654435761u >> 24;
  // The shift leaves a hash of 0 to 255, so the factor runs from 48/304 to 303/304: a channel of
  // 200 becomes 31 to 199.
  for (uint8_t& channel : tint) channel = channel * (48 + hash) / 304;
  return tint;
}

Picture::Color sceneAt(double x, double y, int frame) {
  // From frame 0 to 1 the wheel's centre goes from (400, 190) to (395, 192), while the background
  // moves 9 right and 3 up.
  const double u = x - (400 - 5 * frame), v = y - (190 + 2 * frame), turn = -0.08 * frame;
  if (std::hypot(u, v) > 115) return tiles(x - 9 * frame, y + 3 * frame, 40, {130, 165, 200});
  return tiles(u * std::cos(turn) - v * std::sin(turn), u * std::sin(turn) + v * std::cos(turn), 30, {235, 150, 90});
}

}  // namespace

Picture Picture::read(const std::string& path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw std::runtime_error(path + ": " + std::strerror(errno));
  int width, height;
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(stbi_load_from_file(file.get(), &width, &height, nullptr, 3),
                                                         stbi_image_free);
  if (!pixels) throw std::runtime_error(path + ": not a readable PNG or JPEG file");
  return {uint32_t(width), uint32_t(height), {pixels.get(), pixels.get() + size_t{3} * width * height}};
}

void Picture::write(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), 0)) throw std::runtime_error(path + ": cannot write");
}

Picture Picture::scene(int frame) {
  Picture picture{640, 360};
  for (uint32_t i = 0; i < picture.width * picture.height; ++i) {
    std::array<int, 3> sum{};
    for (int sample = 0; sample < 4; ++sample) {
      // Four samples half a pixel apart are averaged, which softens the edges of the tiles.
      const Color color = sceneAt(i % picture.width + sample % 2 * 0.5, i / picture.width + sample / 2 * 0.5, frame);
      for (int channel = 0; channel < 3; ++channel) sum[channel] += color[channel];
    }
    for (const int channel : sum) picture.rgb.push_back(channel / 4);
  }
  return picture;
}

void Picture::drawLine(float x0, float y0, float x1, float y1, Color color) {
  // There is at least one step, so a line of no length doesn't divide by zero. Steps are shorter
  // than a pixel, so the line has no gaps.
  const int steps = 1 + std::hypot(x1 - x0, y1 - y0);
  for (int i = 0; i <= steps; ++i) {
    // A negative coordinate turns into a huge unsigned one, so the single comparison below rejects
    // points beyond either edge.
    const uint32_t x = std::lround(x0 + (x1 - x0) * i / steps), y = std::lround(y0 + (y1 - y0) * i / steps);
    if (x < width && y < height) std::memcpy(&rgb[(size_t{y} * width + x) * 3], color.data(), 3);
  }
}

void Picture::drawDot(float x, float y, Color color) {
  for (const int row : {-1, 0, 1}) drawLine(x - 1, y + row, x + 1, y + row, color);
}
