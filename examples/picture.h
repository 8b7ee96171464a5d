// The example's pictures: read, made up, drawn on and written. Nothing here calls the module.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Picture {
  using Color = std::array<uint8_t, 3>;

  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;  // Packed RGB888.

  // PNG or JPEG in, PNG out. Both throw std::runtime_error.
  static Picture read(const std::string& path);
  void write(const std::string& path) const;

  // Frame 0 or 1 of a scene in which the camera pans and a wheel rolls.
  static Picture scene(int frame);

  void drawLine(float x0, float y0, float x1, float y1, Color color);
  void drawDot(float x, float y, Color color);
};
